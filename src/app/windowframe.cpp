/*
 * Works out how large a window's client area is, how much frame surrounds it and where it fits on
 * the screen. frameOf() questions a live window and leaves the decision to frameToCount(), which,
 * like the size and place calculations, uses its arguments only.
 */
#include "app/windowframe.h"

#include "app/x11frameextents.h"
#include "ui/qttitlebar.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace verbulon {

QSize clientSizeFor(QSize outer, QMargins frame)
{
    // For example, 800 x 600 with margins of 4 left, right and below and 30 above leaves 792 x
    // 566.
    const QSize client = outer.shrunkBy(frame);
    return {std::max(client.width(), 1), std::max(client.height(), 1)};
}

QMargins frameToCount(QMargins measured, bool x11, std::optional<QMargins> stated, bool mayHoldShadow)
{
    if (!x11)
        return measured;
    // A stated frame wins even when all its margins are 0; only a missing one leads to the shadow
    // question.
    return stated.value_or(mayHoldShadow ? QMargins() : measured);
}

QMargins frameOf(const QWindow &window)
{
    if (QGuiApplication::platformName() != u"xcb")
        return frameToCount(window.frameMargins(), false, std::nullopt, false);
    const std::optional<QMargins> stated = statedFrameExtents(window);
    return frameToCount(window.frameMargins(), true, stated, !stated && frameMayHoldShadow(window));
}

QPoint placeWithin(QRect outer, QRect available)
{
    // right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a window 800
    // wide at 1500 moves to 1120; one 2000 wide would get -80, which the outer max raises to 0.
    const int left = std::max(std::min(outer.left(), available.right() + 1 - outer.width()), available.left());
    const int top = std::max(std::min(outer.top(), available.bottom() + 1 - outer.height()), available.top());
    return {left, top};
}

void holdClientSize(QWidget &window, QSize client)
{
    if (!ui::onWayland()) {
        window.setFixedSize(client);
        return;
    }
    window.setMinimumSize(client);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // In an imposed state only the limits change here; the current size is left alone.
    if (!isImposedState(window.windowState()))
        window.resize(client);
}

bool isImposedState(Qt::WindowStates states)
{
    return states & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace verbulon
