#pragma once

#include "store/listencoding.h"
#include "store/wordlist.h"

#include <QString>

namespace verbulon {

struct BuildProgress;

// The player's own word list turned into a store, as the window does it: the list file read and
// judged, then the words written by writeStore() under the name this gives.
namespace listimport {

// Below this many words a list is probably a mistake: the window asks before it uses one.
inline constexpr int fewWords = 1000;

// The folder of the stores built from the player's lists: verbulon/ in the user's data folder
// ($XDG_DATA_HOME, ~/.local/share by default).
QString ownListsDirectory();

// The store built from the list at listPath, in that folder: "ods8.txt" gives "liste-ods8.db".
// Its name never meets the shipped store's, even where both lie in one folder.
QString storePathFor(const QString &directory, const QString &listPath);

struct ReadOutcome
{
    wordlist::ReadResult list;
    wordlist::Encoding encoding = wordlist::Encoding::Utf8;
    QString refusal; // why the list cannot make a store, in French; empty when it can
};

// Reads the list file in the encoding it is in (see wordlist::decode). Refused: a file that
// cannot be read, an empty one, a binary one, one too large for a word list, one that keeps no
// word, and a reading the player cancelled. Malformed lines are dropped and named in the
// result's errors, as the words that are no word of the store are counted as dropped.
ReadOutcome readListFile(const QString &path, BuildProgress &progress);

// The summary of what a list gave, for the player: the words kept, the lines dropped and why
// (the first malformed ones by their number).
QString summary(const wordlist::ReadResult &list);

inline const QString cancelledMessage = QStringLiteral("Construction de la base annulée.");

} // namespace listimport

} // namespace verbulon
