/*
 * Compares the place of each control with the client area at every call and changes focus policy
 * and visibility only where a control has crossed the edge. The two collections record what was
 * changed here, so repeated calls are harmless and a return into sight undoes just that.
 */
#include "ui/outofsightfocus.h"

#include "ui/titlebar.h"

#include <QWidget>

namespace verbulon::ui {

void OutOfSightFocus::update()
{
    QWidget &client = clientArea(*m_window);
    for (QWidget *control : client.findChildren<QWidget *>()) {
        // Menus, list pop-ups and dialogs are windows of their own.
        if (control->window() != m_window)
            continue;
        // One visible pixel is enough to count as in sight.
        const bool inSight = QRect(control->mapTo(&client, QPoint(0, 0)), control->size()).intersects(client.rect());
        const auto withheld = m_withheld.constFind(control);
        if (inSight && withheld != m_withheld.cend()) {
            control->setFocusPolicy(Qt::FocusPolicy(*withheld));
            m_withheld.erase(withheld);
        } else if (!inSight && withheld == m_withheld.cend() && control->focusPolicy() != Qt::NoFocus) {
            m_withheld.insert(control, int(control->focusPolicy()));
            control->setFocusPolicy(Qt::NoFocus);
        }
        if (control->parentWidget() != &client)
            continue;
        // remove() is true only for a control hidden here, so one the window hid itself stays
        // hidden.
        if (inSight && m_hidden.remove(control))
            control->show();
        else if (!inSight && !control->isHidden()) {
            m_hidden.insert(control);
            control->hide();
        }
    }
}

} // namespace verbulon::ui
