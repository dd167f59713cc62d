#pragma once

namespace verbulon {

// The designed picture PictureSite measures 29 × 29 layout units; its size on screen gives the
// number of pixels per unit.
inline constexpr int pictureSiteUnits = 29;

float layoutUnit(int pictureSitePixels);

// units × unit in single precision, rounded to the nearest pixel, an exact half to the even one.
int toPixels(float units, float unit);

} // namespace verbulon
