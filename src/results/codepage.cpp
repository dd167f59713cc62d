#include "results/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace verbulon::codepage {

namespace {
constexpr const char *name = "windows-1252";
}

QByteArray encode(QStringView text)
{
    QStringEncoder whole(name);
    QByteArray bytes = whole.encode(text);
    if (!whole.hasError())
        return bytes;

    // Some character has no byte: encode one character (one code point) at a time, so that each
    // one the code page lacks gives a single "?".
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringEncoder single(name);
        const QByteArray encoded = single.encode(text.mid(i, width));
        bytes += single.hasError() || encoded.size() != 1 ? QByteArray(1, '?') : encoded;
        i += width;
    }
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(name);
    return decoder.decode(bytes);
}

QString throughCodePage(QStringView text)
{
    return decode(encode(text));
}

} // namespace verbulon::codepage
