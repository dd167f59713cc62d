#pragma once

#include <QtGlobal>
#include <atomic>

namespace verbulon {

// Shared by a build running on a worker thread and the window that shows it: how far the build
// is (lines read of the list, or words written to the store), and whether the player cancelled.
struct BuildProgress
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};

    // Starts a new step of the build with this many units of work.
    void start(qint64 units)
    {
        done = 0;
        total = units;
    }
};

} // namespace verbulon
