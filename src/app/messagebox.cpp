#include "app/messagebox.h"

#include "ui/titlebar.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QQueue>
#include <QSpacerItem>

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
// A window manager writes the title in a bold face between the window's icon and its buttons,
// and cuts what does not fit ("Expor... fichier"); Qt sizes a box by its text, and leaves room
// for only a short title. A row as wide as the title and that frame needs keeps the box as wide.
void fitTitle(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The icon, three buttons and their gaps, each about as wide as the title bar is high.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

std::unique_ptr<QMessageBox> build(QWidget *parent, const Message &message)
{
    auto box = std::make_unique<QMessageBox>(
        message.icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, message.title, message.text,
        message.yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (message.yesNo)
        box->setDefaultButton(QMessageBox::Yes);
    fitTitle(*box);
    ui::giveOwnTitleBar(*box);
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
