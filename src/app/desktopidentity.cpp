#include "app/desktopidentity.h"

#include <QGuiApplication>

namespace verbulon {

void setDesktopIdentity()
{
    // Qt's X11 platform takes the window class from the application's name.
    QCoreApplication::setApplicationName(QLatin1String(windowClass));
    QGuiApplication::setDesktopFileName(QLatin1String(desktopFileName));
}

} // namespace verbulon
