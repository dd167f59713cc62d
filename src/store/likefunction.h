#pragma once

struct sqlite3;

namespace verbulon {

// Replaces SQLite's LIKE on the connection by the word store's dialect (see LikePattern).
// Returns an SQLite result code.
int registerLikeFunction(sqlite3 *db);

} // namespace verbulon
