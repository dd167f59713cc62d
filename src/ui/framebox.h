#pragma once

#include <QGroupBox>

namespace verbulon::ui {

// A frame without caption drawn as a bare etched edge over whatever lies behind it, so the
// window's colour shows inside. The widget styles fill group boxes (Fusion lays a light wash
// over them), which would set the frame apart from the window in every theme.
class FrameBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace verbulon::ui
