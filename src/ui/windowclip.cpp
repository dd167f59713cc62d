/*
 * Compares rectangles by overlap, so a control that merely touches the window's edge is hidden.
 */
#include "ui/windowclip.h"

#include <QWidget>

namespace verbulon::ui {

void showWithinWindow(const QWidget &window, const std::vector<QWidget *> &controls)
{
    for (QWidget *control : controls)
        control->setVisible(window.rect().intersects(control->geometry()));
}

} // namespace verbulon::ui
