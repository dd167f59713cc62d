#pragma once

#include <QObject>
#include <functional>

namespace verbulon::ui {

// Hands every event of an object to a function and leaves it to its receiver. Lives as long as
// the watched object.
class EventTap : public QObject
{
public:
    EventTap(QObject *watched, std::function<void(const QEvent *)> tap);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QEvent *)> m_tap;
};

} // namespace verbulon::ui
