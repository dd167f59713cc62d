/*
 * Loads the store's word tables into memory and finds them again by name. One connection first
 * lists the matching tables, then several workers, each with a connection of its own, take tables
 * off a shared counter and fill one result slot per table. The slots are gathered only after all
 * workers have joined, so the index keeps the listing's order whichever worker finishes first. A
 * table with other columns, or with a row the builder refuses, is left out, and lookups for it
 * give null.
 */
#include "store/wordindex.h"

#include "store/basemots.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

namespace verbulon {

namespace {

// Only A to Z fold, so "TAB7" equals "tab7" while bytes outside ASCII must match exactly; names of
// different lengths are never equal.
bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The columns the shadowing table offers must be the stored table's, in its order.
bool hasWordColumns(BaseMots &base, const QString &table)
{
    // Each row describes one column, its name in field 1. Comparing whole lists also rejects a
    // table with an extra column or the two swapped.
    LecteurMots reader = base.execute(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    QStringList columns;
    while (reader.advance())
        columns << reader.column(1).toLower();
    return columns == QStringList{QStringLiteral("mots"), QStringLiteral("fc")};
}

// None when a row holds what the index cannot keep: the search then reads the file.
std::optional<TableIndex> readTable(BaseMots &base, const QString &name, const QString &declaration,
                                    const std::atomic<bool> &stop)
{
    TableIndex::Builder builder(name.toStdString(), declaration.toStdString());
    LecteurMots reader =
        base.execute(QStringLiteral("SELECT rowid, mots, fc FROM main.\"%1\" ORDER BY rowid").arg(name));
    while (reader.advance()) {
        const std::optional<std::string_view> word = reader.utf8(1);
        // Stop is looked at once per row. Leaving here discards the builder, so a half-read table
        // never reaches the index.
        if (!word || !builder.add(reader.integer(0), *word, reader.utf8(2)) || stop)
            return std::nullopt;
    }
    return builder.finish();
}

} // namespace

std::shared_ptr<const WordIndex> WordIndex::build(const StoreLocation &location, const std::atomic<bool> &stop)
{
    const StoreLocation plain{location.directory, location.fileName, location.password, {}};
    // Not shared between builds, which may run side by side.
    const QRegularExpression tableName(QStringLiteral("^tab[1-9][0-9]*$"), QRegularExpression::CaseInsensitiveOption);
    QList<std::pair<QString, QString>> tables;
    {
        // The block closes this connection before the workers open theirs.
        BaseMots base(plain);
        base.open();
        LecteurMots reader = base.execute(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
        while (reader.advance())
            if (tableName.match(reader.column(0)).hasMatch())
                tables.append({reader.column(0), reader.column(1)});
    }

    // The tables are read side by side, each worker on its own connection: most of the time
    // goes into decrypting pages and stepping rows, which one connection does one at a time.
    std::vector<std::optional<TableIndex>> read(std::size_t(tables.size()));
    std::atomic<qsizetype> nextTable{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        // An exception leaving a thread's function would end the process, so it is kept here and
        // rethrown by the calling thread after the joins.
        try {
            BaseMots base(plain);
            base.open();
            // The increment hands out the old value atomically, so each index goes to one worker
            // and no two write the same slot.
            for (qsizetype i = nextTable++; i < tables.size() && !stop; i = nextTable++) {
                const auto &[name, declaration] = tables.at(i);
                if (hasWordColumns(base, name))
                    read[std::size_t(i)] = readTable(base, name, declaration, stop);
            }
        } catch (...) {
            const std::lock_guard lock(failureLock);
            failure = std::current_exception();
        }
    };
    const auto workers =
        std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, std::min<qsizetype>(tables.size(), 4));
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread is a worker too: three workers mean two new
    // threads.
    for (qsizetype i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    // Checked after the joins, since a stop leaves slots empty just as an unsuitable table does.
    if (stop)
        return nullptr;

    auto index = std::make_shared<WordIndex>();
    for (std::optional<TableIndex> &table : read)
        if (table)
            index->m_tables.push_back(std::move(*table));
    return index;
}

// The pointer leads into m_tables, so it is valid only as long as this index lives.
const TableIndex *WordIndex::table(std::string_view name) const
{
    for (const TableIndex &table : m_tables)
        if (sameName(table.name(), name))
            return &table;
    return nullptr;
}

std::size_t WordIndex::memoryBytes() const
{
    std::size_t total = sizeof(*this);
    for (const TableIndex &table : m_tables)
        total += table.memoryBytes();
    return total;
}

} // namespace verbulon
