/*
 * Encodes the whole export in memory, then passes it to an OutputFile in a single write, so the
 * target is replaced only once every byte was accepted.
 */
#include "results/export.h"

#include "results/codepage.h"
#include "results/outputfile.h"

#include <algorithm>

namespace verbulon::exporter {

QByteArray fileContent(const QStringList &lines)
{
    QByteArray bytes;
    const qsizetype count = std::min<qsizetype>(lines.size(), maxLines);
    for (qsizetype i = 0; i < count; ++i)
        bytes += codepage::encode(lines.at(i)) + "\r\n";
    return bytes;
}

Outcome writeFile(const QString &path, const QStringList &lines)
{
    if (OutputFile::isSpecialFile(path))
        return Outcome::SpecialFile;
    OutputFile file(path);
    if (!file.open())
        return Outcome::Failed;
    const QByteArray bytes = fileContent(lines);
    // Returning before commit() lets the QSaveFile inside discard its temporary file on
    // destruction.
    if (file.device().write(bytes) != bytes.size() || !file.commit())
        return Outcome::Failed;
    // 500 lines give Written, 501 give FirstLinesWritten.
    return lines.size() > maxLines ? Outcome::FirstLinesWritten : Outcome::Written;
}

} // namespace verbulon::exporter
