#pragma once

#include "store/basemots.h"
#include "store/storelocation.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace verbulon {

// Runs the statements in their order and gives onWord the first column of each row, in row
// order, until it returns false. Several statements read from the file run at once on several
// connections (see ParallelReads); an in-memory index answers faster than a second connection
// opens, so its statements run one after the other on one connection. Either way onWord sees
// the same words in the same order, and a failure is raised after the words before it.
void readWords(const StoreLocation &location, const QStringList &statements,
               const std::function<bool(const QString &word)> &onWord);

// Runs several statements at once, each worker on its own connection, and hands their words
// back in the statements' order, as if they had run one after the other on one connection: the
// statement observer sees each statement just before its words are taken, and a statement's
// failure is raised when its words are asked for, after those of the statements before it.
class ParallelReads
{
public:
    // The first connection opens here, so that a store that cannot be opened fails at once, before
    // any statement, as it does for a single connection.
    ParallelReads(StoreLocation location, QStringList statements);
    ParallelReads(const ParallelReads &) = delete;
    ParallelReads &operator=(const ParallelReads &) = delete;
    // Stops the workers (a statement being read is left unfinished) and waits for them.
    ~ParallelReads();

    qsizetype count() const { return m_statements.size(); }
    // The first column of every row of statement index, in row order; taken once, in increasing
    // order of index.
    QStringList take(qsizetype index);

private:
    struct Result
    {
        bool done = false;
        QStringList words;
        std::optional<StoreError> failure;
    };

    // Reads statements until none is left, on first, or on a connection of its own when null.
    void work(BaseMots *first);
    void read(BaseMots &base, qsizetype index);
    void finish(qsizetype index, QStringList words, std::optional<StoreError> failure);

    StoreLocation m_location;
    QStringList m_statements;
    std::vector<Result> m_results;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::atomic<qsizetype> m_next{0};
    std::atomic<bool> m_stop{false};
    std::unique_ptr<BaseMots> m_first; // opened by the constructor, read by the first worker
    std::vector<std::thread> m_workers;
};

} // namespace verbulon
