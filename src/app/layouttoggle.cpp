/*
 * Sorts the window's outer size into a layout and works out where the criteria controls go, as
 * plain calculations that move no widget.
 */
#include "app/layouttoggle.h"

namespace verbulon {

Layout currentLayout(int width, int height, float unitH, float unitV)
{
    const float w = float(width);
    const float h = float(height);
    // The comparisons are strict: a width of exactly 500 units, or a narrower window exactly 480
    // units high, ends at None. With both units at 1, 372 × 287 is Compact, 738 × 287 Wide at any
    // height, 371 × 540 Tall.
    if (w < 500 * unitH && h < 480 * unitV)
        return Layout::Compact;
    if (w > 500 * unitH)
        return Layout::Wide;
    if (w < 500 * unitH && h > 480 * unitV)
        return Layout::Tall;
    return Layout::None;
}

std::vector<Placement> criteriaPlacement(QPoint base)
{
    const int x = base.x();
    const int y = base.y();
    std::vector<Placement> places{
        {QStringLiteral("Label7"), {x, y}},
        {QStringLiteral("Combo1"), {x + 164, y - 3}},
        {QStringLiteral("Label6"), {x + 214, y}},
        {QStringLiteral("Combo2"), {x + 234, y - 3}},
        {QStringLiteral("Label5"), {x + 280, y}},
        {QStringLiteral("GroupBox1"), {x + 4, y + 18}},
        {QStringLiteral("Label3"), {x + 7, y + 133}},
        {QStringLiteral("Label4"), {x + 182, y + 133}},
        {QStringLiteral("RCommand2"), {x + 8, y + 191}},
        {QStringLiteral("RCommand3"), {x + 182, y + 191}},
        {QStringLiteral("PictureAide"), {x + 309, y + 187}},
    };
    // Seven boxes 22 units apart, so the last stands at x + 7 + 132 = x + 139.
    for (int i = 0; i < 7; ++i)
        places.push_back({QStringLiteral("_oblig_%1").arg(i), {x + 7 + 22 * i, y + 151}});
    for (int i = 0; i < 7; ++i)
        places.push_back({QStringLiteral("_interdit_%1").arg(i), {x + 182 + 22 * i, y + 151}});
    return places;
}

} // namespace verbulon
