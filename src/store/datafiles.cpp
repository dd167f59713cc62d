/*
 * Resolves a data file by trying two folders derived from the program's own, and packs the store's
 * path with what opening it needs.
 */
#include "store/datafiles.h"

#include <QDir>
#include <QFileInfo>

namespace verbulon {

namespace {
// From bin/ to share/verbulon/ of the same prefix.
const QString installedDataFolder = QStringLiteral("../share/verbulon");
} // namespace

QStringList dataDirectories(const QString &programDirectory)
{
    const QDir program(programDirectory);
    // For /opt/v/bin this gives /opt/v/bin and /opt/v/share/verbulon; cleanPath folds the ".." in
    // the text alone.
    return {QDir::cleanPath(program.absolutePath()), QDir::cleanPath(program.absoluteFilePath(installedDataFolder))};
}

QString findDataFile(const QString &programDirectory, const QString &fileName)
{
    const QStringList directories = dataDirectories(programDirectory);
    for (const QString &directory : directories) {
        const QString path = QDir(directory).filePath(fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    return QDir(directories.first()).filePath(fileName);
}

StoreLocation locateStore(const QString &programDirectory, const QString &fileName, const QByteArray &password)
{
    const QFileInfo found(findDataFile(programDirectory, fileName));
    StoreLocation location{found.absolutePath(), found.fileName(), password, {}, {}};
    // findDataFile returns a path even when it found nothing, so existence is tested again here; a
    // filled list makes BaseMots::open name the folders.
    if (!found.exists())
        location.searchedDirectories = dataDirectories(programDirectory);
    return location;
}

} // namespace verbulon
