#pragma once

namespace verbulon::columns {

// The result lines laid out in newspaper columns: filled column by column, in the list's order,
// every column as tall as the first.
struct Layout
{
    int columns = 0;
    int rows = 0; // lines per column

    friend bool operator==(const Layout &, const Layout &) = default;
};

// As many columns of columnWidth pixels as viewWidth holds (at least one, never more than the
// lines need), the lines spread evenly over them. No line, no column.
Layout layout(int lineCount, int viewWidth, int columnWidth);

} // namespace verbulon::columns
