#include "search/entry.h"

#include "search/searchsurface.h"

#include <QTextBoundaryFinder>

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
