#include "ui/framebox.h"

#include <QPainter>
#include <qdrawutil.h>

namespace verbulon::ui {

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The edge runs where a caption's middle would be, as on a frame that has one.
    QRect edge = rect();
    edge.setTop(fontMetrics().height() / 2);
    qDrawShadeRect(&painter, edge, palette(), true, 1);
}

} // namespace verbulon::ui
