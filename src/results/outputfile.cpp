#include "results/outputfile.h"

#include <QFileInfo>

namespace verbulon {

OutputFile::OutputFile(const QString &path) : m_path(path), m_save(path) {}

bool OutputFile::isSpecialFile(const QString &path)
{
    const QFileInfo target(path);
    return target.exists() && !target.isFile() && !target.isDir();
}

bool OutputFile::open()
{
    if (isSpecialFile(m_path))
        return false;
    return m_save.open(QIODevice::WriteOnly);
}

QIODevice &OutputFile::device()
{
    return m_save;
}

bool OutputFile::commit()
{
    // QSaveFile::commit() renames the file even when its last bytes could not leave the buffer
    // (a full disk): the flush is checked here, and a failed one discards the file.
    if (!m_save.flush() || m_save.error() != QFileDevice::NoError) {
        m_save.cancelWriting();
        m_save.commit();
        return false;
    }
    return m_save.commit();
}

} // namespace verbulon
