#pragma once

#include "results/printlayout.h"

#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace verbulon::ui {

// The page callback of a print job: draws one page and tells whether another one follows.
using PageCallback = std::function<bool(QPainter &)>;

// Places the origin at the top-left corner of the printable area: the device's page margins
// are brought down to the least the device allows (none on a PDF, the printer's own margins
// on a printer).
void usePrintableArea(QPagedPaintDevice &device);

// Produces the pages of one job on the painter's device: a page, then another while the
// callback asks for one. False when the device refuses a new page.
bool producePages(QPainter &painter, QPagedPaintDevice &device, const PageCallback &printPage);

// Draws the rows of a page, in "Courier New" 12 (or its stand-in), black, each at x = 0 and its
// y in hundredths of an inch, as the top-left corner of the text.
void drawRows(QPainter &painter, const QList<printlayout::PrintedRow> &rows);

// The page callback for a list: draws page pagesPrinted + 1 of lines and raises pagesPrinted.
bool printListPage(QPainter &painter, const QStringList &lines, qint16 &pagesPrinted);

} // namespace verbulon::ui
