#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextStream;

namespace verbulon::terminal {

// The text with every control character (new line, escape, …) written as \xHH, so that
// player text, list lines and file names cannot move the cursor, clear or recolour the
// terminal, nor break the one-line-per-result output.
QString printable(const QString &text);

// The lines as printable() writes them, each followed by a new line, in UTF-8: the whole output
// of a search, written at once.
QByteArray printableLines(const QStringList &lines);

// Writes all the bytes to the file descriptor. False when some did not get there.
bool writeAll(int fd, const QByteArray &bytes);

// The first characters of the text as the player sees them, with "…" when some were left off.
QString excerpt(const QString &text, qsizetype characters);

// Sends what the stream holds to its destination. False when some of it did not get there
// (a full disk, a closed pipe, a device that refuses writes).
bool flushed(QTextStream &stream);

// From now on Qt's own diagnostics (in English, for developers: a missing XDG_RUNTIME_DIR, a
// font set-up) are not written: standard error carries the program's French lines only. A fatal
// one is still told before the program ends.
void keepQtMessagesOff();

// Told on standard error when standard output could not be written in full.
inline const QString outputFailed = QStringLiteral("la sortie standard n'a pas pu être écrite en entier "
                                                   "(disque plein ou sortie fermée) : le résultat est incomplet");

} // namespace verbulon::terminal
