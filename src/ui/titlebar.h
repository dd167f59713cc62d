#pragma once

class QWidget;

namespace verbulon::ui {

// Under Wayland Qt draws the title bar of each window itself, and always with a button to
// maximise it, even for a window that keeps one size. Those windows carry a title bar of the
// program's own instead: the window's icon and title, and buttons to minimise and to close it;
// dragged, it moves the window. It is as high as Qt's, so a window's outer size is the same.

// Whether the program's windows of one size carry their own title bar: under Wayland, unless Qt
// was told to draw no title bar at all (QT_WAYLAND_DISABLE_WINDOWDECORATION).
bool ownTitleBars();

// Gives a window not yet shown its own title bar in place of Qt's, where ownTitleBars() holds.
// Controls under a layout move down by the bar's height. Controls placed by hand move into a
// client area below the bar, and a window fixed at its client size grows by the bar.
void giveOwnTitleBar(QWidget &window);

// The widget that holds the window's controls: the client area below its own title bar, or the
// window itself.
QWidget &clientArea(QWidget &window);

} // namespace verbulon::ui
