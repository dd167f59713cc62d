#pragma once

namespace verbulon::sqlitelibrary {

// Sets SQLite up for this program: called before any connection opens (every place that opens
// one calls it; only the first call does anything). Memory statistics are turned off: they take
// one mutex shared by every connection at each allocation, which serialises readers on several
// threads, and nothing in the program reads them.
void prepare();

} // namespace verbulon::sqlitelibrary
