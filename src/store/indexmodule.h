#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;

namespace verbulon {

class WordIndex;

// The virtual-table module that serves an in-memory index's tables to SQLite. A TEMP table of
// this module named like a stored table shadows it: a statement's unqualified "tab5" reads the
// index, while "main.tab5" still reads the file. The tables are read-only. SQLite hands the
// module the LIKE and = terms on mots that stand alone in the WHERE clause (and each branch
// of an OR it splits); the module answers the LIKE terms exactly, so SQLite does not check them
// again, and narrows the = terms, which SQLite then checks with the column's collation.
// Everything else (NOT(…), fc, the other terms) SQLite evaluates itself on the rows it gets,
// with the dialect's like.
inline constexpr char indexModuleName[] = "verbulon_index";

// Returns an SQLite result code.
int registerIndexModule(sqlite3 *db, std::shared_ptr<const WordIndex> index);
// Creates the TEMP table that shadows the stored table of that name; the index must hold it.
int shadowTable(sqlite3 *db, const QString &name);

// The tables a statement reads: the names after its FROM keywords.
QStringList tablesNamed(const QString &statement);

} // namespace verbulon
