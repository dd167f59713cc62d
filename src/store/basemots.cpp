#include "store/basemots.h"

#include "store/asciitext.h"
#include "store/cipher.h"
#include "store/connectioncache.h"
#include "store/indexengine.h"
#include "store/indexmodule.h"
#include "store/likefunction.h"
#include "store/sqlitelibrary.h"
#include "store/storeerror.h"
#include "store/wordindex.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace verbulon {

namespace {

using Kind = StoreError::Kind;

QString quoted(const QString &text)
{
    return QStringLiteral("« %1 »").arg(text);
}

QString damaged(const QString &path)
{
    return QStringLiteral("Le fichier de mots %1 est endommagé.").arg(quoted(path));
}

} // namespace

BaseMots::BaseMots(StoreLocation location) : m_location(std::move(location)) {}

BaseMots::~BaseMots()
{
    close();
}

void BaseMots::open()
{
    const QString path = m_location.filePath();
    // Taken before the file is opened: a file replaced in between is opened again next time.
    const std::optional<FileIdentity> identity =
        m_location.connections ? FileIdentity::of(QFileInfo(path).absoluteFilePath()) : std::nullopt;
    if (identity && reopenKept(*identity)) {
        m_identity = identity;
        return;
    }
    const QFileInfo file(path);
    if (file.isDir())
        throw StoreError(
            Kind::Directory,
            QStringLiteral("Le fichier de mots %1 est un dossier, pas une base de mots.").arg(quoted(path)));
    if (!file.isFile()) {
        if (!m_location.searchedDirectories.isEmpty()) {
            QStringList places;
            for (const QString &directory : m_location.searchedDirectories)
                places << quoted(directory);
            throw StoreError(Kind::MissingFile,
                             QStringLiteral("Le fichier de mots %1 est introuvable (cherché dans %2).")
                                 .arg(quoted(m_location.fileName), places.join(QStringLiteral(" puis "))));
        }
        throw StoreError(Kind::MissingFile, QStringLiteral("Le fichier de mots %1 est introuvable.").arg(quoted(path)));
    }
    if (file.size() == 0 || file.size() % cipher::pageSize != 0)
        throw StoreError(Kind::DamagedFile, damaged(path));

    sqlitelibrary::prepare();
    // A connection serves one thread only (a search, or one worker of the index build), so it
    // needs none of the locks SQLite takes around each call by default.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        close();
        throw StoreError(Kind::MissingFile,
                         QStringLiteral("Le fichier de mots %1 ne peut pas être lu.").arg(quoted(path)));
    }
    int rc = cipher::keyConnection(m_db, m_location.password);
    if (rc == SQLITE_OK)
        rc = registerLikeFunction(m_db);
    if (rc != SQLITE_OK) {
        close();
        throw StoreError(
            Kind::BadStatement,
            QStringLiteral("Le fichier de mots %1 ne peut pas être préparé à la lecture (erreur SQLite %2).")
                .arg(quoted(path))
                .arg(rc));
    }
    // A search scans each table it reads once, and repeated searches read the in-memory index:
    // a page cache of 128 KiB in place of SQLite's 2 MiB keeps the memory of several connections
    // reading at once low, and costs no time.
    sqlite3_exec(m_db, "PRAGMA cache_size = -128", nullptr, nullptr, nullptr);
    // The schema starts on the first page. A first page that the key does not decrypt means a
    // wrong password (or no store at all); any other failure here means a first page that opens
    // and later pages that do not, as in a file cut short.
    rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        close();
        if ((rc & 0xff) != SQLITE_NOTADB)
            throw StoreError(Kind::DamagedFile, damaged(path));
        throw StoreError(Kind::WrongPassword,
                         QStringLiteral("Le fichier de mots %1 ne s'ouvre pas avec le mot de passe de la base "
                                        "(mot de passe erroné, ou fichier qui n'est pas une base de mots).")
                             .arg(quoted(path)));
    }
    // Asked once the file has opened with the password, so a failing store fails as before.
    if (m_location.engine) {
        m_index = m_location.engine->indexFor(m_location);
        if (m_index && registerIndexModule(m_db, m_index) != SQLITE_OK)
            m_index = nullptr;
    }
    m_identity = identity;
}

// The connection of the previous search, when the file has not changed since it opened and the
// index it reads is still the one to read.
bool BaseMots::reopenKept(const FileIdentity &identity)
{
    const std::shared_ptr<const WordIndex> index =
        m_location.engine ? m_location.engine->indexFor(m_location) : std::shared_ptr<const WordIndex>();
    std::optional<OpenConnection> kept =
        m_location.connections->take(QFileInfo(m_location.filePath()).absoluteFilePath(), identity, index);
    if (!kept)
        return false;
    m_db = kept->db;
    m_index = std::move(kept->index);
    m_shadowed = std::move(kept->shadowed);
    return true;
}

void BaseMots::close()
{
    if (m_db && m_location.connections && m_identity) {
        m_location.connections->keep({m_db, QFileInfo(m_location.filePath()).absoluteFilePath(), *m_identity,
                                      std::move(m_index), std::move(m_shadowed)});
        m_db = nullptr;
    }
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_identity.reset();
    m_index = nullptr;
    m_shadowed.clear();
}

