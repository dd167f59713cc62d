#pragma once

#include <QMargins>
#include <QSize>

namespace verbulon {

// The window's sizes are outer sizes, frame and title bar included; the desktop draws the frame
// around the client area. The client area that gives the outer size with the frame as the window
// system reports it (none on a bare X server or offscreen), at least one pixel each way.
QSize clientSizeFor(QSize outer, QMargins frame);

} // namespace verbulon
