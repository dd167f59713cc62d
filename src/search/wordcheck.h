#pragma once

#include <QString>

namespace verbulon {

class SearchSurface;

namespace wordcheck {
inline const QString valid = QStringLiteral("   mot valable");
inline const QString invalid = QStringLiteral("mot non valide");
inline const QString jokerRefused = QStringLiteral("La vérification de mot est impossible avec un joker");

// The equality query on the table of the text's length, with the text as typed.
QString statement(const QString &text, bool excludeConjugated);
} // namespace wordcheck

// The "Vérifier" button: tells whether the entry is a word of the store.
void verifierMot(SearchSurface &surface);

} // namespace verbulon
