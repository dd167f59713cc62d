#include "ui/picturebox.h"

#include <QPainter>
#include <QResizeEvent>
#include <QSvgRenderer>
#include <mutex>

// The pictures are compiled into this static library, and nothing refers to their object file, so
// the linker would leave it out of the program: register them by hand. Q_INIT_RESOURCE has to be
// used outside any namespace.
static void registerPictures()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(verbulon); });
}

namespace verbulon::ui {

QPixmap renderPicture(const QString &resource, QSize size, qreal devicePixelRatio)
{
    registerPictures();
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
    registerPictures();
    QSvgRenderer renderer(resource);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

PictureBox::PictureBox(QWidget *parent) : LinkLabel(parent)
{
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

void PictureBox::resizeEvent(QResizeEvent *event)
{
    LinkLabel::resizeEvent(event);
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
