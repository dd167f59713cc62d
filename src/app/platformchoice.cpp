#include "app/platformchoice.h"

#include <QtGlobal>

namespace verbulon {

DisplayEnvironment currentDisplayEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

QByteArray platformFor(const DisplayEnvironment &environment)
{
    if (!environment.qtPlatform.isEmpty())
        return {};
    // Qt's X11 platform gives way to the next name when it cannot reach the X server.
    if (!environment.x11Display.isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    if (!environment.waylandDisplay.isEmpty())
        return QByteArrayLiteral("wayland");
    return {};
}

} // namespace verbulon
