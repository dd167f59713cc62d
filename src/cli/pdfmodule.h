#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTextStream;

// The command line's PDF printing lives in a module of its own, loaded only when --imprimer-pdf
// is given: laying out text needs Qt's GUI side and the font libraries, which would otherwise
// be loaded (and cost start-up time) for every command.
namespace verbulon::pdfmodule {

// The module's file name, without the system's suffix.
inline constexpr const char *fileName = "verbulon-pdf";

// Creates the application object a PDF needs (the GUI side, without any display); called in
// place of the QCoreApplication constructor.
using MakeApplication = QCoreApplication *(*)(int &argc, char **argv);
inline constexpr const char *makeApplicationSymbol = "verbulon_pdf_application";

// Prints the lines into the PDF file with the pages of the window's printing; the empty-list
// notice or the failure goes to err. Returns 0, 1 for an empty list, or 3 (and leaves no file)
// when the PDF could not be written.
using PrintLines = int (*)(const QString &path, const QStringList &lines, QTextStream &err);
inline constexpr const char *printLinesSymbol = "verbulon_pdf_print";

} // namespace verbulon::pdfmodule
