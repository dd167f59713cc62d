#pragma once

#include <QString>

namespace verbulon::letterfold {

// A text's letters as the store writes them: diacritics dropped (É→E, Ç→C), Œ→OE, Æ→AE, then
// capitals, one character for one (ß stays ß). Anything else is left as it stands, so a sign, a
// digit or an emoji still reaches the search that must refuse or ignore it.
QString fold(const QString &text);

} // namespace verbulon::letterfold
