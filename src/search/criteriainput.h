#pragma once

#include <QString>
#include <array>

namespace verbulon::criteria {

inline constexpr int cellCount = 15;
inline constexpr int letterBoxCount = 7;
// The type filter's text box holds at most this many characters.
inline constexpr int typeTextLimit = 10;

inline const QString anyRun = QStringLiteral("*");
inline const QString oneLetter = QStringLiteral("?");

// The choices of the type filter, by their index in its list; noChoice when the list shows a text
// that is none of them.
enum TypeChoice
{
    noChoice = -1,
    startsWith = 0,
    endsWith = 1,
    contains = 2
};

// What the criteria panel holds when the search reads it.
struct Panel
{
    // The structure filter is on (its box ticked); otherwise the type filter is.
    bool structure = false;
    std::array<QString, cellCount> cells;
    int typeChoice = startsWith;
    QString typeText;
    std::array<QString, letterBoxCount> mandatory;
    std::array<QString, letterBoxCount> forbidden;
    QString lowerBound = QStringLiteral("2");
    QString upperBound = QStringLiteral("15");

    // Writes as the panel's boxes take them, with their change rules: a cell that changes switches
    // the structure filter on, a type text that changes (or a type picked) the type filter.
    // Writing what a box already holds changes nothing.
    void writeCell(int index, const QString &text);
    void writeTypeText(const QString &text);
    void pickType(int choice);
};

// The letters of the store (A to Z, either case) that a one-character box stands for: a plain
// letter, an accented one without its accent, two for Œ and Æ. Empty for a digit, a sign or any
// other character.
QString storeLetters(const QString &box);

// The two kinds of one-character boxes: the pattern cells, and the mandatory and forbidden letters.
enum class BoxKind
{
    Cell,
    Letter
};

// What a key pressed in a box does.
enum class KeyAction
{
    Write,       // the key is used up and the box holds text (which may be what it held)
    StartSearch, // Enter: the criteria search runs, then the box handles the key as usual
    AsUsual      // an editing key (Backspace, Delete, arrows, Tab …): the box's own handling
};
struct KeyOutcome
{
    KeyAction action = KeyAction::AsUsual;
    QString text;
    // The box's text does not change (it held what the key gives, or refuses the character),
    // yet a pattern cell moves the focus on as if it had: a pattern typed over another stays in
    // step with its cells.
    bool movesOn = false;
};

// A key pressed in a box that holds boxText; key is a Qt::Key, typed the character it gives.
// First the key itself, whatever Shift, Ctrl or Caps Lock: a letter key A to Z writes its capital,
// replacing what the box held; in a cell, so do the keypad's multiply key ("*") and the comma key
// ("?", which it gives with Shift on a French keyboard). Then the character: Enter starts the
// search, NUL is dropped, any other goes through the 8-bit code page ("?" for what it cannot
// hold) and enters an empty box, while a full box refuses it; a full cell takes an accented
// letter as a letter key would.
KeyOutcome afterKey(const QString &boxText, int key, bool keypad, const QString &typed, BoxKind kind);

} // namespace verbulon::criteria
