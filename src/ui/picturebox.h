#pragma once

#include "ui/linklabel.h"

#include <QPixmap>
#include <QSize>
#include <QString>

class QResizeEvent;

namespace verbulon::ui {

// An SVG picture resource drawn at the given size in device-independent pixels, sharp on a
// screen with the given device pixel ratio. A null pixmap when the resource is not a picture.
QPixmap renderPicture(const QString &resource, QSize size, qreal devicePixelRatio = 1.0);

// The designed size of an SVG picture resource (its width and height attributes); an empty size
// when the resource is not a picture.
QSize pictureSize(const QString &resource);

// A link label that shows a picture (see LinkLabel for the pointer, focus and click). The picture is shown at its own
// size in the top-left corner, or stretched over the whole box; a stretched picture is drawn
// again at every size the box takes, so it stays sharp when the window scales it.
class PictureBox : public LinkLabel
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The SVG resource shown (":/pictures/site.svg" for example).
    void setPicture(const QString &resource);
    QString picture() const { return m_resource; }

    void setStretched(bool stretched);
    bool isStretched() const { return m_stretched; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderNow();

    QString m_resource;
    bool m_stretched = false;
};

} // namespace verbulon::ui
