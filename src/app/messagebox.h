#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace verbulon {

// The program's modal message boxes ("Verbulon" title, OK button). Tests switch them to
// recording mode, where nothing is shown and the texts are kept for reading back.
namespace messagebox {
void show(QWidget *parent, const QString &text);

void setRecording(bool recording);
QStringList takeRecorded();
} // namespace messagebox

} // namespace verbulon
