/*
 * Paints one job through the page callback, either on the default printer or into a PDF file while
 * pdfOutput holds a path. Only the set-up of the device differs; naming, painting and error
 * handling are shared.
 */
#include "app/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace verbulon::printer {

namespace {
QString pdfOutput;
}

bool available()
{
    return !pdfOutput.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

QString printOnDefaultPrinter(const QString &jobName, const ui::PageCallback &printPage)
{
    std::unique_ptr<QPrinter> device;
    if (pdfOutput.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        // Tested here as well as in available(), since the default printer can go away between the
        // two calls.
        if (defaultPrinter.isNull())
            return noPrinterMessage;
        device = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    } else {
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdfOutput);
    }
    device->setDocName(jobName);
    ui::usePrintableArea(*device);

    // Declared after the device so that every return destroys the painter first; a painter must
    // not outlive what it paints on.
    QPainter painter;
    if (!painter.begin(device.get()))
        return failedMessage;
    if (!ui::producePages(painter, *device, printPage)) {
        // Nothing of a job the printer refused midway is sent.
        device->abort();
        painter.end();
        return failedMessage;
    }
    // Closing the job can still fail, so the result of end() and the printer's state both count.
    if (!painter.end() || device->printerState() == QPrinter::Error)
        return failedMessage;
    return {};
}

void setPdfOutput(const QString &path)
{
    pdfOutput = path;
}

} // namespace verbulon::printer
