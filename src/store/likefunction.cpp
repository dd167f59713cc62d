#include "store/likefunction.h"

#include "store/likepattern.h"

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace verbulon {

namespace {

void deletePattern(void *pattern)
{
    delete static_cast<LikePattern *>(pattern);
}

// "X LIKE Y" calls like(Y, X): the pattern comes first. The compiled pattern is kept as the
// statement's auxiliary data, so each statement compiles its pattern once. A NULL value has no
// text, so the word's lack of data stands for its type check.
void like(sqlite3_context *context, int, sqlite3_value **argv)
{
    const std::string_view text = valueText(argv[1]);
    if (!text.data())
        return; // NULL, as SQL wants
    if (auto *pattern = static_cast<LikePattern *>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, pattern->matches(text));
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    auto owned = std::make_unique<LikePattern>(LikePattern::compile(valueText(argv[0])));
    const bool matched = owned->matches(text);
    // SQLite owns the pattern from here on, and may free it at once.
    sqlite3_set_auxdata(context, 0, owned.release(), deletePattern);
    sqlite3_result_int(context, matched);
}

} // namespace

std::string_view valueText(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? std::string_view(text, std::size_t(sqlite3_value_bytes(value))) : std::string_view();
}

int registerLikeFunction(sqlite3 *db)
{
    return sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like, nullptr, nullptr);
}

} // namespace verbulon
