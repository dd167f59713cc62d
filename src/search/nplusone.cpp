/*
 * Finds words one letter longer than the entry and shows each behind the letters it adds. The
 * query and the lines both start from the pattern text, where a joker is "_": in the query it
 * matches any one character, and in the line the letter it stood for appears among the added ones.
 * The finished lines, not the words, go into the hidden list, so the results are ordered by added
 * letters first.
 */
#include "search/nplusone.h"

#include "search/entry.h"
#include "search/letters.h"
#include "search/longerwords.h"
#include "search/searchsurface.h"

namespace verbulon {

namespace {
constexpr QChar joker = u'_';
constexpr qsizetype lineFrame = 6; // "+", " = " and the one letter every word adds
} // namespace

QString nplusone::patternText(const QString &prepared)
{
    QString pattern = prepared;
    pattern.replace(u'?', joker);
    pattern.replace(u'*', joker);
    return pattern;
}

QString nplusone::statement(const QString &prepared, bool excludeConjugated)
{
    const QString pattern = patternText(prepared);
    // Every letter at least as often as in the entry, in the table one letter longer.
    return letters::mustContainStatement(entryLength(pattern) + 1, pattern, excludeConjugated);
}

QString nplusone::knownLetters(const QString &prepared)
{
    const QString sorted = trie(patternText(prepared));
    // B?A sorts to AB_, and cutting one character per joker off the end leaves AB.
    return sorted.first(sorted.size() - sorted.count(joker));
}

QString nplusone::addedLetters(const QString &known, const QString &word)
{
    // Equal letters pair off in order; whatever finds no partner in the known letters was added.
    QString added;
    // With ABER known, ARBRE sorts to ABERR and the second R is left as added. This relies on the
    // word holding every known letter: q would stop at a missing one and all later letters would
    // count as added.
    qsizetype q = 0;
    for (const QChar c : trie(word)) {
        if (q < known.size() && known.at(q) == c)
            ++q;
        else
            added += c;
    }
    return added;
}

QString nplusone::line(const QString &known, const QString &word)
{
    return lineStart + addedLetters(known, word) + lineMiddle + word;
}

int nplusone::fontSize(const QString &prepared)
{
    const QString pattern = patternText(prepared);
    // Nine letters give 9 + 0 + 6 = 15 and size 12; with a joker among them the sum is 16 and the
    // size 11.
    const qsizetype length = entryLength(pattern) + pattern.count(joker) + lineFrame;
    return length <= 15 ? 12 : length == 16 ? 11 : 10;
}

Listing nplusone::listing(const QString &prepared, const QStringList &sortedLines)
{
    Listing out;
    if (sortedLines.isEmpty()) {
        out.lines = QStringList{
            prepared, noResultStart + QString::number(entryLength(patternText(prepared))) + noResultEnd, QString()};
        return out;
    }
    out.lines = sortedLines;
    out.countText = QString::number(sortedLines.size()) + wordsUnit;
    return out;
}

void nPlusUn(SearchSurface &surface)
{
    const std::optional<QString> prepared = beginSearch(surface, 1);
    if (!prepared || refuse(surface, longerwords::refusal(*prepared, nplusone::tooLong)))
        return;

    const QString known = nplusone::knownLetters(*prepared);
    const QStringList lines = collectSorted(surface, {nplusone::statement(*prepared, surface.excludeConjugated())},
                                            [&known](const QString &word) { return nplusone::line(known, word); });
    // Has to follow beginSearch, which puts the font back to 12.
    surface.setResultFontSize(nplusone::fontSize(*prepared));
    present(surface, nplusone::listing(*prepared, lines));
    if (lines.isEmpty())
        surface.clearHidden();
}

} // namespace verbulon
