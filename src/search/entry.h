#pragma once

#include <QString>

namespace verbulon {

class SearchSurface;

// The entry with every apostrophe turned into a blank, so that no player text can close the
// quoted texts of a statement.
QString withoutApostrophes(const QString &text);
// The text without the blanks at both ends (other characters are kept).
QString trimBlanks(const QString &text);

// The number of characters of the text as the store spells it: an accented letter or an emoji
// is one, whatever its UTF-16 length, while Œ and Æ are two (OE, AE). Entry limits, each search's
// minimum and the table it reads count these.
qsizetype entryLength(const QString &text);

// The text as the store spells its words (accents dropped, Œ→OE, Æ→AE, capitals) when that
// changes more than its letter case; otherwise the text as it stands, whose case the store ignores.
QString storeSpelling(const QString &text);

// The most characters the entry box holds, counted by entryLength.
inline constexpr qsizetype longestEntry = 15;

// An entry text cut to longestEntry characters, and where the cursor stands in it afterwards.
struct LimitedEntry
{
    QString text;
    qsizetype cursor = 0;

    bool operator==(const LimitedEntry &other) const = default;
};
// The characters beyond the limit are dropped just before the cursor, that is from what was
// typed or pasted last, as a box with a length limit does; what the cursor cannot account for
// goes from the end. A text within the limit comes back as it is.
LimitedEntry limitEntry(const QString &text, qsizetype cursor);

// Tidies the entry box as every search does first: apostrophes to blanks, outer blanks removed,
// then the store's spelling, each change written back. Rewriting the entry refills the letter
// count; the count the player had is put back, so it changes only when it no longer fits.
// Returns the tidied text.
QString tidyEntry(SearchSurface &surface);

} // namespace verbulon
