/*
 * Measures, cleans and shortens the entry text. Lengths are counted in grapheme clusters of the
 * folded text, whereas cuts are made at UTF-16 offsets in the text as typed; limitEntry() has to
 * handle both. tidyEntry() chains the text helpers and writes their results to the surface.
 */
#include "search/entry.h"

#include "search/searchsurface.h"
#include "store/letterfold.h"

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

namespace {

// Where each character of the text starts, then the text's end.
QList<qsizetype> characterBoundaries(const QString &text)
{
    QList<qsizetype> boundaries{0};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 after the last boundary, which ends the loop; an empty text keeps just
    // {0} and so has length 0.
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        boundaries << at;
    return boundaries;
}

} // namespace

qsizetype entryLength(const QString &text)
{
    return characterBoundaries(letterfold::fold(text)).size() - 1;
}

QString storeSpelling(const QString &text)
{
    const QString folded = letterfold::fold(text);
    return folded.compare(text, Qt::CaseInsensitive) == 0 ? text : folded;
}

LimitedEntry limitEntry(const QString &text, qsizetype cursor)
{
    qsizetype excess = entryLength(text) - longestEntry;
    if (excess <= 0)
        return {text, cursor};

    const QList<qsizetype> boundaries = characterBoundaries(text);
    // A character may weigh two (Œ), so the cuts below can overshoot and leave 14 rather than 15.
    const auto weight = [&](qsizetype character) {
        return entryLength(text.mid(boundaries[character], boundaries[character + 1] - boundaries[character]));
    };
    // The character boundary at or before the cursor.
    const qsizetype atCursor =
        std::upper_bound(boundaries.begin(), boundaries.end(), std::clamp(cursor, qsizetype(0), text.size())) -
        boundaries.begin() - 1;
    qsizetype from = atCursor;
    // With 17 plain letters and the cursor after the tenth, the ninth and tenth go and the cursor
    // ends at 8. With it after the first, that letter goes, then the last one.
    while (excess > 0 && from > 0)
        excess -= weight(--from);
    qsizetype to = boundaries.size() - 1;
    while (excess > 0 && to > atCursor)
        excess -= weight(--to);

    QString kept = text.left(boundaries[from]) + text.mid(boundaries[atCursor], boundaries[to] - boundaries[atCursor]);
    return {kept, boundaries[from]};
}

QString tidyEntry(SearchSurface &surface)
{
    const QString typed = surface.entryText();
    const QString count = surface.letterCountText();
    QString text = typed;
    // Apostrophes come before trimming, so a blank made from one at either end goes too: "'eau"
    // becomes " eau", then "eau".
    for (const auto step : {withoutApostrophes, trimBlanks, storeSpelling}) {
        const QString next = step(text);
        if (next != text)
            surface.setEntryText(next);
        text = next;
    }
    if (text != typed)
        surface.setLetterCountText(count);
    return text;
}

} // namespace verbulon
