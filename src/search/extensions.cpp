#include "search/extensions.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/longerwords.h"
#include "search/searchsurface.h"
#include "store/basemots.h"

#include <algorithm>

namespace verbulon {

namespace {
constexpr qsizetype longestWord = 15;
// The entry stands in the fourth column whenever at most two letters come before it.
constexpr qsizetype partWidth = 2;
} // namespace

QStringList extensions::statements(const QString &prepared, bool excludeConjugated)
{
    QStringList sql;
    for (qsizetype length = entryLength(prepared) + 1; length <= longestWord; ++length)
        sql << longerwords::selectAll + QString::number(length) + containsOpen + prepared + containsClose +
                   (excludeConjugated ? conjugatedFilter : QString());
    return sql;
}

Listing extensions::listing(const QString &prepared, const QStringList &sortedWords)
{
    const qsizetype n = prepared.size();
    Listing out;
    out.lines << heading << rangeStart + QString::number(longestWord) + rangeEnd;
    out.lines << behindHeading;
    for (const QString &word : sortedWords)
        if (word.startsWith(prepared))
            out.lines << behindIndent + prepared + joint + word.mid(n);
    out.lines << frontHeading;
    for (const QString &word : sortedWords)
        if (word.endsWith(prepared))
            out.lines << longerwords::alignedPart(word.chopped(n), partWidth) + joint + prepared;
    out.lines << insideHeading;
    for (const QString &word : sortedWords)
        // The occurrences at either end belong to the sections above.
        for (qsizetype at = word.indexOf(prepared, 1); at > 0 && at + n < word.size();
             at = word.indexOf(prepared, at + 1))
            out.lines << longerwords::alignedPart(word.left(at), partWidth) + joint + prepared + joint +
                             word.mid(at + n);

    // A word longer than the entry that holds it has a line in some section; it is counted once
    // however many lines it has.
    const auto listed = std::count_if(sortedWords.cbegin(), sortedWords.cend(),
                                      [&](const QString &word) { return word.size() > n && word.contains(prepared); });
    if (listed == 0)
        out.lines << noResult << noResultEnd;
    else
        out.countText = QString::number(listed) + countUnit;
    return out;
}

void rallonges(SearchSurface &surface)
{
    const QString entry = tidyEntry(surface);
    if (entryLength(entry) < 2)
        return;
    startSearch(surface, false);

    const QString prepared = letters::capitals(entry);
    if (refuse(surface, longerwords::refusal(prepared, extensions::tooLong, extensions::jokerRefused)))
        return;

    // One open store for every length; the words of all lengths end up in one sorted list.
    BaseMots base(surface.storeLocation());
    base.open();
    const QStringList words =
        collectSorted(surface, base, extensions::statements(prepared, surface.excludeConjugated()));
    base.close();
    present(surface, extensions::listing(prepared, words));
}

} // namespace verbulon
