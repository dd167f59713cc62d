#include "search/extensions.h"

#include "results/inparts.h"
#include "search/entry.h"
#include "search/longerwords.h"
#include "search/searchsurface.h"

#include <vector>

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

namespace {

// The lines of some of the words, section by section, and how many words have lines.
struct Sections
{
    QStringList behind, front, inside;
    qsizetype listed = 0;
};

// One walk through the words fills the three sections, in the words' order and, inside a word,
// in the order of the occurrences. Only words longer than the entry are looked at, so the
// occurrences at the front, at the back and inside are distinct.
Sections sectionsOf(const QString &prepared, QList<QString>::const_iterator first, QList<QString>::const_iterator last)
{
    const qsizetype n = prepared.size();
    Sections out;
    for (auto it = first; it != last; ++it) {
        const QString &word = *it;
        bool holds = false;
        for (qsizetype at = 0; word.size() > n && at <= word.size() - n; ++at) {
            if (!longerwords::holdsAt(word, at, prepared))
                continue;
            QStringList &section = at == 0 ? out.behind : at == word.size() - n ? out.front : out.inside;
            section << longerwords::hyphenated(word, at, n, entryColumn);
            holds = true;
        }
        // A word with lines in several sections, or several in the last, is counted once.
        out.listed += holds;
    }
    return out;
}

} // namespace

Listing extensions::listing(const QString &prepared, const QStringList &sortedWords)
{
    // A short entry gives tens of thousands of lines: parts of the words are walked at once,
    // and their sections joined in the words' order.
    std::vector<Sections> sections = inparts::map(
        inparts::count(sortedWords.size(), 8192), sortedWords.size(), [&](qsizetype first, qsizetype last) {
            return sectionsOf(prepared, sortedWords.cbegin() + first, sortedWords.cbegin() + last);
        });
    qsizetype size = 7, listed = 0;
    for (const Sections &part : sections) {
        size += part.behind.size() + part.front.size() + part.inside.size();
        listed += part.listed;
    }

    Listing out;
    out.lines.reserve(size);
    out.lines << heading << rangeStart + QString::number(longestWord) + rangeEnd;
    out.lines << behindHeading;
    for (Sections &part : sections)
        out.lines.append(std::move(part.behind));
    out.lines << frontHeading;
    for (Sections &part : sections)
        out.lines.append(std::move(part.front));
    out.lines << insideHeading;
    for (Sections &part : sections)
        out.lines.append(std::move(part.inside));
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
