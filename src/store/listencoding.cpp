#include "store/listencoding.h"

#include "results/codepage.h"

#include <QStringDecoder>

#include <algorithm>

namespace verbulon::wordlist {

namespace {

// Control characters that a text file may hold: tab, line ends, form feed, and the end-of-file
// mark of old DOS editors.
bool isTextControl(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

} // namespace

QString decode(const QByteArray &bytes, Encoding *used)
{
    // Stateless: a sequence cut short at the very end is an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    const Encoding encoding = utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
    if (used)
        *used = encoding;
    return encoding == Encoding::Utf8 ? text : codepage::decode(bytes);
}

bool isBinary(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20 && !isTextControl(c); });
}

} // namespace verbulon::wordlist
