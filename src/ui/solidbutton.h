#pragma once

#include <QPushButton>

namespace verbulon::ui {

// A push button that paints its face in its palette's Button colour and its caption in
// ButtonText, whatever the widget style. The colour themes set both, and the styles do not show
// them as given (Fusion tints the colour and lays a gradient over it; platform styles may ignore
// it). The edge is the classic raised 3D edge, shaded from the face colour.
class SolidButton : public QPushButton
{
public:
    SolidButton(const QString &caption, Qt::Alignment captionAlignment, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_captionAlignment;
};

} // namespace verbulon::ui
