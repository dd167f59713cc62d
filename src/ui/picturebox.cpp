#include "ui/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSvgRenderer>

namespace verbulon::ui {

QPixmap renderPicture(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The painter works in device-independent pixels; the bounds are therefore the plain size.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QSize pictureSize(const QString &resource)
{
    QSvgRenderer renderer(resource);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QString &resource)
{
    m_resource = resource;
    renderNow();
}

void PictureBox::setStretched(bool stretched)
{
    if (m_stretched == stretched)
        return;
    m_stretched = stretched;
    renderNow();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_stretched)
        renderNow();
}

void PictureBox::renderNow()
{
    if (m_resource.isEmpty()) {
        clear();
        return;
    }
    const QSize size = m_stretched ? this->size() : pictureSize(m_resource);
    setPixmap(renderPicture(m_resource, size, devicePixelRatioF()));
}

} // namespace verbulon::ui
