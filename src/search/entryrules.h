#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace verbulon::entryrules {

// The N+1 button's caption until the entry first changes, then whenever it is empty.
inline const QString startCaption = QStringLiteral("N+1");
inline const QString emptyCaption = QStringLiteral("N + 1");
inline const QString captionEnd = QStringLiteral(" + 1");
// The letter-count box's resting text: no count.
inline const QString noCount = QStringLiteral("n");
// Its text for a 3-letter entry, whose only possible count is 2.
inline const QString onlyCountOfThree = QStringLiteral(" 2");

// The N+1 caption for an entry of that many characters: a blank, the length, " + 1".
QString nPlusOneCaption(qsizetype entryLength);

// What the letter-count box holds for an entry of that many characters.
struct LetterCountBox
{
    QString text;
    QStringList choices; // largest first
};
LetterCountBox letterCountBox(qsizetype entryLength);

// The letter-count text corrected for the entry's length: either "n" or a text that begins
// with a count from 2 to the entry's length minus one. A usable text comes back unchanged.
QString correctedLetterCount(const QString &text, qsizetype entryLength);

// Whether the text goes on top of the history, given its current top item (none when empty).
bool entersHistory(const std::optional<QString> &top, const QString &text);

// The entry text made from a picked result-list line: the word of the line in small letters.
QString cleanedResultLine(const QString &line);

} // namespace verbulon::entryrules
