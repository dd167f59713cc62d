#pragma once

#include <QtGlobal>

namespace verbulon::tables {

// The store holds one table per word length, tab2 … tab15, and none for other lengths.
inline constexpr int shortest = 2;
inline constexpr int longest = 15;

constexpr bool exists(qsizetype length)
{
    return length >= shortest && length <= longest;
}

} // namespace verbulon::tables
