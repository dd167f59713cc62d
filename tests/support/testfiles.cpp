/*
 * Helpers that generate lists, read and write whole files, and cap the size of files.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <csignal>

QStringList numberedLines(const QString &prefix, int count, int digits)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << prefix + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0'));
    return lines;
}

QByteArray generatedWordList(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        QByteArray word;
        // Writes i in base 26, lowest digit first, padded with A to four letters: 27 gives B, B,
        // A, A.
        for (int n = i; word.size() < 4 || n > 0; n /= 26)
            word += char('A' + n % 26);
        list += word + '\n';
    }
    return list;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

rlim_t limitFileSize(rlim_t bytes)
{
    // Going over the limit raises this signal, which kills the process by default. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t before = limit.rlim_cur;
    // Only the soft limit changes, so the value returned can be put back later by another call.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}
