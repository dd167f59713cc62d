#include "search/subanagrams.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/numbers.h"
#include "search/searchsurface.h"
#include "store/basemots.h"
#include "store/tables.h"

namespace verbulon {

subanagrams::Validation subanagrams::validate(int entryLength, const QString &letterCountText)
{
    const double count = leadingNumber(letterCountText);
    // The bounds apply to the count as typed; only an accepted count is rounded.
    if (count < 2 || count > entryLength - 1)
        return {0, invalidCount};
    return {qint16(roundHalfEven(count)), {}};
}

QString subanagrams::statement(const QString &prepared, qint16 n, bool excludeConjugated)
{
    const QString sorted = trie(prepared);
    // Every position one of the drawn letters, then no letter more often than drawn.
    QString sql = letters::selectMots + QString::number(n) + classOpen + classe_lettres(sorted, n) + classClose;
    for (const QString &run : groupes_lettres(sorted, 1))
        sql += letters::atMostClause(run);
    if (excludeConjugated)
        sql += conjugatedFilter;
    return sql;
}

Listing subanagrams::listing(qint16 n, const QStringList &sortedWords)
{
    Listing out;
    const QString count = QString::number(n);
    if (sortedWords.isEmpty()) {
        out.lines = QStringList{noResult, noResultCountStart + count + noResultCountEnd};
        return out;
    }
    out.lines << headingIndent + count + headingEnd;
    for (const QString &word : sortedWords)
        out.lines << wordIndent + word;
    // The hidden list read one past its end gives an empty word: a last line of blanks.
    out.lines << wordIndent;
    out.countText = QString::number(sortedWords.size()) + wordsUnit;
    return out;
}

void lettres(SearchSurface &surface)
{
    const QString entry = tidyEntry(surface);
    if (entryLength(entry) < 2)
        return;

    // This search paints the busy label before its query, which can take a while.
    startSearch(surface, true);

    // Read after the tidying: writing the entry back has already refilled the count box.
    const subanagrams::Validation check = subanagrams::validate(int(entryLength(entry)), surface.letterCountText());
    if (!check.accepted()) {
        surface.hideBusy();
        surface.showMessage(check.message);
        return;
    }
    tirage(surface, check.n);
}

void tirage(SearchSurface &surface, qint16 n)
{
    const QString prepared = letters::capitals(surface.entryText());
    if (prepared.contains(u'?')) {
        surface.hideBusy();
        surface.showMessage(subanagrams::jokerRefused);
        return;
    }

    BaseMots base(surface.storeLocation());
    base.open();
    // No word of the store is longer than 15 letters.
    const QStringList words =
        tables::exists(n)
            ? collectSorted(surface, base, subanagrams::statement(prepared, n, surface.excludeConjugated()))
            : QStringList();
    present(surface, subanagrams::listing(n, words));
    base.close();
    surface.clearHidden();
}

} // namespace verbulon
