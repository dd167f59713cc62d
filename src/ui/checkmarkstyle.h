#pragma once

#include <QProxyStyle>

namespace verbulon::ui {

// A menu style that draws the mark of a checkable item only while it is checked: an unchecked
// item looks like a plain one, with its caption where it would be anyway. The widget styles show
// an empty box beside every unchecked item, so a list of choices of which one is in force would
// show a column of boxes.
class CheckMarkStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace verbulon::ui
