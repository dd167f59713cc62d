#include "search/criteriainput.h"

#include "results/codepage.h"

#include <Qt>

namespace verbulon::criteria {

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
        return {KeyAction::Write, keyed, keyed == boxText};
    if (key == Qt::Key_Return || key == Qt::Key_Enter || typed == u"\r")
        return {KeyAction::StartSearch, boxText};
    if (typed.isEmpty())
        return {KeyAction::AsUsual, boxText};
    if (typed.front() == QChar(0))
        return {KeyAction::Write, boxText};
    if (isControl(typed.front()))
        return {KeyAction::AsUsual, boxText};
    const QString character = codepage::throughCodePage(typed).left(1);
    // A box holds one character: a full one takes nothing more.
    if (!boxText.isEmpty())
        return {KeyAction::Write, boxText, character == boxText};
    return {KeyAction::Write, character};
}

} // namespace verbulon::criteria
