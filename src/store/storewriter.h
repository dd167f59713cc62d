#pragma once

#include "store/wordlist.h"

#include <QByteArray>
#include <QString>

namespace verbulon {

struct BuildProgress;

// Writes the words as a new word store: tables tab2 … tab15, columns mots and fc, in word order.
// The store is written beside the target under a temporary name and renamed at the end, so a
// failed or cancelled build leaves the previous file as it was. The progress, when given, counts
// the words written and may cancel the build. Returns an empty text, or the French reason.
QString writeStore(const wordlist::Words &words, const QString &path, const QByteArray &password,
                   BuildProgress *progress = nullptr);

// Reads a store back as "WORD<TAB>fc" lines, sorted by word, or sets the reason. Control
// characters in a column come out as \xHH.
QStringList dumpStore(const QString &path, const QByteArray &password, QString *error);

} // namespace verbulon
