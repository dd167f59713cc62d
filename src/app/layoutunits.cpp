#include "app/layoutunits.h"

#include <cmath>

namespace verbulon {

float layoutUnit(int pictureSitePixels)
{
    return float(double(pictureSitePixels) / pictureSiteUnits);
}

int toPixels(float units, float unit)
{
    const float product = units * unit;
    return int(std::nearbyint(product)); // the default rounding mode rounds halves to even
}

} // namespace verbulon
