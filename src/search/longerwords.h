#pragma once

#include <QString>
#include <QtGlobal>

namespace verbulon::longerwords {

// N+1, pivots and rallonges look for longer words, and the longest stored words have 15 letters.
constexpr qsizetype longestEntry = 14;

// The start of the pivot and rallonge statements, before the table's length.
inline const QString selectAll = QStringLiteral("Select * FROM tab");

// The unit of the count label of N+1 and pivots.
inline const QString wordsUnit = QStringLiteral(" mot(s)");

// The message that refuses the prepared entry, or empty when it is accepted: a length above
// longestEntry first, then, when jokerRefused is given, a "?".
QString refusal(const QString &prepared, const QString &tooLong, const QString &jokerRefused = {});

// The part of a word before the entry, with blanks in front of it up to width characters, so
// that the entry after it stands in one column whenever the part is short enough.
QString alignedPart(const QString &part, qsizetype width);

} // namespace verbulon::longerwords
