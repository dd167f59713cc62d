#pragma once

#include "ui/printpage.h"

#include <QString>

namespace verbulon::printer {

inline const QString noPrinterMessage =
    QStringLiteral("Aucune imprimante n'est installée : la liste ne peut pas être imprimée.");
inline const QString noPrinterTitle = QStringLiteral("Imprimer");
// Asked before anything else when nothing can print.
inline const QString noPrinterOffer =
    noPrinterMessage + QStringLiteral("\r\nEnregistrer les mêmes pages dans un fichier PDF ?");
inline const QString failedMessage =
    QStringLiteral("L'impression a échoué : l'imprimante par défaut n'a pas accepté le document.");

// True when a job can start: the system has a default printer (or the tests' PDF stands for one).
bool available();

// Runs one job on the system's default printer with its default page settings, without a
// dialog, the page callback drawing every page; returns when every page is produced. The
// result is empty on success, else the message that tells why nothing was printed.
QString printOnDefaultPrinter(const QString &jobName, const ui::PageCallback &printPage);

// Tests: the jobs go to this PDF file instead of the default printer ("" gives the printer back).
void setPdfOutput(const QString &path);

} // namespace verbulon::printer
