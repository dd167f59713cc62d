#pragma once

#include <QString>

namespace verbulon {

// While it lives, an interruption of the program (SIGINT from Ctrl-C, SIGTERM from kill, SIGHUP
// from a closed terminal) first removes the file, then ends the program as the signal would
// have. Signals that were ignored stay ignored. One at a time per program.
class RemovedOnInterrupt
{
public:
    explicit RemovedOnInterrupt(const QString &path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt &) = delete;
    RemovedOnInterrupt &operator=(const RemovedOnInterrupt &) = delete;
};

} // namespace verbulon
