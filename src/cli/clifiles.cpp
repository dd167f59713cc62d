#include "cli/clifiles.h"

#include "cli/terminal.h"
#include "results/export.h"
#include "results/printlayout.h"
#include "ui/pdfpages.h"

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
        return 0;
    }
    switch (exporter::writeFile(path, lines)) {
    case exporter::Outcome::Written:
        return 0;
    case exporter::Outcome::FirstLinesWritten:
        err << exporter::truncatedNotice << '\n';
        return 0;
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
    if (ui::writeListPdf(path, lines))
        return 0;
    err << ui::pdfFailedMessage(terminal::printable(path)) << '\n';
    return writeFailed;
}

} // namespace verbulon::cli
