// The PDF module of verbulon-cli (see pdfmodule.h).

#include "cli/clifiles.h"
#include "cli/pdfmodule.h"
#include "cli/terminal.h"
#include "results/outputfile.h"
#include "results/printlayout.h"
#include "ui/printpage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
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
        return 0;
    }
    OutputFile file(path);
    bool written = file.open();
    if (written) {
        QPdfWriter writer(&file.device());
        writer.setCreator(QStringLiteral("Verbulon"));
        ui::usePrintableArea(writer);
        QPainter painter;
        qint16 pagesPrinted = 0;
        written = painter.begin(&writer) &&
                  ui::producePages(painter, writer,
                                   [&](QPainter &page) { return ui::printListPage(page, lines, pagesPrinted); }) &&
                  painter.end() && file.commit();
    }
    if (written)
        return 0;
    err << QStringLiteral("Le fichier PDF « %1 » n'a pas pu être écrit.").arg(terminal::printable(path)) << '\n';
    return cli::writeFailed;
}

} // extern "C"
