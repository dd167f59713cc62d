#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

// Result lists and files for the tests of printing and export.

// prefix + 0, prefix + 1, …, the numbers written with at least `digits` digits.
QStringList numberedLines(const QString &prefix, int count, int digits = 0);

// A word list of `count` distinct words of letters A to Z, one a line: AAAA, BAAA, … (four letters
// up to 456 976 words). Long enough, by the hundred thousand, for a build to last a while.
QByteArray generatedWordList(int count);

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray fileBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);

// Everything a folder holds, hidden and special entries included.
QStringList folderEntries(const QString &folder);

// A disk that fills up: from now on this process (and the programs it starts) cannot make a
// file longer than `bytes`, even as root; the write that would fails instead of killing the
// process. Gives the limit in force before.
rlim_t limitFileSize(rlim_t bytes);
