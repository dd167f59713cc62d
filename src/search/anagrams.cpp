#include "search/anagrams.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/searchsurface.h"
#include "store/basemots.h"
#include "store/tables.h"

namespace verbulon {

QString anagrams::patternText(const QString &prepared)
{
    QString pattern = prepared;
    pattern.replace(u'?', u'_');
    pattern.replace(u'*', u'%');
    return pattern;
}

QString anagrams::statement(const QString &prepared, bool excludeConjugated)
{
    const QString pattern = patternText(prepared);
    // Every letter at least as often as in the entry: in a table of words of the entry's
    // length, that leaves exactly its anagrams.
    return letters::mustContainStatement(entryLength(pattern), pattern, excludeConjugated);
}

Listing anagrams::listing(const QString &prepared, const QStringList &sortedWords)
{
    Listing out;
    if (sortedWords.isEmpty()) {
        out.lines = QStringList{noResultIndent + prepared, noResult, QString()};
        return out;
    }
    out.lines << prepared + headingEnd << QString();
    out.lines << sortedWords;
    // The hidden list read one past its end gives an empty line that closes the listing.
    out.lines << QString();
    out.countText = QString::number(sortedWords.size()) + countUnit;
    return out;
}

void anagrammes(SearchSurface &surface)
{
    const std::optional<QString> entry = beginSearch(surface, 2);
    if (!entry)
        return;

    const QString &prepared = *entry;
    BaseMots base(surface.storeLocation());
    base.open();
    // No word of the store is longer than 15 letters: a longer entry has no anagram.
    const QStringList words =
        tables::exists(entryLength(anagrams::patternText(prepared)))
            ? collectSorted(surface, base, anagrams::statement(prepared, surface.excludeConjugated()))
            : QStringList();
    present(surface, anagrams::listing(prepared, words));
    base.close();
}

} // namespace verbulon
