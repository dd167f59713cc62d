#include "search/entry.h"

#include "search/searchsurface.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace verbulon {

QString withoutApostrophes(const QString &text)
{
    QString result = text;
    return result.replace(u'\'', u' ');
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

qsizetype entryLength(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}

LimitedEntry limitEntry(const QString &text, qsizetype cursor)
{
    QList<qsizetype> boundaries{0}; // where each character starts, then the text's end
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        boundaries << at;
    qsizetype excess = boundaries.size() - 1 - longestEntry;
    if (excess <= 0)
        return {text, cursor};

    // The character boundary at or before the cursor.
    const qsizetype atCursor =
        std::upper_bound(boundaries.begin(), boundaries.end(), std::clamp(cursor, qsizetype(0), text.size())) -
        boundaries.begin() - 1;
    const qsizetype fromCursor = std::min(excess, atCursor);
    QString kept = text;
    kept.remove(boundaries[atCursor - fromCursor], boundaries[atCursor] - boundaries[atCursor - fromCursor]);
    excess -= fromCursor;
    const qsizetype newCursor = boundaries[atCursor - fromCursor];
    if (excess > 0) {
        const qsizetype removed = boundaries[atCursor] - newCursor;
        kept.truncate(boundaries[boundaries.size() - 1 - excess] - removed);
    }
    return {kept, std::min(newCursor, kept.size())};
}

QString tidyEntry(SearchSurface &surface)
{
    const QString typed = surface.entryText();
    const QString unquoted = withoutApostrophes(typed);
    if (unquoted != typed)
        surface.setEntryText(unquoted);
    const QString trimmed = trimBlanks(unquoted);
    if (trimmed != unquoted)
        surface.setEntryText(trimmed);
    return trimmed;
}

} // namespace verbulon
