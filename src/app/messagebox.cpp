#include "app/messagebox.h"

#include <QMessageBox>
#include <QQueue>

namespace verbulon::messagebox {

namespace {
bool recordingMode = false;
QList<Message> recorded;
QQueue<bool> answers;

// Shows the box, or records it; true when it was answered Yes.
bool present(QWidget *parent, const Message &message)
{
    if (recordingMode) {
        recorded << message;
        if (!message.yesNo)
            return false;
        if (answers.isEmpty()) {
            qWarning("messagebox: question \"%s\" had no answer set; answered No", qPrintable(message.title));
            return false;
        }
        return answers.dequeue();
    }
    return build(parent, message)->exec() == QMessageBox::Yes;
}
} // namespace

std::unique_ptr<QMessageBox> build(QWidget *parent, const Message &message)
{
    auto box = std::make_unique<QMessageBox>(
        message.icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, message.title, message.text,
        message.yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (message.yesNo)
        box->setDefaultButton(QMessageBox::Yes);
    return box;
}

void show(QWidget *parent, const QString &text)
{
    show(parent, text, programTitle);
}

void show(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    present(parent, {title, text, false, icon});
}

bool askYesNo(QWidget *parent, const QString &text, const QString &title)
{
    return present(parent, {title, text, true, Icon::None});
}

void setRecording(bool recording)
{
    recordingMode = recording;
    recorded.clear();
    answers.clear();
}

QStringList takeRecorded()
{
    QStringList texts;
    for (const Message &message : std::exchange(recorded, {}))
        texts << message.text;
    return texts;
}

QList<Message> takeMessages()
{
    return std::exchange(recorded, {});
}

void setNextAnswer(bool yes)
{
    answers.enqueue(yes);
}

} // namespace verbulon::messagebox
