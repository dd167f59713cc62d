/*
 * Gives SQLite read-only access to the words of an in-memory index as if they were stored tables.
 * registerIndexModule hands the module a shared pointer to the index and must run before
 * shadowTable, whose CREATE VIRTUAL TABLE makes SQLite call connect. For a query, bestIndex notes
 * the terms it accepts as letters in a string; filter reads that string beside the values SQLite
 * passes, in the same order, and strikes rows from a bit set. The cursor then walks the rows left.
 * tablesNamed stands apart and works on a statement's text alone.
 */
#include "store/indexmodule.h"

#include "store/likefunction.h"
#include "store/wordindex.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <algorithm>
#include <string>

namespace verbulon {

namespace {

constexpr int wordColumn = 0;
constexpr int fcColumn = 1;
// How the constraints handed to xFilter read, one letter each, in idxStr.
constexpr char likeTerm = 'L';
constexpr char equalTerm = 'E';
// Each LIKE term is taken to keep a quarter of the rows: enough for SQLite to prefer the
// terms it can hand over to a scan, and an OR split into branches that each hand one over.
constexpr double likeSelectivity = 0.25;

using SharedIndex = std::shared_ptr<const WordIndex>;

struct IndexTable : sqlite3_vtab
{
    // Points into the index that owner keeps alive, so connect sets the two together.
    const TableIndex *table = nullptr;
    SharedIndex owner;
};

struct IndexCursor : sqlite3_vtab_cursor
{
    RowBits rows;
    // npos marks the end, so a cursor not yet filtered already counts as finished.
    std::size_t row = RowBits::npos;
};

const TableIndex &tableOf(sqlite3_vtab_cursor *cursor)
{
    return *static_cast<IndexTable *>(cursor->pVtab)->table;
}

int connect(sqlite3 *db, void *aux, int argc, const char *const *argv, sqlite3_vtab **out, char **error)
{
    const SharedIndex &index = *static_cast<SharedIndex *>(aux);
    // SQLite passes the name of the table being created as the third argument, so the TEMP table's
    // own name is the key into the index.
    const TableIndex *table = argc >= 3 ? index->table(argv[2]) : nullptr;
    if (!table) {
        *error = sqlite3_mprintf("la table %s n'est pas dans l'index", argc >= 3 ? argv[2] : "");
        return SQLITE_ERROR;
    }
    // The stored table's own declaration: same columns, types and collations (mots NOCASE).
    if (const int rc = sqlite3_declare_vtab(db, table->declaration().c_str()); rc != SQLITE_OK)
        return rc;
    // The braces zero the base fields, which belong to SQLite.
    auto *vtab = new IndexTable{};
    vtab->table = table;
    vtab->owner = index;
    *out = vtab;
    return SQLITE_OK;
}

int disconnect(sqlite3_vtab *vtab)
{
    // The base has no virtual destructor, so the delete must name the derived type to release this
    // table's share of the index.
    delete static_cast<IndexTable *>(vtab);
    return SQLITE_OK;
}

int bestIndex(sqlite3_vtab *vtab, sqlite3_index_info *info)
{
    std::string terms;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto &constraint = info->aConstraint[i];
        // A term is unusable when its value is not yet known in the plan SQLite is weighing, as in
        // some joins.
        if (!constraint.usable || constraint.iColumn != wordColumn)
            continue;
        if (constraint.op == SQLITE_INDEX_CONSTRAINT_LIKE)
            terms += likeTerm;
        else if (constraint.op == SQLITE_INDEX_CONSTRAINT_EQ)
            terms += equalTerm;
        else
            continue;
        // Arguments count from 1 and follow the letters: the first accepted term gets 1, so filter
        // finds its value in argv[0] beside terms[0].
        info->aConstraintUsage[i].argvIndex = int(terms.size());
        info->aConstraintUsage[i].omit = terms.back() == likeTerm;
    }
    // With 1000 rows, one LIKE leaves 250 and gives an estimate of 251; adding an = brings it down
    // to 1, and the estimate to 2.
    double rows = double(static_cast<IndexTable *>(vtab)->table->rowCount());
    for (const char term : terms)
        rows = term == equalTerm ? std::min(rows, 1.0) : rows * likeSelectivity;
    info->estimatedRows = sqlite3_int64(rows) + 1;
    info->estimatedCost = rows + 1;
    info->idxStr = sqlite3_mprintf("%s", terms.c_str());
    // Has SQLite release the string with sqlite3_free, which is why it comes from sqlite3_mprintf.
    info->needToFreeIdxStr = 1;
    return SQLITE_OK;
}

int openCursor(sqlite3_vtab *, sqlite3_vtab_cursor **out)
{
    *out = new IndexCursor{};
    return SQLITE_OK;
}

int closeCursor(sqlite3_vtab_cursor *cursor)
{
    delete static_cast<IndexCursor *>(cursor);
    return SQLITE_OK;
}

int filter(sqlite3_vtab_cursor *base, int, const char *idxStr, int argc, sqlite3_value **argv)
{
    auto *cursor = static_cast<IndexCursor *>(base);
    const TableIndex &table = tableOf(base);
    const std::string_view terms = idxStr ? idxStr : "";
    // SQLite may filter the same cursor again with new values, as for the inner table of a join,
    // so each call starts from the full set. Terms only remove rows, which lets the loop stop once
    // none is left.
    cursor->rows = table.allRows();
    for (std::size_t i = 0; i < std::min(std::size_t(argc), terms.size()) && !cursor->rows.none(); ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) // "mots LIKE NULL" and "mots = NULL": no row
            cursor->rows.clear();
        else if (terms[i] == equalTerm)
            table.keepEqualCandidates(cursor->rows, valueText(argv[i]));
        else
            table.keepMatching(cursor->rows, LikePattern::compile(valueText(argv[i])));
    }
    cursor->row = cursor->rows.next(0);
    return SQLITE_OK;
}

