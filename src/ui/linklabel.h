#pragma once

#include <QLabel>

class QMouseEvent;

namespace verbulon::ui {

// A label that acts as a link: hand-shaped pointer, never takes the focus, clicked() when the
// left mouse button is released over it.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace verbulon::ui
