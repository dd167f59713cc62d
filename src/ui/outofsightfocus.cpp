#include "ui/outofsightfocus.h"

#include <QWidget>

namespace verbulon::ui {

void OutOfSightFocus::update()
{
    const QRect clientArea = m_window->rect();
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        // Menus, list pop-ups and dialogs are windows of their own.
        if (control->window() != m_window)
            continue;
        const bool inSight = QRect(control->mapTo(m_window, QPoint(0, 0)), control->size()).intersects(clientArea);
        const auto withheld = m_withheld.constFind(control);
        if (inSight && withheld != m_withheld.cend()) {
            control->setFocusPolicy(Qt::FocusPolicy(*withheld));
            m_withheld.erase(withheld);
        } else if (!inSight && withheld == m_withheld.cend() && control->focusPolicy() != Qt::NoFocus) {
            m_withheld.insert(control, int(control->focusPolicy()));
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
}

} // namespace verbulon::ui
