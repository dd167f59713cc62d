/*
 * Paints the whole button by hand, from the back forward: face, two nested one-pixel edges,
 * caption, then focus frame. All shades are derived from the palette's button colour at each
 * paint, so a new palette needs no further step here. The pressed and the checked state share one
 * sunken look.
 */
#include "ui/solidbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace verbulon::ui {

namespace {

// Mixes each channel linearly: amount 0 gives from, 1 gives to. With 0.75 towards white, a channel
// of 100 becomes about 216.
QColor blend(const QColor &from, const QColor &to, qreal amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

// One-pixel lines along the rectangle's edges: top and left in one colour, bottom and right in
// the other.
void drawEdge(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    // The second colour is drawn last and so takes the two corners that both pairs of lines share,
    // bottom left and top right.
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

SolidButton::SolidButton(const QString &caption, Qt::Alignment captionAlignment, QWidget *parent)
    : QPushButton(caption, parent), m_captionAlignment(captionAlignment)
{
    // paintEvent covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Enter and Return press a focused button, as Space does; Qt gives buttons that only inside a
    // dialog unless asked.
    setAutoDefault(true);
}

void SolidButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const QColor face = colours.color(QPalette::Button);
    const QColor light = blend(face, Qt::white, 0.75);
    // darker() divides the brightness by the factor over 100: 150 leaves two thirds of it, 400 a
    // quarter.
    const QColor shadow = face.darker(150);
    const QColor darkShadow = face.darker(400);
    const bool sunken = isDown() || isChecked();

    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // This fill covers the full rectangle, as the opaque paint attribute set in the constructor
    // requires.
    painter.fillRect(outer, face);
    if (sunken) {
        drawEdge(painter, outer, darkShadow, darkShadow);
        drawEdge(painter, inner, shadow, shadow);
    } else {
        drawEdge(painter, outer, light, darkShadow);
        drawEdge(painter, inner, face, shadow);
    }

    // The margins keep the caption clear of the two edge lines, and the shift by one pixel makes
    // it move with the pressed face.
    QRect captionRect = outer.adjusted(4, 3, -4, -3);
    if (sunken)
        captionRect.translate(1, 1);
    style()->drawItemText(&painter, captionRect, int(m_captionAlignment) | Qt::TextShowMnemonic, colours, isEnabled(),
                          text(), QPalette::ButtonText);

    if (hasFocus()) {
        // The style draws the frame, three pixels in and so inside both edges; it is told the face
        // colour as the background it lies on.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = outer.adjusted(3, 3, -3, -3);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace verbulon::ui
