/*
 * Turns key presses and text changes in the criteria boxes into new box contents and filter state.
 * afterKey() settles a press in a fixed order: keys that name a letter or joker, Enter, presses
 * without text, control characters, then ordinary characters. It returns the outcome and stores
 * nothing. Panel's writers store a change and set the one flag that chooses between the two
 * filters.
 */
#include "search/criteriainput.h"

#include "results/codepage.h"
#include "search/entry.h"

#include <Qt>

namespace verbulon::criteria {

QString storeLetters(const QString &box)
{
    const QString spelled = storeSpelling(box);
    // Either length may be one: Œ is one character spelled OE, while a letter with a combining
    // accent is two units that may fold to one. "AB" is two both ways and gives nothing.
    if (spelled.isEmpty() || (box.size() != 1 && spelled.size() != 1))
        return {};
    for (const QChar c : spelled)
        if ((c < u'A' || c > u'Z') && (c < u'a' || c > u'z'))
            return {};
    return spelled;
}

void Panel::writeCell(int index, const QString &text)
{
    QString &cell = cells.at(std::size_t(index));
    if (cell == text)
        return;
    cell = text;
    structure = true;
}

void Panel::writeTypeText(const QString &text)
{
    if (typeText == text)
        return;
    typeText = text;
    structure = false;
}

void Panel::pickType(int choice)
{
    if (typeChoice == choice)
        return;
    typeChoice = choice;
    structure = false;
}

namespace {

QString keyText(int key, bool keypad, BoxKind kind)
{
    // Qt's letter key codes equal the capitals' character codes, so the key converts directly.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(char16_t(key)));
    if (kind != BoxKind::Cell)
        return {};
    if (key == Qt::Key_Asterisk && keypad)
        return anyRun;
    if (key == Qt::Key_Comma || key == Qt::Key_Question)
        return oneLetter;
    return {};
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

KeyOutcome afterKey(const QString &boxText, int key, bool keypad, const QString &typed, BoxKind kind)
{
    if (const QString keyed = keyText(key, keypad, kind); !keyed.isEmpty())
        return {KeyAction::Write, keyed, keyed == boxText && kind == BoxKind::Cell};
    // Tested before the control characters, among which "\r" would pass for an editing key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || typed == u"\r")
        return {KeyAction::StartSearch, boxText};
    if (typed.isEmpty())
        return {KeyAction::AsUsual, boxText};
    if (typed.front() == QChar(0))
        return {KeyAction::Write, boxText};
    if (isControl(typed.front()))
        return {KeyAction::AsUsual, boxText};
    const QString character = codepage::throughCodePage(typed).left(1);
    if (boxText.isEmpty())
        return {KeyAction::Write, character};
    if (kind == BoxKind::Letter)
        return {KeyAction::Write, boxText}; // a box holds one character: a full one takes no more
    // An accented letter is a letter of the pattern, typed with a key of its own.
    if (character != boxText && !storeLetters(character).isEmpty())
        return {KeyAction::Write, character};
    return {KeyAction::Write, boxText, true};
}

} // namespace verbulon::criteria
