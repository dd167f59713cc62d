#pragma once

#include <QFont>
#include <QGuiApplication>

namespace verbulon::ui {

// Whether the program runs on Qt's Wayland platform.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

// Whether Qt draws each window's title bar itself: under Wayland, unless it was told to draw none
// (QT_WAYLAND_DISABLE_WINDOWDECORATION).
inline bool qtDrawsTitleBars()
{
    return onWayland() && qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION");
}

// Qt's own title bar under Wayland (its "bradient" decoration): 30 pixels high, three buttons
// 18 pixels square, 5 apart and 8 from the right edge, the title 14 pixels high. The dialogs are
// widened for it; the program's own title bar takes its measures.
namespace qtTitleBar {

inline constexpr int height = 30;
inline constexpr int buttonSize = 18;
inline constexpr int buttonGap = 5;
inline constexpr int rightMargin = 8;
inline constexpr int titlePixels = 14;

// The title's face: the given one, at the bar's size.
inline QFont titleFont(QFont font)
{
    font.setPixelSize(titlePixels);
    return font;
}

} // namespace qtTitleBar

} // namespace verbulon::ui
