#include "cli/terminal.h"

#include "results/inparts.h"

#include <verbulon/config.h>

#include <QStringEncoder>
#include <QTextBoundaryFinder>
#include <QTextStream>
#include <cstdio>

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <vector>

namespace verbulon::terminal {

namespace {

bool isControl(QChar c)
{
    // Printable ASCII, nearly every character of a result line, needs no look-up.
    return (c.unicode() < 0x20 || c.unicode() >= 0x7f) && c.category() == QChar::Other_Control;
}

} // namespace

QString printable(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (isControl(c))
            safe += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            safe += c;
    }
    return safe;
}

namespace {

// The lines from first to last, as printableLines() writes them.
QByteArray printablePart(QList<QString>::const_iterator first, QList<QString>::const_iterator last)
{
    QStringEncoder utf8(QStringEncoder::Utf8);
    qsizetype characters = 0;
    for (auto it = first; it != last; ++it)
        characters += it->size() + 1;
    QByteArray bytes;
    // Room for the worst case, shrunk once at the end: one allocation for the whole part. A
    // control character (4 bytes as \xHH) is rare enough to take the slow way.
    bytes.resize(utf8.requiredSpace(characters));
    char *end = bytes.data();
    for (auto it = first; it != last; ++it) {
        const QString &line = *it;
        // Printable ASCII, nearly every line, is its own UTF-8: copied unit for unit.
        char *ascii = end;
        for (const QChar c : line) {
            if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
                break;
            *ascii++ = char(c.unicode());
        }
        if (ascii - end == line.size()) {
            end = ascii;
        } else if (std::any_of(line.begin(), line.end(), isControl)) {
            const qsizetype at = end - bytes.data();
            const QString safe = printable(line);
            bytes.resize(at + utf8.requiredSpace(safe.size()) + (bytes.size() - at));
            end = utf8.appendToBuffer(bytes.data() + at, safe);
        } else {
            end = utf8.appendToBuffer(end, line);
        }
        *end++ = '\n';
    }
    bytes.truncate(end - bytes.data());
    return bytes;
}

} // namespace

QByteArray printableLines(const QStringList &lines)
{
    // Tens of thousands of lines are encoded in parts at once, and the parts joined in order.
    const qsizetype parts = inparts::count(lines.size(), 16384);
    if (parts == 1)
        return printablePart(lines.cbegin(), lines.cend());
    const std::vector<QByteArray> encoded = inparts::map(parts, lines.size(), [&](qsizetype first, qsizetype last) {
        return printablePart(lines.cbegin() + first, lines.cbegin() + last);
    });
    qsizetype size = 0;
    for (const QByteArray &part : encoded)
        size += part.size();
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray &part : encoded)
        bytes += part;
    return bytes;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

QString excerpt(const QString &text, qsizetype characters)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype count = 0; count < characters && end < text.size(); ++count)
        end = graphemes.toNextBoundary();
    return end < text.size() ? text.left(end) + u'…' : text;
}

bool flushed(QTextStream &stream)
{
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

QString versionLine(const char *programName)
{
    return QStringLiteral("%1 %2\n").arg(QLatin1String(programName), QLatin1String(config::version));
}

void keepQtMessagesOff()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

} // namespace verbulon::terminal
