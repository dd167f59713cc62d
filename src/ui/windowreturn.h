#pragma once

#include <QObject>

class QWidget;

namespace verbulon::ui {

// Makes a window active again once one of its dialogs, questions or side windows closes: the
// one still modal above it if any, else the window itself. A window manager does this on its
// own most of the time, but when a dialog closes right after a question of its own (the save
// dialog's replace question) it may give the focus to no window, and the player's next keys are
// lost.
class WindowReturn : public QObject
{
public:
    explicit WindowReturn(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownedBy(const QWidget *closed) const;
    void activate();

    QWidget *m_window;
};

} // namespace verbulon::ui
