#pragma once

#include <QString>
#include <QStringList>

namespace verbulon::ui {

// The PDF of a result list: the pages of the window's printing, one PDF page per printed page.
// The window's "Exporter en PDF..." and the command line's --imprimer-pdf both write it here.

inline const QString pdfFileType = QStringLiteral("Document PDF (*.pdf)");

// Writes the PDF whole or not at all: false, and the file at path as it was, when it could not
// be written.
bool writeListPdf(const QString &path, const QStringList &lines);

// The message for a PDF that could not be written, naming the file as given.
QString pdfFailedMessage(const QString &path);

} // namespace verbulon::ui
