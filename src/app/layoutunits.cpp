#include "app/layoutunits.h"

#include "search/numbers.h"

namespace verbulon {

float layoutUnit(int pictureSitePixels)
{
    return float(double(pictureSitePixels) / pictureSiteUnits);
}

int toPixels(float units, float unit)
{
    const float product = units * unit; // single precision, as the layout is computed
    return int(roundHalfEven(product));
}

} // namespace verbulon
