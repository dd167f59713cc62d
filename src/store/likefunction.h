#pragma once

#include "store/likepattern.h"

#include <sqlite3.h>

#include <QByteArray>
#include <optional>
#include <string_view>

namespace verbulon {

// A value's text as UTF-8, as SQLite converts it; empty for NULL.
std::string_view valueText(sqlite3_value *value);

// A statement's pattern compiled, or none with the error to hand to SQLite, which the store
// reports as an unreadable pattern.
std::optional<LikePattern> compileStatementPattern(std::string_view text, QByteArray *error);

// Replaces SQLite's LIKE on the connection by the word store's dialect (see LikePattern).
// Returns an SQLite result code.
int registerLikeFunction(sqlite3 *db);

} // namespace verbulon
