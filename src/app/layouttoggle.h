#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

namespace verbulon {

// The three layouts of the main window, told apart by its outer size alone.
enum class Layout
{
    Compact,
    Wide,
    Tall,
    None
};

inline constexpr QSize compactStartUnits{371, 287};
inline constexpr QSize compactUnits{372, 287};
inline constexpr QSize wideUnits{738, 287};
inline constexpr QSize tallUnits{371, 540};
inline constexpr QPoint wideBase{373, 30};
inline constexpr QPoint tallBase{6, 277};

inline const QString moreCaption = QStringLiteral("Plus >>");
inline const QString lessCaption = QStringLiteral("Moins <<");

// The layout that the outer size W × H (pixels) is in, or None when it meets no condition.
Layout currentLayout(int width, int height, float unitH, float unitV);

// Where each control of the criteria panel goes from a base point, in layout units.
struct Placement
{
    QString control; // object name
    QPoint units;
};
std::vector<Placement> criteriaPlacement(QPoint base);

} // namespace verbulon
