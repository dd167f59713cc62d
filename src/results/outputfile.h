#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace verbulon {

// A file that is written whole or not at all: the bytes go to a temporary file beside the
// target, which replaces the target only when commit() succeeds. On any failure the temporary
// file is removed and an existing target stays as it was. A symbolic link is followed: the file
// it names is replaced, the link stays.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);

    // True when the path names something that exists and is not a regular file (a named pipe,
    // a device): such a target is not opened at all, since opening a pipe without a reader
    // waits for one, and replacing a device would put a plain file in its place.
    static bool isSpecialFile(const QString &path);

    // False, with nothing written, for a special file too.
    bool open();
    QIODevice &device();
    // Ends the writing; false when any step failed.
    bool commit();

private:
    QString m_path;
    QSaveFile m_save;
};

} // namespace verbulon
