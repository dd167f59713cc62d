#pragma once

namespace verbulon {

// The desktop entry's name without ".desktop": Wayland's app_id, and what docks and task
// switchers match the window with to show its icon and name.
inline constexpr const char *desktopFileName = "fr.verbulon.verbulon";
// The class of the X11 window (WM_CLASS), which the desktop entry names in StartupWMClass.
inline constexpr const char *windowClass = "verbulon";

// Gives the application the names above, whatever name the program was started by.
void setDesktopIdentity();

} // namespace verbulon
