#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace verbulon::printlayout {

// A printed page holds four columns of 60 rows; the lines run down column 1, then column 2, …
inline constexpr int rowsPerPage = 60;
inline constexpr int columns = 4;
inline constexpr int linesPerPage = rowsPerPage * columns;
// A cell is padded to this many characters; a longer line is not cut.
inline constexpr int cellWidth = 16;
// Row k is drawn at y = rowStep × k hundredths of an inch, x = 0.
inline constexpr int rowStep = 18;
inline constexpr double pointSize = 12;

// The messages of printing.
inline const QString emptyListMessage = QStringLiteral("     La liste est vide !      ");
inline const QString emptyListTitle = QStringLiteral("Imprimer");
inline const QString question =
    QStringLiteral("Veuillez vous assurer que votre imprimante est prête SVP \r\n Lancer l'impression ?");

// The pages needed for a list of lineCount lines (0 for an empty list).
int pageCount(int lineCount);
// "Impression de  2 page(s)": the page count comes with a blank of its own.
QString questionTitle(int pages);

struct PrintedRow
{
    int y = 0; // hundredths of an inch from the top of the printable area
    QString text;

    bool operator==(const PrintedRow &other) const = default;
};

struct PageContent
{
    QList<PrintedRow> rows;
    bool morePages = false;
};

// What page `page` (from 1) of the list shows: its rows, each "   " then the cells in capitals,
// " | " between two cells and " |" after the last, and whether another page follows. A page
// past the last one is empty.
PageContent pageContent(const QStringList &lines, int page);

} // namespace verbulon::printlayout
