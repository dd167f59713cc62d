#pragma once

#include <QString>

namespace verbulon::ui {

// Under Wayland Qt draws each window's title bar itself: the title in the middle, the window's
// icon at the left and three buttons at the right, and a title that does not fit is cut
// ("Imprime…"). The width a window needs to show its title whole there.
int titleBarWidth(const QString &title);

// From now on, every dialog and message box that opens is at least as wide as its title bar
// needs. Only where Qt draws the title bar (Wayland); elsewhere the desktop draws it.
void keepDialogTitlesWhole();

} // namespace verbulon::ui
