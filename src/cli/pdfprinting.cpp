// The PDF module of verbulon-cli (see pdfmodule.h).

#include "cli/clifiles.h"
#include "cli/pdfmodule.h"
#include "cli/terminal.h"
#include "results/export.h"
#include "results/outputfile.h"
#include "results/printlayout.h"
#include "ui/pdfpages.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace verbulon;

extern "C" {

Q_DECL_EXPORT QCoreApplication *verbulon_pdf_application(int &argc, char **argv)
{
    // A PDF needs Qt's text layout, which runs on the GUI side; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

Q_DECL_EXPORT int verbulon_pdf_print(const QString &path, const QStringList &lines, QTextStream &err)
{
    if (lines.isEmpty()) {
        err << printlayout::emptyListMessage << '\n';
        return cli::nothingExported;
    }
    if (OutputFile::isSpecialFile(path)) {
        err << exporter::specialFileRefused.arg(terminal::printable(path)) << '\n';
        return cli::writeFailed;
    }
    // The pages of the window's "Exporter en PDF...", drawn by the same code.
    if (ui::writeListPdf(path, lines))
        return 0;
    err << ui::pdfFailedMessage(terminal::printable(path)) << '\n';
    return cli::writeFailed;
}

} // extern "C"
