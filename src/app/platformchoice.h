#pragma once

#include <QByteArray>

namespace verbulon {

// What the environment says about the displays the window could use.
struct DisplayEnvironment
{
    QByteArray qtPlatform;     // the player's own choice: Qt's -platform option, else QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    bool x11Answers = false;   // the X server that DISPLAY names accepts a connection
};

// The environment of the program; the X server is asked only when the player chose no platform.
// platformOption: the value of Qt's -platform option on the command line, if any.
DisplayEnvironment currentDisplayEnvironment(const QByteArray &platformOption);

struct PlatformChoice
{
    QByteArray platform;    // for QT_QPA_PLATFORM; empty: the player's own choice stands
    bool noDisplay = false; // neither an X server nor a Wayland compositor to open the window on
};

// The window sets its outer size and its place, which X11 honours and Wayland does not: X11
// comes first (XWayland in a Wayland session), Wayland only when no X server answers.
PlatformChoice platformFor(const DisplayEnvironment &environment);

} // namespace verbulon
