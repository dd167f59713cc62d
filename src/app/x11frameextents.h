#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace verbulon {

// The frame the X11 window manager states for the window (_NET_FRAME_EXTENTS); none when it
// states nothing, when it is Weston's (whose stated frame holds its shadow), or the program does
// not run on X11.
std::optional<QMargins> statedFrameExtents(const QWindow &window);

// Whether the window the X11 window manager put around the window (its frame) has an alpha
// channel: a manager that composites draws shadows there, outside its frame proper.
bool frameMayHoldShadow(const QWindow &window);

} // namespace verbulon
