#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace verbulon {

// The frame the X11 window manager states for the window (_NET_FRAME_EXTENTS); none when it
// states nothing or the program does not run on X11.
std::optional<QMargins> statedFrameExtents(const QWindow &window);

} // namespace verbulon
