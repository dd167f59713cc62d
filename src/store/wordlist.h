#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class QIODevice;

namespace verbulon {
struct BuildProgress;
}

namespace verbulon::wordlist {

// The word as the store holds it: no diacritics, Œ→OE, Æ→AE, capitals, an apostrophe between
// two letters removed. None when it is then anything but 2 to 15 letters A to Z.
std::optional<QString> normalise(const QString &form);

// Words by their normalised form; true when every form behind the word is a conjugated verb form.
using Words = std::map<QString, bool>;

struct ReadResult
{
    Words words;
    int dropped = 0; // entries that are no word of 2 to 15 letters once normalised
    // Malformed lines, each naming its line number and quoting its start; reading stops at the
    // first line that is not UTF-8.
    QStringList errors;
};

// Reads "WORD<TAB>fc" lines (fc 0 or 1) or plain words, one per line, in UTF-8.
ReadResult read(QIODevice &input);

// Reads the lines of a whole decoded list as read(QIODevice &) does. The progress counts the
// lines; a cancel stops the reading, and the result then holds what was read so far.
ReadResult read(QStringView text, BuildProgress &progress);

} // namespace verbulon::wordlist
