#include "app/messagebox.h"

#include <QMessageBox>

namespace verbulon::messagebox {

namespace {
bool recordingMode = false;
QStringList recorded;
} // namespace

void show(QWidget *parent, const QString &text)
{
    if (recordingMode) {
        recorded << text;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Verbulon"), text, QMessageBox::Ok, parent);
    box.exec();
}

void setRecording(bool recording)
{
    recordingMode = recording;
    recorded.clear();
}

QStringList takeRecorded()
{
    return std::exchange(recorded, {});
}

} // namespace verbulon::messagebox
