/*
 * Sends result lines to a text file or a PDF for the command line, and turns the outcome into an
 * exit status with its text on err. exportLines calls the exporter directly, while printing goes
 * through a library that PdfModule's constructor loads at run time, so the program starts without
 * it. printsPdf reads the raw arguments because its answer settles which application object is
 * made.
 */
#include "cli/clifiles.h"

#include "cli/terminal.h"
#include "results/export.h"

#include <verbulon/config.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    // A shortened export still counts as success: the notice is all that tells it apart.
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

PdfModule::PdfModule()
{
    // Looked for beside the program (the build), then where it is installed; the program's folder
    // is read from the system, since no application object exists yet.
    const QString programDirectory = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QDir program(programDirectory);
    for (const QString &folder : {QString(), QString::fromLatin1(config::pdfModuleFolder)}) {
        m_library.setFileName(QDir::cleanPath(program.absoluteFilePath(folder)) + u'/' +
                              QString::fromLatin1(pdfmodule::fileName));
        // When neither folder has a loadable module, m_library keeps the second path, the one
        // printLines quotes in its message.
        if (m_library.load())
            break;
    }
    m_makeApplication =
        reinterpret_cast<pdfmodule::MakeApplication>(m_library.resolve(pdfmodule::makeApplicationSymbol));
    m_printLines = reinterpret_cast<pdfmodule::PrintLines>(m_library.resolve(pdfmodule::printLinesSymbol));
}

std::unique_ptr<QCoreApplication> PdfModule::makeApplication(int &argc, char **argv) const
{
    return std::unique_ptr<QCoreApplication>(m_makeApplication ? m_makeApplication(argc, argv)
                                                               : new QCoreApplication(argc, argv));
}

int PdfModule::printLines(const QString &path, const QStringList &lines, QTextStream &err) const
{
    // Both symbols are required: without m_makeApplication the program runs on a plain
    // QCoreApplication, which cannot serve the printing.
    if (m_makeApplication && m_printLines)
        return m_printLines(path, lines, err);
    err << QStringLiteral("L'impression en PDF n'est pas installée : le module « %1 » est introuvable ou illisible.")
               .arg(terminal::printable(m_library.fileName()))
        << '\n';
    return writeFailed;
}

} // namespace verbulon::cli
