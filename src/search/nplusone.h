#pragma once

#include "search/searchframe.h"

#include <QString>
#include <QStringList>

namespace verbulon {

class SearchSurface;

namespace nplusone {
inline const QString tooLong = QStringLiteral("La recherche N+1 n'est disponible que pour les mots de 1 à 14 lettres");
inline const QString lineStart = QStringLiteral("+");
inline const QString lineMiddle = QStringLiteral(" = ");
inline const QString noResultStart = QStringLiteral("pas de ");
inline const QString noResultEnd = QStringLiteral("+1");

// The entry's jokers "?" and "*" as the dialect's one-letter wildcard "_".
QString patternText(const QString &prepared);

// The words one letter longer than the entry that hold every letter of it; prepared is the
// entry in capitals.
QString statement(const QString &prepared, bool excludeConjugated);

// The letters of the entry the walk takes out of a found word: its sorted pattern text without
// the jokers, which sort after the capitals.
QString knownLetters(const QString &prepared);

// The letters of the word left when the known letters (sorted) are taken out, in ascending order.
QString addedLetters(const QString &known, const QString &word);

// The result line of a found word: "+", the added letters, " = ", the word.
QString line(const QString &known, const QString &word);

// The result font size for the entry's line length (entry, jokers again, six more characters):
// 12 up to 15 characters, 11 for 16, 10 beyond, so that the longest lines still fit the list.
int fontSize(const QString &prepared);

// What the result list shows for the hidden list's sorted lines.
Listing listing(const QString &prepared, const QStringList &sortedLines);
} // namespace nplusone

// The N+1 button: the words made of the entry's letters and one letter more.
void nPlusUn(SearchSurface &surface);

} // namespace verbulon
