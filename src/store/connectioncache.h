#pragma once

#include "store/fileidentity.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;

namespace verbulon {

class WordIndex;

// An open, keyed connection to one version of a store file, with what was set up on it: the
// index its statements read (or none) and the tables already shadowed by it.
struct OpenConnection
{
    sqlite3 *db = nullptr;
    QString path;
    FileIdentity identity;
    std::shared_ptr<const WordIndex> index;
    QStringList shadowed;
};

// Keeps the connection of the last search open for the next one, as long as the file stands as
// it was: a search of the window then costs no opening (key derivation, schema read) and no
// shadow tables set up again. One connection is kept; it serves one search at a time.
class ConnectionCache
{
public:
    ConnectionCache() = default;
    ConnectionCache(const ConnectionCache &) = delete;
    ConnectionCache &operator=(const ConnectionCache &) = delete;
    ~ConnectionCache();

    // The kept connection when it was opened on this version of the file with this index; the
    // caller owns it from then on. A kept connection that does not fit is closed.
    std::optional<OpenConnection> take(const QString &path, const FileIdentity &identity,
                                       const std::shared_ptr<const WordIndex> &index);
    // Keeps the connection for the next search (closing the one kept before).
    void keep(OpenConnection connection);

private:
    std::mutex m_mutex;
    std::optional<OpenConnection> m_kept;
};

} // namespace verbulon
