#include "cli/terminal.h"

#include <QTextBoundaryFinder>
#include <QTextStream>
#include <cstdio>

namespace verbulon::terminal {

QString printable(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            safe += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            safe += c;
    }
    return safe;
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

void keepQtMessagesOff()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

} // namespace verbulon::terminal
