#pragma once

#include "search/searchframe.h"

#include <QString>
#include <QStringList>

namespace verbulon {

class SearchSurface;

namespace pivots {
inline const QString tooLong =
    QStringLiteral("La recherche de pivots n'est disponible que pour les mots de 2 à 14 lettres");
inline const QString jokerRefused = QStringLiteral("La recherche de pivots n'est pas possible avec un jocker");
inline const QString heading = QStringLiteral("    pivots ");
inline const QString behindHeading = QStringLiteral("---(derriere)---");
inline const QString frontHeading = QStringLiteral("----(devant)----");
inline const QString noResult = QStringLiteral("(aucune solution)");

// The words one letter longer made of the entry with a letter in front or behind; prepared is
// the entry in capitals.
QString statement(const QString &prepared, bool excludeConjugated);

// What the result list shows for the sorted words found. Only the words that hold the entry
// whole at one end are listed and counted: a "%", "_" or "[" in the entry makes the statement
// return others too.
Listing listing(const QString &prepared, const QStringList &sortedWords);
} // namespace pivots

// The "Pivots" button: the entry with one letter added behind it or in front of it.
void chercherPivots(SearchSurface &surface);

} // namespace verbulon
