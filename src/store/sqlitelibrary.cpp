#include "store/sqlitelibrary.h"

#include <sqlite3.h>

#include <mutex>

namespace verbulon::sqlitelibrary {

void prepare()
{
    static std::once_flag prepared;
    // Refused (SQLITE_MISUSE) once SQLite is already initialised, as in a test that opened a
    // connection of its own first: the statistics then stay on, which changes no result.
    std::call_once(prepared, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace verbulon::sqlitelibrary
