/*
 * Trims the text in place through limitEntry and never rejects it.
 */
#include "ui/entrylimit.h"

#include "search/entry.h"

namespace verbulon::ui {

QValidator::State EntryLimit::validate(QString &input, int &pos) const
{
    const LimitedEntry limited = limitEntry(input, pos);
    input = limited.text;
    // The cursor must follow the cut text.
    pos = int(limited.cursor);
    return Acceptable;
}

} // namespace verbulon::ui
