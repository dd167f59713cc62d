/*
 * Reads a file's metadata and then its first bytes into one comparable value, or gives none when
 * it is not a regular file that opens for reading.
 */
#include "store/fileidentity.h"

#include <QFile>

#include <sys/stat.h>

namespace verbulon {

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    FileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + qint64(status.st_mtim.tv_nsec);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file shorter than 16 bytes leaves the rest of head at zero and still gets an identity.
    file.read(identity.head.data(), qint64(identity.head.size()));
    return identity;
}

} // namespace verbulon
