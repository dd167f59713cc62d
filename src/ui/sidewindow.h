#pragma once

#include <QtCore/qnamespace.h>

namespace verbulon::ui {

// A window that stays with the main window (the help, the large view of the results): a dialog,
// not a plain window, so that the desktop keeps it above its owner, which stays on top of the
// other windows; it is not modal, and it can be resized, maximised and minimised.
inline constexpr Qt::WindowFlags sideWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                                   Qt::WindowCloseButtonHint;

} // namespace verbulon::ui
