#include "cli/clifiles.h"

#include "cli/terminal.h"
#include "results/export.h"
#include "results/outputfile.h"
#include "ui/printpage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <cstring>

namespace verbulon::cli {

bool printsPdf(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--imprimer-pdf") == 0)
            return true;
    return false;
}

int exportLines(const QString &path, const QStringList &lines, QTextStream &err)
{
    if (lines.isEmpty()) {
        err << exporter::nothingToExport << '\n';
        return nothingExported;
    }
    switch (exporter::writeFile(path, lines)) {
    case exporter::Outcome::Written:
        return 0;
    case exporter::Outcome::FirstLinesWritten:
        err << exporter::truncatedNotice << '\n';
        return 0;
    case exporter::Outcome::SpecialFile:
        err << exporter::specialFileRefused.arg(terminal::printable(path)) << '\n';
        return writeFailed;
    case exporter::Outcome::Failed:
        break;
    }
    err << exporter::failureWarning << '\n';
    return writeFailed;
}

int printPdf(const QString &path, const QStringList &lines, QTextStream &err)
{
    if (lines.isEmpty()) {
        err << printlayout::emptyListMessage << '\n';
        return 0;
    }
    if (OutputFile::isSpecialFile(path)) {
        err << exporter::specialFileRefused.arg(terminal::printable(path)) << '\n';
        return writeFailed;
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
    return writeFailed;
}

} // namespace verbulon::cli
