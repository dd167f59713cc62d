#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;
class QWindow;

namespace verbulon {

// The window's sizes are outer sizes, frame and title bar included; the desktop draws the frame
// around the client area. The client area that gives the outer size with the frame as the window
// system reports it (none on a bare X server or offscreen), at least one pixel each way.
QSize clientSizeFor(QSize outer, QMargins frame);

// The frame to count around the client area. An X11 window manager states its frame in
// _NET_FRAME_EXTENTS; when it does not, Qt measures the window the manager put around the
// client. That measure holds for a plain frame (twm's), but a frame with an alpha channel may
// also hold an invisible shadow (weston's, for XWayland windows): no frame is assumed then rather
// than a shadow counted as frame. Elsewhere (Wayland, offscreen) Qt's own measure holds.
QMargins frameToCount(QMargins measured, bool x11, std::optional<QMargins> stated, bool mayHoldShadow);

// The frame of a window on screen by the rule above.
QMargins frameOf(const QWindow &window);

// Where a window whose outer rectangle is `outer` goes so that it lies on the screen's free area:
// moved left and up as little as needed, never past the area's left or top edge (a window larger
// than the area keeps its top-left corner in it).
QPoint placeWithin(QRect outer, QRect available);

// Holds a top-level window at the client size. It is fixed at that size, except under Wayland:
// a compositor may maximise even a fixed window (weston does, from Qt's own title bar) and ends
// the program when its surface keeps its size. There the size is only the window's minimum, so
// that it can follow the compositor for a moment; the window then restores itself to it.
void holdClientSize(QWidget &window, QSize client);

// Whether the window shows at a size the compositor imposed (maximised, full screen), which it
// gives up at once for the size it holds.
bool isImposedState(Qt::WindowStates states);

} // namespace verbulon
