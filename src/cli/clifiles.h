#pragma once

#include "cli/pdfmodule.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;
class QTextStream;

namespace verbulon::cli {

// The exit status of a command whose output could not be written.
inline constexpr int writeFailed = 3;
// The exit status of an export with no line to write: the file of that name is left as it was.
inline constexpr int nothingExported = 1;

// True when the command line asks for a PDF.
bool printsPdf(int argc, char *argv[]);

// Writes the lines as the window's export does; the notice or the failure warning goes to err.
// Returns 0, nothingExported for an empty list, or writeFailed when nothing could be written.
int exportLines(const QString &path, const QStringList &lines, QTextStream &err);

// The PDF module, loaded when it is built: the application object it needs, and its printing.
class PdfModule
{
public:
    PdfModule();
    // The GUI-side application object a PDF needs; a plain one when the module is missing.
    std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv) const;
    // Prints the lines into a PDF file with the pages of the window's printing. Returns 0,
    // nothingExported for an empty list (no file written), or writeFailed (and leaves no file)
    // when the PDF could not be written or the module is missing.
    int printLines(const QString &path, const QStringList &lines, QTextStream &err) const;

private:
    QLibrary m_library;
    pdfmodule::MakeApplication m_makeApplication = nullptr;
    pdfmodule::PrintLines m_printLines = nullptr;
};

} // namespace verbulon::cli
