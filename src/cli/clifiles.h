#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace verbulon::cli {

// The exit status of a command whose output could not be written.
inline constexpr int writeFailed = 3;
// The exit status of an export with no line to write: the file of that name is left as it was.
inline constexpr int nothingExported = 1;

// True when the command line asks for a PDF: laying out its text needs Qt's GUI side (without
// any display).
bool printsPdf(int argc, char *argv[]);

// Writes the lines as the window's export does; the notice or the failure warning goes to err.
// Returns 0, nothingExported for an empty list, or writeFailed when nothing could be written.
int exportLines(const QString &path, const QStringList &lines, QTextStream &err);

// Prints the lines into a PDF file with the pages of the window's printing. Returns 0, or
// writeFailed (and leaves no file) when the PDF could not be written.
int printPdf(const QString &path, const QStringList &lines, QTextStream &err);

} // namespace verbulon::cli
