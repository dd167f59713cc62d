/*
 * Does set arithmetic on row numbers, 64 at a time. Row r is bit r % 64 of word r / 64, and sets
 * of different lengths mix freely because an absent word counts as zero; each operation has to
 * keep that reading.
 */
#include "store/rowbits.h"

#include <algorithm>
#include <bit>

namespace verbulon {

namespace {
constexpr std::size_t bitsPerWord = 64;
}

RowBits::RowBits(std::size_t size, bool all)
{
    if (!all)
        return;
    // For 70 rows, two words are set and the last is cut to its low 6 bits, 63; stray bits past
    // the size would show up in next() and count(). For 64 rows the tail is 0 and the word stays
    // full.
    m_words.assign((size + bitsPerWord - 1) / bitsPerWord, ~std::uint64_t(0));
    if (const std::size_t tail = size % bitsPerWord; tail != 0)
        m_words.back() = (std::uint64_t(1) << tail) - 1;
}

void RowBits::reset(std::size_t row)
{
    if (const std::size_t word = row / bitsPerWord; word < m_words.size())
        m_words[word] &= ~(std::uint64_t(1) << (row % bitsPerWord));
}

bool RowBits::test(std::size_t row) const
{
    const std::size_t word = row / bitsPerWord;
    return word < m_words.size() && (m_words[word] >> (row % bitsPerWord) & 1) != 0;
}

void RowBits::clear()
{
    m_words.clear();
}

RowBits &RowBits::operator&=(const RowBits &other)
{
    // Rows past the end of other are not in it, so they go; afterwards other has a word for each
    // one left here.
    if (other.m_words.size() < m_words.size())
        m_words.resize(other.m_words.size());
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_words[i] &= other.m_words[i];
    return *this;
}

RowBits &RowBits::operator|=(const RowBits &other)
{
    if (other.m_words.size() > m_words.size())
        m_words.resize(other.m_words.size(), 0);
    for (std::size_t i = 0; i < other.m_words.size(); ++i)
        m_words[i] |= other.m_words[i];
    return *this;
}

void RowBits::subtract(const RowBits &other)
{
    const std::size_t common = std::min(m_words.size(), other.m_words.size());
    for (std::size_t i = 0; i < common; ++i)
        m_words[i] &= ~other.m_words[i];
}

std::size_t RowBits::next(std::size_t from) const
{
    std::size_t word = from / bitsPerWord;
    if (word >= m_words.size())
        return npos;
    // Hides the rows before from: for 70, bits 0 to 5 of word 1.
    std::uint64_t bits = m_words[word] & (~std::uint64_t(0) << (from % bitsPerWord));
    while (bits == 0) {
        if (++word == m_words.size())
            return npos;
        bits = m_words[word];
    }
    return word * bitsPerWord + std::size_t(std::countr_zero(bits));
}

std::size_t RowBits::count() const
{
    std::size_t total = 0;
    for (const std::uint64_t word : m_words)
        total += std::size_t(std::popcount(word));
    return total;
}

bool RowBits::none() const
{
    return std::all_of(m_words.begin(), m_words.end(), [](std::uint64_t word) { return word == 0; });
}

} // namespace verbulon
