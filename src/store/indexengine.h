#pragma once

#include "store/fileidentity.h"

#include <QString>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace verbulon {

class WordIndex;
struct StoreLocation;

// Keeps, for the searches of one process, an in-memory index of each store file they read,
// built on a worker thread. A search asks for the index of the file as it stands now: when it is
// not ready, or was built from an earlier version of the file, the search reads the file and a
// build starts in the background.
class IndexEngine
{
public:
    IndexEngine() = default;
    IndexEngine(const IndexEngine &) = delete;
    IndexEngine &operator=(const IndexEngine &) = delete;
    // Stops the builds under way and waits for them.
    ~IndexEngine();

    // Starts building the index of the store, unless it is ready or under way.
    void prepare(const StoreLocation &location);
    // The index of the store file as it stands now, or none (then a build starts).
    std::shared_ptr<const WordIndex> indexFor(const StoreLocation &location);
    // Waits until no build is under way; every worker has been joined then.
    void waitForBuilds();
    // The worker threads not joined yet, running or ended.
    std::size_t workerThreads();

private:
    struct Entry
    {
        std::shared_ptr<const WordIndex> index;
        std::optional<FileIdentity> builtFrom;
        std::optional<FileIdentity> failedOn; // not tried again until the file changes
        bool building = false;
    };

    void build(QString path, StoreLocation location);
    // Joins the workers whose build has ended; m_mutex held.
    void joinFinished();

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<QString, Entry> m_entries; // by absolute file path
    std::vector<std::thread> m_threads;
    std::vector<std::thread::id> m_finished; // workers past their last use of the engine
    int m_building = 0;
    std::atomic<bool> m_stop{false};
};

} // namespace verbulon
