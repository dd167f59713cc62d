#include "search/extensions.h"

#include "search/entry.h"
#include "search/longerwords.h"
#include "search/searchsurface.h"

namespace verbulon {

namespace {
using longerwords::longestWord;
// The entry stands in the fourth column whenever at most two letters come before it.
constexpr qsizetype entryColumn = 3;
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
    // One walk through the words fills the three sections, in the words' order and, inside a
    // word, in the order of the occurrences. Only words longer than the entry are looked at, so
    // the occurrences at the front, at the back and inside are distinct.
    QStringList behind, front, inside;
    qsizetype listed = 0;
    for (const QString &word : sortedWords) {
        bool holds = false;
        for (qsizetype at = 0; word.size() > n && at <= word.size() - n; ++at) {
            if (!longerwords::holdsAt(word, at, prepared))
                continue;
            QStringList &section = at == 0 ? behind : at == word.size() - n ? front : inside;
            section << longerwords::hyphenated(word, at, n, entryColumn);
            holds = true;
        }
        // A word with lines in several sections, or several in the last, is counted once.
        listed += holds;
    }

    Listing out;
    out.lines.reserve(behind.size() + front.size() + inside.size() + 7);
    out.lines << heading << rangeStart + QString::number(longestWord) + rangeEnd;
    out.lines << behindHeading << behind << frontHeading << front << insideHeading << inside;
    if (listed == 0)
        out.lines << noResult << noResultEnd;
    else
        out.countText = QString::number(listed) + countUnit;
    return out;
}

void rallonges(SearchSurface &surface)
{
    const std::optional<QString> prepared = beginSearch(surface, 2);
    if (!prepared || refuse(surface, longerwords::refusal(*prepared, extensions::tooLong, extensions::jokerRefused)))
        return;

    // The words of all lengths end up in one sorted list.
    const QStringList words = collectSorted(surface, extensions::statements(*prepared, surface.excludeConjugated()));
    present(surface, extensions::listing(*prepared, words));
}

} // namespace verbulon
