#include "store/indexengine.h"

#include "store/memoryrelease.h"
#include "store/storeerror.h"
#include "store/storelocation.h"
#include "store/wordindex.h"

#include <QFileInfo>

#include <algorithm>

namespace verbulon {

namespace {
// A file replaced while it was read is read again, a few times at most.
constexpr int readAttempts = 3;
} // namespace

IndexEngine::~IndexEngine()
{
    m_stop = true;
    for (std::thread &thread : m_threads)
        thread.join();
}

void IndexEngine::prepare(const StoreLocation &location)
{
    indexFor(location);
}

std::shared_ptr<const WordIndex> IndexEngine::indexFor(const StoreLocation &location)
{
    const QString path = QFileInfo(location.filePath()).absoluteFilePath();
    const std::optional<FileIdentity> identity = FileIdentity::of(path);
    if (!identity)
        return nullptr;
    const std::lock_guard lock(m_mutex);
    Entry &entry = m_entries[path];
    if (entry.index && entry.builtFrom == identity)
        return entry.index;
    if (!entry.building && entry.failedOn != identity) {
        // A store changed many times must not gather one ended thread per version.
        joinFinished();
        entry.building = true;
        ++m_building;
        // The builder reads the file on its own connection, seen by nobody.
        m_threads.emplace_back(&IndexEngine::build, this, path,
                               StoreLocation{location.directory, location.fileName, location.password, {}});
    }
    return nullptr;
}

void IndexEngine::build(QString path, StoreLocation location)
{
    std::shared_ptr<const WordIndex> index;
    std::optional<FileIdentity> identity;
    for (int attempt = 0; attempt < readAttempts && !m_stop; ++attempt) {
        identity = FileIdentity::of(path);
        try {
            index = WordIndex::build(location, m_stop);
        } catch (const StoreError &) {
            index = nullptr;
        } catch (const std::bad_alloc &) {
            index = nullptr;
        }
        if (identity && identity == FileIdentity::of(path))
            break;
        index = nullptr;
    }

    // What the build's readers freed would otherwise stay with this thread's pool.
    releaseFreedMemory();
    const std::lock_guard lock(m_mutex);
    Entry &entry = m_entries[path];
    entry.building = false;
    if (index) {
        entry.index = std::move(index);
        entry.builtFrom = identity;
    } else {
        entry.failedOn = identity;
    }
    --m_building;
    m_finished.push_back(std::this_thread::get_id());
    m_idle.notify_all();
}

void IndexEngine::joinFinished()
{
    // A finished worker has let go of the mutex for good, so joining it here cannot wait on us.
    std::erase_if(m_threads, [this](std::thread &thread) {
        if (std::find(m_finished.begin(), m_finished.end(), thread.get_id()) == m_finished.end())
            return false;
        thread.join();
        return true;
    });
    m_finished.clear();
}

std::size_t IndexEngine::workerThreads()
{
    const std::lock_guard lock(m_mutex);
    return m_threads.size();
}

void IndexEngine::waitForBuilds()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_building == 0; });
    joinFinished();
}

} // namespace verbulon
