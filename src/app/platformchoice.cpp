/*
 * Picks the Qt platform plugin in two steps: the first function collects facts from the
 * environment, the second decides from those facts alone, so it gives the same answer for the same
 * values.
 */
#include "app/platformchoice.h"

#include <QtGlobal>
#include <xcb/xcb.h>

namespace verbulon {

namespace {

bool x11ServerAnswers()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // xcb_connect() gives an object even when it fails; its error code tells the result, and it
    // must be disconnected either way to be freed.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace

DisplayEnvironment currentDisplayEnvironment(const QByteArray &platformOption)
{
    const QByteArray chosen = platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption;
    // With a platform chosen, x11Answers is false because no server was asked, so it says nothing
    // about X11 then.
    return {chosen, qgetenv("WAYLAND_DISPLAY"), chosen.isEmpty() && x11ServerAnswers()};
}

PlatformChoice platformFor(const DisplayEnvironment &environment)
{
    if (!environment.qtPlatform.isEmpty())
        return {};
    if (environment.x11Answers)
        return {QByteArrayLiteral("xcb")};
    if (!environment.waylandDisplay.isEmpty())
        return {QByteArrayLiteral("wayland")};
    return {{}, true};
}

} // namespace verbulon
