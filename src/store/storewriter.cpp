#include "store/storewriter.h"

#include "cli/terminal.h"
#include "store/basemots.h"
#include "store/buildprogress.h"
#include "store/cipher.h"
#include "store/interruptcleanup.h"
#include "store/sqlitelibrary.h"
#include "store/tables.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace verbulon {

namespace {

// Beside the store while it is written; the rest of the name is random.
const QString temporaryInfix = QStringLiteral(".en-construction-");
constexpr int temporaryRandomLength = 6;

class Connection
{
public:
    explicit Connection(const QString &path)
    {
        sqlitelibrary::prepare();
        m_rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    }
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db() const { return m_db; }
    // The result code of the last failed step, SQLITE_OK while none failed.
    int rc() const { return m_rc; }
    bool check(int rc)
    {
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            m_rc = rc;
        return m_rc == SQLITE_OK;
    }
    bool exec(const QString &sql)
    {
        return check(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr));
    }

private:
    sqlite3 *m_db = nullptr;
    int m_rc = SQLITE_OK;
};

// One more word written; SQLITE_INTERRUPT once the player has cancelled the build.
int counted(BuildProgress &progress)
{
    ++progress.done;
    return progress.cancelled ? SQLITE_INTERRUPT : SQLITE_OK;
}

bool fillStore(Connection &connection, const wordlist::Words &words, const QByteArray &password,
               BuildProgress *progress)
{
    if (connection.rc() != SQLITE_OK || !connection.check(cipher::keyConnection(connection.db(), password)))
        return false;
    if (!connection.exec(QStringLiteral("PRAGMA journal_mode = OFF")) || !connection.exec(QStringLiteral("BEGIN")))
        return false;
    for (int length = tables::shortest; length <= tables::longest; ++length) {
        // NOCASE: the dialect's "mots = 'text'" compares without regard to case.
        if (!connection.exec(
                QStringLiteral("CREATE TABLE tab%1 (mots TEXT NOT NULL COLLATE NOCASE, fc TEXT)").arg(length)) ||
            !connection.exec(QStringLiteral("CREATE INDEX tab%1_mots ON tab%1 (mots)").arg(length)))
            return false;
    }

    for (int length = tables::shortest; length <= tables::longest; ++length) {
        sqlite3_stmt *insert = nullptr;
        const QByteArray sql = QStringLiteral("INSERT INTO tab%1 (mots, fc) VALUES (?, ?)").arg(length).toUtf8();
        if (!connection.check(sqlite3_prepare_v2(connection.db(), sql.constData(), -1, &insert, nullptr)))
            return false;
        for (const auto &[word, conjugated] : words) {
            if (word.size() != length)
                continue;
            const QByteArray text = word.toUtf8();
            sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, conjugated ? "1" : "0", 1, SQLITE_STATIC);
            if (!connection.check(sqlite3_step(insert)) || (progress && !connection.check(counted(*progress)))) {
                sqlite3_finalize(insert);
                return false;
            }
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    return connection.exec(QStringLiteral("COMMIT"));
}

// Why SQLite could not write the store, in French (its own texts are English).
QString writeFailure(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("le disque est plein");
    case SQLITE_IOERR:
        return QStringLiteral("erreur d'écriture sur le disque");
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("le fichier ne peut pas être créé");
    case SQLITE_NOMEM:
        return QStringLiteral("la mémoire manque");
    case SQLITE_INTERRUPT:
        return QStringLiteral("la construction a été annulée");
    default:
        return QStringLiteral("erreur SQLite %1").arg(rc);
    }
}

// Whether a file is the temporary store of a build that is still running: each build keeps
// its temporary file locked until it ends, and a lock dies with its process.
bool heldByRunningBuild(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true; // not ours to judge
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Earlier builds of the same store that a kill stopped before their end left their temporary
// files; none of them can be finished, so they go.
void removeLeftovers(const QFileInfo &target)
{
    const QDir dir = target.absoluteDir();
    const QString pattern = target.fileName() + temporaryInfix + QString(temporaryRandomLength, u'?');
    for (const QFileInfo &file : dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (!heldByRunningBuild(file.filePath()))
            QFile::remove(file.filePath());
}

} // namespace

QString writeStore(const wordlist::Words &words, const QString &path, const QByteArray &password,
                   BuildProgress *progress)
{
    const QFileInfo target(path);
    if (words.empty())
        return QStringLiteral("la liste ne donne aucun mot de 2 à 15 lettres : aucune base écrite, « %1 » reste "
                              "tel quel")
            .arg(path);
    if (target.isDir())
        return QStringLiteral("« %1 » est un dossier : donner le nom du fichier de la base").arg(path);
    removeLeftovers(target);

    // A unique name beside the target, on the same file system for the rename. The file stays
    // open, and locked, until the build ends.
    QTemporaryFile temporary(
        target.absoluteDir().filePath(target.fileName() + temporaryInfix + QString(temporaryRandomLength, u'X')));
    if (!temporary.open())
        return QStringLiteral("impossible d'écrire dans le dossier %1").arg(target.absolutePath());
    const QString temporaryPath = temporary.fileName();
    flock(temporary.handle(), LOCK_EX);
    const RemovedOnInterrupt removedOnInterrupt(temporaryPath);

    int rc = SQLITE_OK;
    {
        Connection connection(temporaryPath);
        if (progress)
            progress->start(qint64(words.size()));
        if (!fillStore(connection, words, password, progress))
            rc = connection.rc();
    }
    if (rc != SQLITE_OK)
        return QStringLiteral("écriture de la base impossible (%1) : « %2 » reste tel quel")
            .arg(writeFailure(rc), path);
    // The temporary file is private to its owner; a store is read by every user.
    QFile::setPermissions(temporaryPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // rename() replaces the target in one step; QFile::rename() would refuse an existing one.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        return QStringLiteral("impossible de remplacer %1").arg(path);
    temporary.setAutoRemove(false);
    return {};
}

QStringList dumpStore(const QString &path, const QByteArray &password, QString *error)
{
    const QFileInfo file(path);
    BaseMots base({file.absolutePath(), file.fileName(), password, {}});
    QStringList lines;
    try {
        base.open();
        for (int length = tables::shortest; length <= tables::longest; ++length) {
            LecteurMots reader = base.execute(QStringLiteral("Select mots, fc FROM tab%1").arg(length));
            // One line per row whatever a foreign store holds: its columns' control characters
            // are written out as escapes.
            while (reader.advance())
                lines << terminal::printable(reader.word()) + u'\t' + terminal::printable(reader.column(1));
        }
    } catch (const StoreError &failure) {
        *error = failure.message();
        return {};
    }
    lines.sort();
    return lines;
}

} // namespace verbulon
