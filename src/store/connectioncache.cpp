/*
 * Passes one open connection from a finished search to the next through a single slot: take
 * empties it, keep fills it, and a connection that no longer fits or is displaced gets closed.
 */
#include "store/connectioncache.h"

#include <sqlite3.h>

namespace verbulon {

ConnectionCache::~ConnectionCache()
{
    if (m_kept)
        sqlite3_close_v2(m_kept->db);
}

std::optional<OpenConnection> ConnectionCache::take(const QString &path, const FileIdentity &identity,
                                                    const std::shared_ptr<const WordIndex> &index)
{
    std::optional<OpenConnection> kept;
    {
        const std::lock_guard lock(m_mutex);
        kept.swap(m_kept);
    }
    // Indexes are compared by pointer, so a connection shadowed by a replaced index is dropped
    // too.
    if (kept && (kept->path != path || kept->identity != identity || kept->index != index)) {
        sqlite3_close_v2(kept->db);
        kept.reset();
    }
    return kept;
}

void ConnectionCache::keep(OpenConnection connection)
{
    std::optional<OpenConnection> previous(std::move(connection));
    {
        const std::lock_guard lock(m_mutex);
        previous.swap(m_kept);
    }
    if (previous)
        sqlite3_close_v2(previous->db);
}

} // namespace verbulon
