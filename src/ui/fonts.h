#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace verbulon::ui {

// Font families the window is designed with.
inline constexpr QLatin1String Verdana{"Verdana"};
inline constexpr QLatin1String Arial{"Arial"};
inline constexpr QLatin1String CourierNew{"Courier New"};
inline constexpr QLatin1String SegoePrint{"Segoe Print"};

// The families tried in turn for a designed family: the family itself first, then the faces that
// stand in for it where it is not installed (DejaVu Sans for Verdana, Liberation Sans for Arial,
// Liberation Mono for Courier New, the handwritten Comic Neue for Segoe Print). A family without
// known stand-ins gives a list holding just itself.
QStringList fallbackFamilies(const QString &family);

// A font of the designed family, size in points (fractions allowed: 9.75, 8.25) and weight.
// family() of the result is the designed name; the font matcher takes the first installed face
// of fallbackFamilies(family).
QFont designFont(const QString &family, qreal pointSize, bool bold = false);

} // namespace verbulon::ui
