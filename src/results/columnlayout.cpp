#include "results/columnlayout.h"

#include <algorithm>

namespace verbulon::columns {

Layout layout(int lineCount, int viewWidth, int columnWidth)
{
    if (lineCount <= 0)
        return {};
    const int room = columnWidth > 0 ? std::max(1, viewWidth / columnWidth) : 1;
    const int spread = std::min(room, lineCount);
    const int rows = (lineCount + spread - 1) / spread;
    // Rounding the rows up can leave the last columns of the room empty: they are not counted.
    return {(lineCount + rows - 1) / rows, rows};
}

} // namespace verbulon::columns
