#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace verbulon::codepage {

// The 8-bit code page of a French desktop, Windows-1252: the exported files are written in it,
// and the letter boxes take typed characters through it. Every character it cannot hold becomes
// "?"; one character of the text gives one byte.
QByteArray encode(QStringView text);
QString decode(const QByteArray &bytes);

// The text as it comes back from the code page: "é" stays, "œ" stays (0x9C), "ę" or an emoji
// becomes "?".
QString throughCodePage(QStringView text);

} // namespace verbulon::codepage
