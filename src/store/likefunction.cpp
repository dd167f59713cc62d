#include "store/likefunction.h"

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
// statement's auxiliary data, so each statement compiles its pattern once.
void like(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return; // NULL, as SQL wants
    auto *pattern = static_cast<LikePattern *>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        QByteArray message;
        std::optional<LikePattern> compiled = compileStatementPattern(valueText(argv[0]), &message);
        if (!compiled) {
            sqlite3_result_error(context, message.constData(), int(message.size()));
            return;
        }
        auto owned = std::make_unique<LikePattern>(std::move(*compiled));
        const bool matched = owned->matches(valueText(argv[1]));
        // SQLite owns the pattern from here on, and may free it at once.
        sqlite3_set_auxdata(context, 0, owned.release(), deletePattern);
        sqlite3_result_int(context, matched);
        return;
    }
    sqlite3_result_int(context, pattern->matches(valueText(argv[1])));
}

} // namespace

std::string_view valueText(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? std::string_view(text, std::size_t(sqlite3_value_bytes(value))) : std::string_view();
}

std::optional<LikePattern> compileStatementPattern(std::string_view text, QByteArray *error)
{
    QString reason;
    std::optional<LikePattern> compiled = LikePattern::compile(text, &reason);
    if (!compiled && error)
        *error = QStringLiteral("motif « %1 » illisible : %2")
                     .arg(QString::fromUtf8(text.data(), qsizetype(text.size())), reason)
                     .toUtf8();
    return compiled;
}

int registerLikeFunction(sqlite3 *db)
{
    return sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like, nullptr, nullptr);
}

} // namespace verbulon
