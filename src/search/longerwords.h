#pragma once

#include "store/tables.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>

namespace verbulon::longerwords {

// N+1, pivots and rallonges look for longer words, and the longest stored words have 15 letters.
constexpr qsizetype longestWord = tables::longest;
constexpr qsizetype longestEntry = longestWord - 1;

// The start of the pivot and rallonge statements, before the table's length.
inline const QString selectAll = QStringLiteral("Select * FROM tab");

// The message that refuses the prepared entry, or empty when it is accepted: a length above
// longestEntry first, then, when jokerRefused is given, a "?".
QString refusal(const QString &prepared, const QString &tooLong, const QString &jokerRefused = {});

// What joins the entry to the letters around it in a result line.
inline constexpr QChar joint = u'-';

// Whether the entry stands whole at position at of the word, comparing characters exactly.
// Inline: the rallonges of a short entry test every position of every word.
inline bool holdsAt(QStringView word, qsizetype at, QStringView entry)
{
    return at >= 0 && at + entry.size() <= word.size() && std::equal(entry.begin(), entry.end(), word.begin() + at);
}

// The result line of a word in which the entry (n characters) stands at position at: the part
// before it, the entry and the part after it joined by "-", an empty part left out with its
// "-". Blanks in front make the entry begin in column entryColumn (counted from 0) whenever the
// part before it is short enough, so that the entries of a section line up.
QString hyphenated(QStringView word, qsizetype at, qsizetype n, qsizetype entryColumn);

} // namespace verbulon::longerwords
