#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace verbulon {

// A file that is written whole or not at all: the bytes go to a temporary file beside the
// target, which replaces the target only when commit() succeeds. On any failure the temporary
// file is removed and an existing target stays as it was.
// A target that exists but is not a regular file (/dev/null, a named pipe) is written to
// directly: renaming over it would replace the device with a plain file.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);

    bool open();
    QIODevice &device();
    // Ends the writing; false when any step failed.
    bool commit();
    QString errorString() const;

private:
    bool m_direct;
    QSaveFile m_save;
    QFile m_file;
};

} // namespace verbulon
