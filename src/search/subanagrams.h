#pragma once

#include "search/searchframe.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace verbulon {

class SearchSurface;

namespace subanagrams {
inline const QString invalidCount = QStringLiteral("nombre de lettres non valide");
inline const QString jokerRefused = QStringLiteral("Cette recherche est impossible avec un joker");
inline const QString classOpen = QStringLiteral(" WHERE mots like '");
inline const QString classClose = QStringLiteral("'");
inline const QString headingIndent = QStringLiteral("   ");
inline const QString headingEnd = QStringLiteral(" lettres :");
inline const QString wordIndent = QStringLiteral("     ");
inline const QString noResult = QStringLiteral(" aucune solution ");
inline const QString noResultCountStart = QStringLiteral(" en ");
inline const QString noResultCountEnd = QStringLiteral(" lettres");

// The letter count read from its box, or the refusal: a count must lie between 2 and the
// entry's length minus one (the whole entry is the anagram search). The accepted count is
// rounded, a half to the even neighbour.
struct Validation
{
    qint16 n = 0;
    QString message; // empty when the count is accepted

    bool accepted() const { return message.isEmpty(); }
};
Validation validate(int entryLength, const QString &letterCountText);

// The words of the n-letter table made only of the entry's letters, none more often than
// drawn; prepared is the entry in capitals.
QString statement(const QString &prepared, qint16 n, bool excludeConjugated);

Listing listing(qint16 n, const QStringList &sortedWords);
} // namespace subanagrams

// The "lettres" button: checks the entry and the letter count, then runs tirage.
void lettres(SearchSurface &surface);
// The words of n letters that the entry's letters can form. Expects the frame started.
void tirage(SearchSurface &surface, qint16 n);

} // namespace verbulon
