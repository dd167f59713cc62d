#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QUrl;

namespace verbulon::links {

// The ways LancerPageWeb3 has of opening a web address, each telling whether it got started.
struct WebOpeners
{
    // The desktop's opener for web addresses.
    std::function<bool(const QUrl &)> desktop;
    // Starts a program by name with the given arguments, without waiting for it.
    std::function<bool(const QString &program, const QStringList &arguments)> start;
};

// The desktop's opener (QDesktopServices) and QProcess::startDetached.
WebOpeners systemOpeners();

inline constexpr QLatin1String fallbackBrowser{"chrome"};
inline constexpr QLatin1String desktopOpenCommand{"xdg-open"};

// Opens the web address lien: with the desktop's opener; when that fails, with the program
// "chrome"; when that fails too, with xdg-open started directly, whose outcome is not looked at.
// Never fails towards its caller and shows nothing.
void LancerPageWeb3(const QString &lien, const WebOpeners &openers = systemOpeners());

} // namespace verbulon::links
