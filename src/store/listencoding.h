#pragma once

#include <QByteArray>
#include <QString>

namespace verbulon::wordlist {

enum class Encoding
{
    Utf8,
    Windows1252,
};

// The text of a whole list: valid UTF-8 is UTF-8 (a byte-order mark dropped), anything else is
// read as Windows-1252, the code page of lists written on a French Windows desktop.
QString decode(const QByteArray &bytes, Encoding *used = nullptr);

// Whether the bytes are no text at all: they hold a NUL byte or a control character that no
// text file holds.
bool isBinary(const QByteArray &bytes);

} // namespace verbulon::wordlist
