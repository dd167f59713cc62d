/*
 * Reads the first column of many statements on a few threads while the caller still gets the words
 * in statement order. Workers draw statement numbers from the shared counter m_next, fill the
 * matching slot of m_results and signal m_finished; take() waits for the slot it was asked for.
 * m_mutex guards the slots, and m_stop lets the destructor cut the reading short.
 */
#include "store/parallelreads.h"

#include <algorithm>
#include <system_error>

namespace verbulon {

namespace {

// More workers than this only wait for one another on the file and the allocator.
constexpr qsizetype mostWorkers = 4;

// Workers run statements early and in no fixed order, so their connections report nothing; take()
// tells the observer instead.
StoreLocation unobserved(StoreLocation location)
{
    location.statementObserver = nullptr;
    return location;
}

} // namespace

void readWords(const StoreLocation &location, const QStringList &statements,
               const std::function<bool(const QString &word)> &onWord)
{
    if (statements.size() > 1 && !location.engine) {
        // Returning early from the loop destroys reads, which stops and joins the workers.
        ParallelReads reads(location, statements);
        for (qsizetype i = 0; i < reads.count(); ++i)
            for (const QString &word : reads.take(i))
                if (!onWord(word))
                    return;
        return;
    }
    BaseMots base(location);
    base.open();
    for (const QString &statement : statements) {
        LecteurMots reader = base.execute(statement);
        while (reader.advance())
            if (!onWord(reader.word()))
                return;
    }
}

ParallelReads::ParallelReads(StoreLocation location, QStringList statements)
    : m_location(std::move(location)), m_statements(std::move(statements)), m_results(std::size_t(m_statements.size())),
      m_first(std::make_unique<BaseMots>(unobserved(m_location)))
{
    m_first->open();
    // hardware_concurrency() may be 0 when unknown, hence the lower bound; eight cores and three
    // statements give three workers.
    const qsizetype workers =
        std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, std::min(mostWorkers, m_statements.size()));
    // Room is made first, so that the vector need not grow while threads are running.
    m_workers.reserve(std::size_t(workers));
    try {
        m_workers.emplace_back(&ParallelReads::work, this, m_first.get());
        for (qsizetype i = 1; i < workers; ++i)
            m_workers.emplace_back(&ParallelReads::work, this, nullptr);
    } catch (const std::system_error &) {
        // No thread to be had: the workers that started do it all, or this thread does.
        if (m_workers.empty())
            work(m_first.get());
    }
}

ParallelReads::~ParallelReads()
{
    m_stop = true;
    for (std::thread &worker : m_workers)
        worker.join();
}

void ParallelReads::work(BaseMots *first)
{
    std::unique_ptr<BaseMots> own;
    if (!first) {
        own = std::make_unique<BaseMots>(unobserved(m_location));
        try {
            own->open();
        } catch (const StoreError &failure) {
            // The file changed since the first connection opened: the statement this worker
            // would have read fails, the others are left to the workers that did open.
            if (const qsizetype index = m_next++; index < m_statements.size())
                finish(index, {}, failure);
            return;
        }
    }
    BaseMots &base = first ? *first : *own;
    // The atomic increment gives each statement to one worker. An index claimed after m_stop is
    // set stays unfinished; by then the object is being destroyed and no take() may be waiting.
    for (qsizetype index = m_next++; index < m_statements.size() && !m_stop; index = m_next++)
        read(base, index);
}

void ParallelReads::read(BaseMots &base, qsizetype index)
{
    QStringList words;
    try {
        LecteurMots reader = base.execute(m_statements.at(index));
        while (!m_stop && reader.advance())
            words << reader.word();
    } catch (const StoreError &failure) {
        finish(index, {}, failure);
        return;
    }
    finish(index, std::move(words), std::nullopt);
}

void ParallelReads::finish(qsizetype index, QStringList words, std::optional<StoreError> failure)
{
    {
        // done is set under the mutex that take() waits with, so the wake-up cannot slip between
        // its test and its sleep.
        const std::lock_guard lock(m_mutex);
        Result &result = m_results[std::size_t(index)];
        result.words = std::move(words);
        result.failure = std::move(failure);
        result.done = true;
    }
    m_finished.notify_all();
}

QStringList ParallelReads::take(qsizetype index)
{
    // Called before the lock is taken, so the observer never holds up the workers.
    if (m_location.statementObserver)
        m_location.statementObserver(m_statements.at(index));
    std::unique_lock lock(m_mutex);
    Result &result = m_results[std::size_t(index)];
    m_finished.wait(lock, [&] { return result.done; });
    if (result.failure)
        throw *result.failure;
    return std::move(result.words);
}

} // namespace verbulon
