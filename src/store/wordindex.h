#pragma once

#include "store/tableindex.h"

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

namespace verbulon {

struct StoreLocation;

// The store's tables held in memory, for the searches of one process. It holds the words in
// clear: it is never written anywhere.
class WordIndex
{
public:
    // Reads every table tab<n> of the store whose columns are mots and fc, in store order.
    // Returns none when stop turns true meanwhile; raises StoreError when the store fails.
    static std::shared_ptr<const WordIndex> build(const StoreLocation &location, const std::atomic<bool> &stop);

    // The table of that name (names compare as SQLite's do, ignoring ASCII case), or none.
    const TableIndex *table(std::string_view name) const;
    const std::vector<TableIndex> &tables() const { return m_tables; }
    std::size_t memoryBytes() const;

private:
    std::vector<TableIndex> m_tables;
};

} // namespace verbulon
