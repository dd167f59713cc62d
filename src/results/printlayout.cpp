/*
 * Turns a list into page content by arithmetic alone: pageCount() bounds the page asked for,
 * pageContent() picks the lines of each row across the columns, and cell() shapes them. No state
 * is kept, so pages can be asked for in any order.
 */
#include "results/printlayout.h"

#include <QLocale>

namespace verbulon::printlayout {

namespace {

QString cell(const QString &line)
{
    // Accented letters take their capital forms (é prints É).
    const QString capitals = QLocale(QLocale::French, QLocale::France).toUpper(line);
    // Padded after the capitals are made, since these can be longer: ß becomes SS.
    return capitals.leftJustified(cellWidth, u' ');
}

} // namespace

int pageCount(int lineCount)
{
    // 240 lines fill 1 page, 241 need 2.
    return lineCount <= 0 ? 0 : (lineCount - 1) / linesPerPage + 1;
}

QString questionTitle(int pages)
{
    return QStringLiteral("Impression de ") + u' ' + QString::number(pages) + QStringLiteral(" page(s)");
}

PageContent pageContent(const QStringList &lines, int page)
{
    const int lineCount = int(lines.size());
    const int pages = pageCount(lineCount);
    PageContent content;
    if (page < 1 || page > pages)
        return content;

    const int base = (page - 1) * linesPerPage;
    for (int row = 1; row <= rowsPerPage; ++row) {
        QStringList cells;
        for (int column = 1; column <= columns; ++column) {
            // Page 2, row 3, column 2 shows index 240 + 60 + 2 = 302.
            const int index = base + rowsPerPage * (column - 1) + (row - 1);
            if (index < lineCount)
                cells << cell(lines.at(index));
        }
        // Rows fill from the top: the first row without a cell ends the page.
        if (cells.isEmpty())
            break;
        content.rows.append(
            {rowStep * row, QStringLiteral("   ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |")});
    }
    content.morePages = page < pages;
    return content;
}

} // namespace verbulon::printlayout
