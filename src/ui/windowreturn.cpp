#include "ui/windowreturn.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace verbulon::ui {

WindowReturn::WindowReturn(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

bool WindowReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && ownedBy(static_cast<QWidget *>(watched)))
        // Once every window that closes in the same step is gone.
        QMetaObject::invokeMethod(this, &WindowReturn::activate, Qt::QueuedConnection);
    return false;
}

bool WindowReturn::ownedBy(const QWidget *closed) const
{
    if (closed == m_window || !closed->isWindow())
        return false;
    // Menus, list pop-ups and hover texts close without taking the activation from the window.
    const Qt::WindowType type = closed->windowType();
    if (type != Qt::Dialog && type != Qt::Window && type != Qt::Sheet)
        return false;
    for (const QWidget *owner = closed->parentWidget(); owner; owner = owner->parentWidget())
        if (owner == m_window)
            return true;
    return false;
}

void WindowReturn::activate()
{
    QWidget *target = QApplication::activeModalWidget();
    if (!target)
        target = m_window;
    if (target->isVisible() && !target->isActiveWindow())
        target->activateWindow();
}

} // namespace verbulon::ui
