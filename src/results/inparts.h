#pragma once

#include <QtGlobal>

#include <functional>
#include <type_traits>
#include <vector>

namespace verbulon {

// A long list cut into parts worked on at once, each part on a thread of its own.
namespace inparts {

// How many parts a list of that many items is cut into: one per grain items, at most 4, at
// least 1. Fewer threads than this would leave cores idle; more only wait on the allocator.
qsizetype count(qsizetype items, qsizetype grain);

// The first item of part of parts over items; begin(parts, parts, items) is items.
constexpr qsizetype begin(qsizetype part, qsizetype parts, qsizetype items)
{
    return items * part / parts;
}

// Runs work(part) for every part from 0 to parts − 1 and returns once all have ended. The calling
// thread takes part 0, and any part whose thread cannot be started.
void run(qsizetype parts, const std::function<void(qsizetype part)> &work);

// Cuts items into parts, runs work(first, last) on the items of each at once, and returns what
// each part gave, in the parts' order.
template <typename Work> auto map(qsizetype parts, qsizetype items, Work work)
{
    using Result = decltype(work(qsizetype(), qsizetype()));
    // std::vector<bool> packs its items into shared words, which the threads would all write.
    static_assert(!std::is_same_v<Result, bool>, "a part gives a char, not a bool");
    std::vector<Result> results(static_cast<std::size_t>(parts));
    run(parts, [&](qsizetype part) {
        results[std::size_t(part)] = work(begin(part, parts, items), begin(part + 1, parts, items));
    });
    return results;
}

} // namespace inparts

} // namespace verbulon
