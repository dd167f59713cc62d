#pragma once

#include "search/searchframe.h"

#include <QString>
#include <QStringList>

namespace verbulon {

class SearchSurface;

namespace anagrams {
inline const QString headingEnd = QStringLiteral(" =");
inline const QString noResultIndent = QStringLiteral("     ");
inline const QString noResult = QStringLiteral("pas d'anagramme");
inline const QString countUnit = QStringLiteral(" anagramme(s)");

// The entry's jokers as the dialect's wildcards: "?" one letter ("_"), "*" any stretch ("%"),
// which the n-letter table narrows to one letter.
QString patternText(const QString &prepared);

// The must-contain query on the table of the entry's length; prepared is the entry in capitals.
QString statement(const QString &prepared, bool excludeConjugated);

// What the result list shows for the sorted words found.
Listing listing(const QString &prepared, const QStringList &sortedWords);
} // namespace anagrams

// The "Anagrammes" button: the words made of exactly the entry's letters.
void anagrammes(SearchSurface &surface);

} // namespace verbulon
