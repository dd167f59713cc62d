/*
 * Draws through the base style, swapping in an altered option for menu items that are checkable
 * but not checked.
 */
#include "ui/checkmarkstyle.h"

#include <QStyleOptionMenuItem>

namespace verbulon::ui {

void CheckMarkStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
            // The caller's option is const, so checkType is changed in a copy, which lives until
            // the base call returns.
            QStyleOptionMenuItem plain(*item);
            plain.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace verbulon::ui