int next(sqlite3_vtab_cursor *base)
{
    auto *cursor = static_cast<IndexCursor *>(base);
    // SQLite asks eof before moving on, so this never steps from npos.
    cursor->row = cursor->rows.next(cursor->row + 1);
    return SQLITE_OK;
}

int eof(sqlite3_vtab_cursor *base)
{
    return static_cast<IndexCursor *>(base)->row == RowBits::npos;
}

// The index outlives every statement of the connection, so SQLite may point at its text. A
// text handed over with its length would be copied again at every row to add its NUL; one
// known to end at its NUL is not.
void resultText(sqlite3_context *context, std::string_view text, bool terminated)
{
    sqlite3_result_text(context, text.data(), terminated ? -1 : int(text.size()), SQLITE_STATIC);
}

int column(sqlite3_vtab_cursor *base, sqlite3_context *context, int index)
{
    const std::size_t row = static_cast<IndexCursor *>(base)->row;
    const TableIndex &table = tableOf(base);
    if (index == wordColumn) {
        resultText(context, table.word(row), table.terminated());
    } else if (index == fcColumn) {
        if (const std::optional<std::string_view> fc = table.fc(row))
            resultText(context, *fc, table.terminated());
        else
            sqlite3_result_null(context);
    } else {
        // Any column but these two reads as NULL, whatever the declaration lists.
        sqlite3_result_null(context);
    }
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor *base, sqlite3_int64 *out)
{
    *out = tableOf(base).rowid(static_cast<IndexCursor *>(base)->row);
    return SQLITE_OK;
}

sqlite3_module makeModule()
{
    // Callbacks not set here stay null; without xUpdate SQLite refuses writes. Since xCreate
    // equals xConnect, SQLite also accepts the module's own name as a table, and connect then
    // looks that name up in the index.
    sqlite3_module module{};
    module.xCreate = connect;
    module.xConnect = connect;
    module.xBestIndex = bestIndex;
    module.xDisconnect = disconnect;
    module.xDestroy = disconnect;
    module.xOpen = openCursor;
    module.xClose = closeCursor;
    module.xFilter = filter;
    module.xNext = next;
    module.xEof = eof;
    module.xColumn = column;
    module.xRowid = rowid;
    return module;
}

// SQLite keeps the pointer without copying the structure, so it must outlive the connections that
// use it.
const sqlite3_module indexModule = makeModule();

} // namespace

int registerIndexModule(sqlite3 *db, std::shared_ptr<const WordIndex> index)
{
    // The callback frees the heap-held pointer when the module goes or the connection closes, and
    // also when registration itself fails. Tables hold shares of their own.
    return sqlite3_create_module_v2(db, indexModuleName, &indexModule, new SharedIndex(std::move(index)),
                                    [](void *aux) { delete static_cast<SharedIndex *>(aux); });
}

int shadowTable(sqlite3 *db, const QString &name)
{
    const QByteArray sql = QStringLiteral("CREATE VIRTUAL TABLE temp.\"%1\" USING %2")
                               .arg(name, QString::fromLatin1(indexModuleName))
                               .toUtf8();
    // There is no IF NOT EXISTS, so shadowing the same name twice on a connection returns an error
    // code. The message from connect is not collected.
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
}

QStringList tablesNamed(const QString &statement)
{
    // The lookahead skips a schema name: "from tab5" gives tab5, "from main.tab5" gives nothing,
    // since that reads the file. A table named after two FROMs is listed twice.
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_]*)\\b(?!\\s*\\.)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = from.globalMatch(statement); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

} // namespace verbulon
