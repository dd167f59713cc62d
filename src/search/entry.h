#pragma once

#include <QString>

namespace verbulon {

class SearchSurface;

// The entry with every apostrophe turned into a blank, so that no player text can close the
// quoted texts of a statement.
QString withoutApostrophes(const QString &text);
// The text without the blanks at both ends (other characters are kept).
QString trimBlanks(const QString &text);

// The number of characters of the text as the player sees them: an accented letter or an emoji
// is one, whatever its UTF-16 length. Entry limits and each search's minimum count these.
qsizetype entryLength(const QString &text);

// Tidies the entry box as every search does first: apostrophes to blanks, then outer blanks
// removed, each change written back. Returns the tidied text.
QString tidyEntry(SearchSurface &surface);

} // namespace verbulon
