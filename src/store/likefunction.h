#pragma once

#include <sqlite3.h>

#include <string_view>

namespace verbulon {

// A value's text as UTF-8, as SQLite converts it; for NULL, empty with no data at all (an empty
// text has its data).
std::string_view valueText(sqlite3_value *value);

// Replaces SQLite's LIKE on the connection by the word store's dialect (see LikePattern).
// Returns an SQLite result code.
int registerLikeFunction(sqlite3 *db);

} // namespace verbulon
