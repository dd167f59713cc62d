/*
 * Runs the printed list's page callback on a QPdfWriter that writes into an OutputFile, and
 * reports success only when that file has been committed.
 */
#include "ui/pdfpages.h"

#include "results/outputfile.h"
#include "ui/printpage.h"

#include <QPainter>
#include <QPdfWriter>

namespace verbulon::ui {

bool writeListPdf(const QString &path, const QStringList &lines)
{
    OutputFile file(path);
    if (!file.open())
        return false;
    QPdfWriter writer(&file.device());
    writer.setCreator(QStringLiteral("Verbulon"));
    usePrintableArea(writer);
    QPainter painter;
    qint16 pagesPrinted = 0;
    // The order matters: end() finishes the PDF before commit(), and a failure at any step skips
    // the commit.
    return painter.begin(&writer) &&
           producePages(painter, writer, [&](QPainter &page) { return printListPage(page, lines, pagesPrinted); }) &&
           painter.end() && file.commit();
}

QString pdfFailedMessage(const QString &path)
{
    return QStringLiteral("Le fichier PDF « %1 » n'a pas pu être écrit.").arg(path);
}

} // namespace verbulon::ui
