#pragma once

#include <QHash>
#include <QSet>

class QWidget;

namespace verbulon::ui {

// Keeps the controls that lie wholly outside a window's client area (the criteria panel beside
// the compact window) out of its focus chain: Tab, Shift+Tab and clicks pass them by, while the
// visible controls keep their order. Those placed on the client area itself are also hidden, they and
// what they hold, so that a screen reader reports them as not showing. A control that comes back
// into sight gets its own focus policy back, and shows again. The window calls update() after
// each change of its size or of the controls' places.
class OutOfSightFocus
{
public:
    explicit OutOfSightFocus(QWidget *window) : m_window(window) {}

    void update();

private:
    QWidget *m_window;
    QHash<QWidget *, int> m_withheld; // control → its own Qt::FocusPolicy
    QSet<QWidget *> m_hidden;         // controls hidden here, none that the window hides itself
};

} // namespace verbulon::ui
