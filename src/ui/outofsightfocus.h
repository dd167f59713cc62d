#pragma once

#include <QHash>

class QWidget;

namespace verbulon::ui {

// Keeps the controls that lie wholly outside a window's client area (the criteria panel beside
// the compact window) out of its focus chain: Tab, Shift+Tab and clicks pass them by, while the
// visible controls keep their order. A control that comes back into sight gets its own focus
// policy back. The window calls update() after each change of its size or of the controls' places.
class OutOfSightFocus
{
public:
    explicit OutOfSightFocus(QWidget *window) : m_window(window) {}

    void update();

private:
    QWidget *m_window;
    QHash<QWidget *, int> m_withheld; // control → its own Qt::FocusPolicy
};

} // namespace verbulon::ui
