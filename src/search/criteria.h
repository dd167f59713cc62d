#pragma once

#include "search/criteriainput.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace verbulon {

class SearchSurface;

namespace criteria {

inline const QString noResult = QStringLiteral("Aucune solution");
inline const QString listFull =
    QStringLiteral("Impossible d'afficher plus de 32736 mots\r\nVeuillez affiner vos critères SVP");
// The result list takes this many words of a criteria search and refuses the next one.
inline constexpr int listCapacity = 32736;

// The type filter's text without its single quotes, which would end the statement's quoted text.
QString withoutQuotes(const QString &text);

// The text between the quotes of the structure's LIKE, the number of its characters that stand for
// exactly one letter, and whether it also matches longer words ("*" in a cell, or the type filter).
struct StructurePattern
{
    QString text;
    qint16 fixedLength = 0;
    bool openEnded = false;

    bool operator==(const StructurePattern &other) const = default;
};
StructurePattern structurePattern(const Panel &panel);

// The letters of the mandatory boxes, sorted; those of the forbidden boxes, in box order. Boxes
// holding anything but one of the letters A to Z or a to z are passed over.
QString mandatoryLetters(const Panel &panel);
QString forbiddenLetters(const Panel &panel);

// One clause per run of equal letters: the mandatory ones keep the words holding each letter at
// least as often as its run, the forbidden ones leave out the words holding it as often or more.
QString mandatoryClauses(const QString &sortedMandatory);
QString forbiddenClauses(const QString &forbidden);

// The word lengths searched, from lower to upper; empty when lower is above upper.
struct LengthRange
{
    qint16 lower = 0;
    qint16 upper = 0;

    bool isEmpty() const { return lower > upper; }
    bool operator==(const LengthRange &other) const = default;
};
// From the bounds as typed (the number each begins with, rounded, a half to the even neighbour),
// narrowed by the pattern: a pattern that is not open-ended fits only its own length. The range
// never leaves the lengths that have words, whatever was typed.
LengthRange lengthRange(const QString &lowerText, const QString &upperText, const StructurePattern &pattern);

// The panel's statements, one per length of its range, shortest first. The panel's structure
// pattern must not be empty.
QStringList statements(const Panel &panel, bool excludeConjugated);

// The count label's text for that many listed words.
QString countText(int words);

// The search itself, for a result list of the given capacity.
void search(SearchSurface &surface, int capacity);

} // namespace criteria

// "Rechercher", and Enter in a cell or letter box: lists every word that fits the criteria panel,
// length by length, in the order the store returns them.
void Code_RCommand2(SearchSurface &surface);

} // namespace verbulon
