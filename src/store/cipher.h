#pragma once

#include <QByteArray>

struct sqlite3;

namespace verbulon::cipher {

// Page size of every word store; a file whose size is not a multiple of it is damaged.
inline constexpr int pageSize = 1024;

// Keys a freshly opened connection and pins the cipher parameters, so that a store written
// by one SQLCipher major version opens with the other. Returns an SQLite result code.
int keyConnection(sqlite3 *db, const QByteArray &password);

} // namespace verbulon::cipher
