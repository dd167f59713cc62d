/*
 * Tries one way after another of opening a web address, each only when the one before reports
 * failure.
 */
#include "links/weblink.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace verbulon::links {

WebOpeners systemOpeners()
{
    return {[](const QUrl &url) { return QDesktopServices::openUrl(url); },
            [](const QString &program, const QStringList &arguments) {
                return QProcess::startDetached(program, arguments);
            }};
}

void LancerPageWeb3(const QString &lien, const WebOpeners &openers)
{
    if (openers.desktop(QUrl(lien, QUrl::TolerantMode)))
        return;
    // The programs get lien as given, not the parsed URL, as a single argument.
    if (openers.start(fallbackBrowser, {lien}))
        return;
    openers.start(desktopOpenCommand, {lien});
}

} // namespace verbulon::links
