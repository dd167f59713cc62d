#pragma once

#include <QByteArray>

namespace verbulon {

// What the environment says about the displays the window could use.
struct DisplayEnvironment
{
    QByteArray qtPlatform;     // QT_QPA_PLATFORM: the player's own choice
    QByteArray x11Display;     // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
};

DisplayEnvironment currentDisplayEnvironment();

// The Qt platform to ask for, as a QT_QPA_PLATFORM value (Qt tries its names in turn); empty to
// leave the choice to the player or to Qt. The window sets its outer size and its place, which
// X11 honours and Wayland does not: X11 comes first (XWayland in a Wayland session), Wayland
// only when no X server answers.
QByteArray platformFor(const DisplayEnvironment &environment);

} // namespace verbulon
