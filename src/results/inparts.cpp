/*
 * Splits work over a few threads, the caller's own included, and waits for them all.
 */
#include "results/inparts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace verbulon {

qsizetype inparts::count(qsizetype items, qsizetype grain)
{
    constexpr qsizetype most = 4;
    // 40000 items with a grain of 16384 give at most 2 parts. hardware_concurrency() may return 0,
    // which max() lifts to 1 so that clamp's bounds stay in order.
    return std::clamp<qsizetype>(items / std::max<qsizetype>(grain, 1), 1,
                                 std::min<qsizetype>(most, std::max(1u, std::thread::hardware_concurrency())));
}

void inparts::run(qsizetype parts, const std::function<void(qsizetype part)> &work)
{
    std::vector<std::thread> threads;
    std::vector<qsizetype> left; // parts no thread could take
    for (qsizetype part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(work, part);
        } catch (const std::system_error &) {
            left.push_back(part);
        }
    }
    // Started last, so that part 0 overlaps with the others.
    if (parts > 0)
        work(0);
    for (const qsizetype part : left)
        work(part);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace verbulon
