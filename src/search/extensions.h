#pragma once

#include "search/searchframe.h"

#include <QString>
#include <QStringList>

namespace verbulon {

class SearchSurface;

namespace extensions {
inline const QString tooLong =
    QStringLiteral("La recherche de rallonges n'est disponible que pour les mots de 2 à 14 lettres");
inline const QString jokerRefused = QStringLiteral("La recherche de rallonges est impossible avec un joker");
inline const QString containsOpen = QStringLiteral(" WHERE (mots Like '%");
inline const QString containsClose = QStringLiteral("%')");
inline const QString heading = QStringLiteral("rallonges de");
inline const QString rangeStart = QStringLiteral("2 à ");
inline const QString rangeEnd = QStringLiteral(" lettres :");
inline const QString behindHeading = QStringLiteral("--(postérieures)--");
inline const QString frontHeading = QStringLiteral("--(antérieures)--");
inline const QString insideHeading = QStringLiteral("--(intégrales)--");
inline const QString noResult = QStringLiteral("pas de rallonge");
inline const QString noResultEnd = QStringLiteral("possible");
inline const QString countUnit = QStringLiteral(" rallonges");

// One statement per longer length up to the longest words, shortest first: the words that
// contain the entry; prepared is the entry in capitals.
QStringList statements(const QString &prepared, bool excludeConjugated);

// What the result list shows for the sorted words found: the entry at the front, at the back,
// and inside (one line per inner occurrence). Only the words that hold the entry literally are
// listed and counted: a "%", "_" or "[" in the entry makes the statements return others too.
Listing listing(const QString &prepared, const QStringList &sortedWords);
} // namespace extensions

// The "Rallonges" button: every longer word that holds the entry unbroken.
void rallonges(SearchSurface &surface);

} // namespace verbulon