// Only the tables the statement reads get their shadow: creating all fourteen at each open
// would cost more than most searches.
void BaseMots::shadowTablesOf(const QString &statement)
{
    for (const QString &name : tablesNamed(statement)) {
        const QString table = name.toLower();
        if (m_shadowed.contains(table) || !m_index->table(table.toStdString()))
            continue;
        if (shadowTable(m_db, table) != SQLITE_OK)
            throw error(sqlite3_errcode(m_db), statement);
        m_shadowed << table;
    }
}

LecteurMots BaseMots::execute(const QString &statement)
{
    if (m_location.statementObserver)
        m_location.statementObserver(statement);
    if (!m_db)
        throw StoreError(Kind::BadStatement, QStringLiteral("Le fichier de mots n'est pas ouvert."));

    if (m_index)
        shadowTablesOf(statement);
    const QByteArray text = statement.toUtf8();
    sqlite3_stmt *prepared = nullptr;
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &prepared, &tail);
    if (rc != SQLITE_OK)
        throw error(rc, statement);
    if (!prepared || QByteArray(tail).trimmed().size() > 0 || !sqlite3_stmt_readonly(prepared)) {
        sqlite3_finalize(prepared);
        throw StoreError(
            Kind::BadStatement,
            QStringLiteral("L'instruction %1 n'est pas une seule lecture de la base.").arg(quoted(statement)));
    }
    LecteurMots reader(this, prepared, statement);
    reader.step();
    return reader;
}

StoreError BaseMots::error(int rc, const QString &statement) const
{
    // SQLite's own texts are English: they are only read here, to name the failure in French.
    const QString detail = QString::fromUtf8(sqlite3_errmsg(m_db));
    const QString path = quoted(m_location.filePath());
    static const QRegularExpression noSuchTable(QStringLiteral("^no such table: (\\S+)"));
    static const QRegularExpression noSuchColumn(QStringLiteral("^no such column: (\\S+)"));
    if (const auto table = noSuchTable.match(detail); table.hasMatch())
        return StoreError(Kind::UnknownTable, QStringLiteral("La table %1 n'existe pas dans le fichier de mots %2.")
                                                  .arg(quoted(table.captured(1)), path));
    if (const auto column = noSuchColumn.match(detail); column.hasMatch())
        return StoreError(Kind::UnknownColumn,
                          QStringLiteral("La colonne %1 n'existe pas dans les tables du fichier de mots %2.")
                              .arg(quoted(column.captured(1)), path));
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_FORMAT:
        return StoreError(Kind::DamagedFile, damaged(m_location.filePath()));
    case SQLITE_NOMEM:
        return StoreError(Kind::BadStatement,
                          QStringLiteral("La mémoire manque pour lire le fichier de mots %1.").arg(path));
    default:
        return StoreError(Kind::BadStatement,
                          QStringLiteral("La base de mots ne sait pas exécuter l'instruction %1 (erreur SQLite %2).")
                              .arg(quoted(statement))
                              .arg(rc));
    }
}

LecteurMots::LecteurMots(const BaseMots *base, sqlite3_stmt *statement, QString text)
    : m_base(base), m_statement(statement), m_text(std::move(text))
{}

LecteurMots::LecteurMots(LecteurMots &&other) noexcept
    : m_base(other.m_base), m_statement(std::exchange(other.m_statement, nullptr)), m_text(std::move(other.m_text)),
      m_hasRow(other.m_hasRow), m_anyRow(other.m_anyRow), m_advanced(other.m_advanced)
{}

LecteurMots &LecteurMots::operator=(LecteurMots &&other) noexcept
{
    if (this != &other) {
        close();
        m_base = other.m_base;
        m_statement = std::exchange(other.m_statement, nullptr);
        m_text = std::move(other.m_text);
        m_hasRow = other.m_hasRow;
        m_anyRow = other.m_anyRow;
        m_advanced = other.m_advanced;
    }
    return *this;
}

LecteurMots::~LecteurMots()
{
    close();
}

void LecteurMots::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        m_hasRow = m_anyRow = true;
        return;
    }
    m_hasRow = false;
    if (rc != SQLITE_DONE) {
        const StoreError failure = m_base->error(rc, m_text);
        close();
        throw failure;
    }
}

bool LecteurMots::advance()
{
    if (!m_statement)
        return false;
    // execute() already stepped onto the first row, to answer hasRows().
    if (!m_advanced)
        m_advanced = true;
    else if (m_hasRow)
        step();
    return m_hasRow;
}

QString LecteurMots::column(int index) const
{
    if (!m_statement || !m_hasRow)
        return {};
    const std::optional<std::string_view> text = utf8(index);
    if (!text)
        throw StoreError(StoreError::Kind::DamagedFile,
                         QStringLiteral("Le fichier de mots contient une ligne sans mot."));
    // ASCII widens to UTF-16 faster than UTF-8 decodes.
    return isAscii(*text) ? QString::fromLatin1(text->data(), qsizetype(text->size()))
                          : QString::fromUtf8(text->data(), qsizetype(text->size()));
}

std::optional<std::string_view> LecteurMots::utf8(int index) const
{
    if (!m_statement || !m_hasRow)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
    if (!text)
        return std::nullopt;
    return std::string_view(text, std::size_t(sqlite3_column_bytes(m_statement, index)));
}

qint64 LecteurMots::integer(int index) const
{
    return m_statement && m_hasRow ? sqlite3_column_int64(m_statement, index) : 0;
}

void LecteurMots::close()
{
    if (m_statement) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_hasRow = false;
    }
}

} // namespace verbulon
