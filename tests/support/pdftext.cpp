/*
 * Runs pdftotext on a file and parses the words and their positions from its output. pdfRows()
 * then regroups those words into lines of text by their coordinates. A missing program stops the
 * tests, whereas a failed or overlong run gives an empty list.
 */
#include "pdftext.h"

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>

QList<QList<PdfWord>> pdfWords(const QString &path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        qFatal("pdftotext is missing: install poppler-utils");
    QProcess process;
    process.start(program, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};

    QList<QList<PdfWord>> pages;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.append(QList<PdfWord>());
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            // The position is taken first, because readElementText() moves the reader on to the
            // closing tag.
            const QXmlStreamAttributes attributes = xml.attributes();
            const double x = attributes.value(QLatin1String("xMin")).toDouble();
            const double y = attributes.value(QLatin1String("yMin")).toDouble();
            pages.last().append({x, y, xml.readElementText()});
        }
    }
    return pages;
}

QList<QStringList> pdfRows(const QString &path)
{
    QList<QStringList> pages;
    for (const QList<PdfWord> &words : pdfWords(path)) {
        // Tops in hundredths of a point: the words of one row share theirs.
        QMap<long, QMap<double, QString>> rows;
        // Rounding absorbs tiny differences: tops of 72.001 and 72.004 both give 7200 and share a
        // row, while 72.006 gives 7201 and starts another.
        for (const PdfWord &word : words)
            rows[std::lround(word.yMin * 100)].insert(word.xMin, word.text);
        QStringList lines;
        // QMap iterates by ascending key, which puts rows from top to bottom and words from left
        // to right without a sort.
        for (const QMap<double, QString> &row : std::as_const(rows))
            lines << QStringList(row.values()).join(u' ');
        pages << lines;
    }
    return pages;
}
