#pragma once

namespace verbulon::ui {

struct MainWindowUi;

// What a screen reader speaks for each control of the main window: a name for every box and
// list, the check boxes named by the labels beside them, the pictures as buttons that say what
// they do, the decorative rules left out.
void setAccessibleNames(MainWindowUi &ui);

} // namespace verbulon::ui
