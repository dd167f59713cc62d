/*
 * Builds a keyed SQLite store from a word list, and reads one back as sorted text lines. The words
 * are spread over one table per word length, and both directions walk the same range of lengths.
 * Writing fills a temporary file, closes it and only then renames it over the target, so a failure
 * before the rename leaves an existing store as it was. Failures come back as text: writeStore
 * returns it, dumpStore puts it in its error argument.
 */
#include "storewriter.h"

#include "store/basemots.h"
#include "store/cipher.h"
#include "store/tables.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace verbulon {

namespace {

// Owns one SQLite handle and closes it on destruction, hence no copying: two owners would close it
// twice. The handle is kept even when opening fails, because SQLite still reports the reason
// through it.
class Connection
{
public:
    explicit Connection(const QString &path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            m_failed = true;
    }
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db() const { return m_db; }
    bool failed() const { return m_failed; }
    QString lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    bool exec(const QString &sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3 *m_db = nullptr;
    bool m_failed = false;
};

// Returns an empty string on success, otherwise the reason. An early return may leave a
// half-filled file, which writeStore then discards.
QString fillStore(Connection &connection, const wordlist::Words &words, const QByteArray &password)
{
    // The key is set before the first statement, since it must be in place before any page is read
    // or written.
    if (connection.failed() || cipher::keyConnection(connection.db(), password) != SQLITE_OK)
        return QStringLiteral("impossible de créer la base : %1").arg(connection.lastError());
    // Without a journal SQLite can't roll back, which is acceptable because a failed file is
    // thrown away. The single transaction spares a commit for every inserted word.
    if (!connection.exec(QStringLiteral("PRAGMA journal_mode = OFF")) || !connection.exec(QStringLiteral("BEGIN")))
        return connection.lastError();
    for (int length = tables::shortest; length <= tables::longest; ++length) {
        // NOCASE: the dialect's "mots = 'text'" compares without regard to case.
        if (!connection.exec(
                QStringLiteral("CREATE TABLE tab%1 (mots TEXT NOT NULL COLLATE NOCASE, fc TEXT)").arg(length)) ||
            !connection.exec(QStringLiteral("CREATE INDEX tab%1_mots ON tab%1 (mots)").arg(length)))
            return connection.lastError();
    }

    for (int length = tables::shortest; length <= tables::longest; ++length) {
        sqlite3_stmt *insert = nullptr;
        const QByteArray sql = QStringLiteral("INSERT INTO tab%1 (mots, fc) VALUES (?, ?)").arg(length).toUtf8();
        if (sqlite3_prepare_v2(connection.db(), sql.constData(), -1, &insert, nullptr) != SQLITE_OK)
            return connection.lastError();
        for (const auto &[word, conjugated] : words) {
            // Each pass takes only the words for its own table. The length counts UTF-16 units,
            // not bytes: "ÉTÉ" goes to the table for 3, though it takes 5 bytes in UTF-8.
            if (word.size() != length)
                continue;
            const QByteArray text = word.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, whose buffer ends with this round of
            // the loop. The literals bound below last as long as the program and need no copy.
            sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, conjugated ? "1" : "0", 1, SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                // A statement left open would keep the connection, and with it the file, alive
                // after sqlite3_close_v2.
                sqlite3_finalize(insert);
                return connection.lastError();
            }
            // Makes the statement ready to run again; the next word overwrites both bindings.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    if (!connection.exec(QStringLiteral("COMMIT")))
        return connection.lastError();
    return {};
}

} // namespace

QString writeStore(const wordlist::Words &words, const QString &path, const QByteArray &password)
{
    const QFileInfo target(path);
    // Reserves a unique name beside the target, on the same file system for the rename.
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open())
        return QStringLiteral("impossible d'écrire dans le dossier %1").arg(target.absolutePath());
    // Closing keeps the empty file and its name, and SQLite opens an empty file as a new database.
    temporary.close();

    QString reason;
    {
        // The inner block closes the connection before the file is renamed.
        Connection connection(temporary.fileName());
        reason = fillStore(connection, words, password);
    }
    if (!reason.isEmpty())
        return reason;
    // The temporary file is private to its owner; a store is read by every user.
    QFile::setPermissions(temporary.fileName(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() replaces the target in one step; QFile::rename() would refuse an existing one.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QStringLiteral("impossible de remplacer %1").arg(path);
    // The temporary name is gone after the rename, so there is nothing left to remove. On the
    // earlier returns automatic removal is still on and deletes the unfinished file.
    temporary.setAutoRemove(false);
    return {};
}

// The error argument must not be null and is set only on failure, so the caller passes in an empty
// string. A failure midway also drops the lines already read.
QStringList dumpStore(const QString &path, const QByteArray &password, QString *error)
{
    const QFileInfo file(path);
    BaseMots base({file.absolutePath(), file.fileName(), password, {}});
    QStringList lines;
    try {
        base.open();
        for (int length = tables::shortest; length <= tables::longest; ++length) {
            LecteurMots reader = base.execute(QStringLiteral("Select mots, fc FROM tab%1").arg(length));
            while (reader.advance())
                lines << reader.word() + u'\t' + reader.column(1);
        }
    } catch (const StoreError &failure) {
        *error = failure.message();
        return {};
    }
    // The tables were read by length, so the sort merges them into one order. The tab sorts before
    // letters, which puts "AB" and its flag ahead of "ABC".
    lines.sort();
    return lines;
}

} // namespace verbulon
