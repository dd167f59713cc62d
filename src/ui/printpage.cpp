/*
 * Turns a list of lines into painted pages on a printer or a PDF alike. producePages() drives the
 * job and knows nothing of the content; printListPage() is a callback for it, which gets one
 * page's rows from printlayout and has drawRows() paint them. The page count lives with the caller
 * and carries the position from one page to the next.
 */
#include "ui/printpage.h"

#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace verbulon::ui {

void usePrintableArea(QPagedPaintDevice &device)
{
    QPageLayout layout = device.pageLayout();
    layout.setMargins(layout.minimumMargins());
    device.setPageLayout(layout);
}

bool producePages(QPainter &painter, QPagedPaintDevice &device, const PageCallback &printPage)
{
    while (printPage(painter))
        if (!device.newPage())
            return false;
    return true;
}

void drawRows(QPainter &painter, const QList<printlayout::PrintedRow> &rows)
{
    const QPaintDevice *device = painter.device();
    // The painter works in device pixels; the text keeps its size in points whatever the
    // device's resolution.
    const qreal pixelsPerUnit = device->logicalDpiY() / 100.0;
    const QFont font = designFont(CourierNew, printlayout::pointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText() places the baseline, so the ascent is added to make y the top of the text. At
    // 1200 dpi a row at y = 50 starts 600 pixels down.
    const qreal ascent = QFontMetricsF(font, device).ascent();
    for (const printlayout::PrintedRow &row : rows)
        painter.drawText(QPointF(0, row.y * pixelsPerUnit + ascent), row.text);
}

bool printListPage(QPainter &painter, const QStringList &lines, qint16 &pagesPrinted)
{
    const printlayout::PageContent content = printlayout::pageContent(lines, pagesPrinted + 1);
    drawRows(painter, content.rows);
    ++pagesPrinted;
    return content.morePages;
}

} // namespace verbulon::ui
