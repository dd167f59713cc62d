#include "results/outputfile.h"

#include <QFileInfo>

namespace verbulon {

OutputFile::OutputFile(const QString &path)
    : m_direct([&] {
          const QFileInfo target(path);
          return target.exists() && !target.isFile() && !target.isDir();
      }()),
      m_save(path), m_file(path)
{}

bool OutputFile::open()
{
    if (m_direct)
        return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return m_save.open(QIODevice::WriteOnly);
}

QIODevice &OutputFile::device()
{
    if (m_direct)
        return m_file;
    return m_save;
}

bool OutputFile::commit()
{
    if (!m_direct) {
        // QSaveFile::commit() renames the file even when its last bytes could not leave the
        // buffer (a full disk): the flush is checked here, and a failed one discards the file.
        if (!m_save.flush() || m_save.error() != QFileDevice::NoError) {
            m_save.cancelWriting();
            m_save.commit();
            return false;
        }
        return m_save.commit();
    }
    // The last bytes leave the buffer here; a full device refuses them now.
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}

QString OutputFile::errorString() const
{
    return m_direct ? m_file.errorString() : m_save.errorString();
}

} // namespace verbulon
