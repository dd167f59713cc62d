#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QMessageBox;
class QWidget;

namespace verbulon {

// The program's modal message boxes: by default titled "Verbulon", with an OK button and no
// icon. Tests switch them to recording mode, where nothing is shown, every box is kept for
// reading back and each question takes the answer set beforehand.
namespace messagebox {

enum class Icon
{
    None,
    Exclamation,
};

struct Message
{
    QString title;
    QString text;
    bool yesNo = false; // Yes and No buttons (Yes the default) instead of OK
    Icon icon = Icon::None;

    bool operator==(const Message &other) const = default;
};

inline const QString programTitle = QStringLiteral("Verbulon");

void show(QWidget *parent, const QString &text);
void show(QWidget *parent, const QString &text, const QString &title, Icon icon = Icon::None);
// A question with Yes and No, Yes the default, no icon; true when the answer is Yes.
bool askYesNo(QWidget *parent, const QString &text, const QString &title);

// The box that show() or askYesNo() puts on screen for the message, not yet shown.
std::unique_ptr<QMessageBox> build(QWidget *parent, const Message &message);

void setRecording(bool recording);
// The texts of the boxes shown since the last take, oldest first; takeRecorded() and
// takeMessages() read and empty the same record.
QStringList takeRecorded();
QList<Message> takeMessages();
// Recording mode: the answer of the next question (answers queue up). A question with no
// answer set is answered No.
void setNextAnswer(bool yes);

} // namespace messagebox

} // namespace verbulon
