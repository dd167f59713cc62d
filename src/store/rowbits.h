#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace verbulon {

// A set of the rows 0 … size − 1 of one table, one bit per row. A set may hold fewer words than
// its size asks for: the rows past its last word are simply not in it, so a set that no row
// reached costs nothing.
class RowBits
{
public:
    RowBits() = default;
    // The empty set, or every row when all is true.
    explicit RowBits(std::size_t size, bool all = false);

    void set(std::size_t row)
    {
        const std::size_t word = row / 64;
        if (word >= m_words.size())
            m_words.resize(word + 1, 0);
        m_words[word] |= std::uint64_t(1) << (row % 64);
    }
    void reset(std::size_t row);
    bool test(std::size_t row) const;
    void clear();

    RowBits &operator&=(const RowBits &other);
    RowBits &operator|=(const RowBits &other);
    // Takes out the rows of other.
    void subtract(const RowBits &other);

    // The first row at or after from, or npos.
    std::size_t next(std::size_t from) const;
    std::size_t count() const;
    bool none() const;
    std::size_t memoryBytes() const { return m_words.capacity() * sizeof(std::uint64_t); }
    // Gives back the room that growing row by row left over.
    void shrink() { m_words.shrink_to_fit(); }

    static constexpr std::size_t npos = std::size_t(-1);

private:
    std::vector<std::uint64_t> m_words;
};

} // namespace verbulon
