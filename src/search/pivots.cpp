/*
 * Asks the store for words with one character before or after the entry, then works out in memory
 * at which end the entry stands. The listing goes through the same sorted words once per section
 * and once more for the count, so both headings appear even when no word was found. The hidden
 * list serves only to sort the words and is emptied once they are shown.
 */
#include "search/pivots.h"

#include "search/entry.h"
#include "search/longerwords.h"
#include "search/searchsurface.h"

#include <algorithm>

namespace verbulon {

namespace {
// The entry stands in the fifth column in both sections.
constexpr qsizetype entryColumn = 4;
} // namespace

QString pivots::statement(const QString &prepared, bool excludeConjugated)
{
    // AND binds tighter than OR: without the extra pair of parentheses the conjugated filter would
    // apply to the second alternative alone, and conjugated forms would still come in through the
    // first.
    const QString either = QStringLiteral("(mots Like '_") + prepared + QStringLiteral("') or (mots Like '") +
                           prepared + QStringLiteral("_')");
    const QString head =
        longerwords::selectAll + QString::number(entryLength(prepared) + 1) + QStringLiteral(" WHERE ");
    // With the filter, the alternatives take one more pair of parentheses.
    if (excludeConjugated)
        return head + u'(' + either + u')' + u' ' + conjugatedFilter;
    return head + either;
}

Listing pivots::listing(const QString &prepared, const QStringList &sortedWords)
{
    using longerwords::holdsAt;
    const qsizetype n = prepared.size();
    Listing out;
    out.lines << heading << behindHeading;
    for (const QString &word : sortedWords)
        if (word.size() > n && holdsAt(word, 0, prepared))
            out.lines << longerwords::hyphenated(word, 0, n, entryColumn);
    // For the entry AI, the section above shows AIL as four blanks and AI-L; this one shows MAI as
    // two blanks and M-AI, so AI begins in column 4 both times.
    out.lines << frontHeading;
    for (const QString &word : sortedWords)
        if (word.size() > n && holdsAt(word, word.size() - n, prepared))
            out.lines << longerwords::hyphenated(word, word.size() - n, n, entryColumn);

    // A word in both sections is counted once.
    const auto listed = std::count_if(sortedWords.cbegin(), sortedWords.cend(), [&](const QString &word) {
        // The entry AA stands at both ends of AAA, which gives two lines but a count of 1.
        return word.size() > n && (holdsAt(word, 0, prepared) || holdsAt(word, word.size() - n, prepared));
    });
    if (listed == 0)
        out.lines << noResult;
    else
        out.countText = QString::number(listed) + wordsUnit;
    return out;
}

void chercherPivots(SearchSurface &surface)
{
    const std::optional<QString> prepared = beginSearch(surface, 2);
    if (!prepared || refuse(surface, longerwords::refusal(*prepared, pivots::tooLong, pivots::jokerRefused)))
        return;

    const QStringList words = collectSorted(surface, {pivots::statement(*prepared, surface.excludeConjugated())});
    present(surface, pivots::listing(*prepared, words));
    surface.clearHidden();
}

} // namespace verbulon
