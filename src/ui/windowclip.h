#pragma once

#include <vector>

class QWidget;

namespace verbulon::ui {

// Shows each of the window's controls that lies at least partly in its client area and hides
// the others, so that a control out of the player's sight takes no focus and a screen reader
// reports it as not showing.
void showWithinWindow(const QWidget &window, const std::vector<QWidget *> &controls);

} // namespace verbulon::ui
