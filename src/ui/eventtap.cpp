/*
 * An event filter, owned by the object it watches, that calls m_tap first.
 */
#include "ui/eventtap.h"

namespace verbulon::ui {

EventTap::EventTap(QObject *watched, std::function<void(const QEvent *)> tap) : QObject(watched), m_tap(std::move(tap))
{
    watched->installEventFilter(this);
}

bool EventTap::eventFilter(QObject *, QEvent *event)
{
    m_tap(event);
    // True would keep the event from its receiver.
    return false;
}

} // namespace verbulon::ui
