#pragma once

#include "store/fileidentity.h"
#include "store/storeerror.h"
#include "store/storelocation.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace verbulon {

class BaseMots;
class WordIndex;

// Forward-only reader over the rows of one statement. Closes itself when destroyed.
class LecteurMots
{
public:
    LecteurMots(LecteurMots &&other) noexcept;
    LecteurMots &operator=(LecteurMots &&other) noexcept;
    LecteurMots(const LecteurMots &) = delete;
    LecteurMots &operator=(const LecteurMots &) = delete;
    ~LecteurMots();

    // Whether the statement returned at least one row; asked before the first advance().
    bool hasRows() const { return m_anyRow; }
    // Moves to the next row (the first on the first call); false once past the last.
    bool advance();
    // First column of the current row.
    QString word() const { return column(0); }
    // Any column of the current row, as text.
    QString column(int index) const;
    // A column of the current row as the store holds it: UTF-8, none for NULL. Valid until the
    // reader moves on.
    std::optional<std::string_view> utf8(int index) const;
    qint64 integer(int index) const;
    void close();

private:
    friend class BaseMots;
    LecteurMots(const BaseMots *base, sqlite3_stmt *statement, QString text);
    void step();

    const BaseMots *m_base = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_text;          // the statement, for the failure's message
    bool m_hasRow = false;   // the statement stands on a row
    bool m_anyRow = false;   // it returned at least one
    bool m_advanced = false; // advance() was called at least once
};

// The read-only word store: one table tab2 … tab15 per word length, columns mots and fc.
// Every failure raises StoreError. With an index engine in its location, a statement's tables
// are read from the in-memory index when it is ready for the file as it stands.
class BaseMots
{
public:
    explicit BaseMots(StoreLocation location);
    BaseMots(const BaseMots &) = delete;
    BaseMots &operator=(const BaseMots &) = delete;
    ~BaseMots();

    void open();
    // Runs one SELECT; the reader must be closed before the store is.
    LecteurMots execute(const QString &statement);
    void close();

private:
    friend class LecteurMots;
    // The failure of a statement, named in French.
    StoreError error(int rc, const QString &statement) const;

    void shadowTablesOf(const QString &statement);
    bool reopenKept(const FileIdentity &identity);

    StoreLocation m_location;
    sqlite3 *m_db = nullptr;
    // The in-memory index the statements read, when the engine had it ready at open().
    std::shared_ptr<const WordIndex> m_index;
    QStringList m_shadowed; // tables already shadowed on this connection
    // The version of the file the connection opened on, when it may be kept for the next search.
    std::optional<FileIdentity> m_identity;
};

} // namespace verbulon
