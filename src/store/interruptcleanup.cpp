#include "store/interruptcleanup.h"

#include <QFile>

#include <array>
#include <csignal>
#include <cstring>
#include <limits.h>
#include <unistd.h>

namespace verbulon {

namespace {

constexpr std::array<int, 3> handled{SIGINT, SIGTERM, SIGHUP};

// The handler may only touch what is ready before the signal comes: a fixed buffer.
char removedPath[PATH_MAX];
std::array<struct sigaction, handled.size()> previous;

extern "C" void removeAndStop(int signal)
{
    if (removedPath[0] != '\0')
        unlink(removedPath);
    // The handler was reset to the default on entry; the signal raised again ends the program
    // once this handler returns, with the status the signal gives.
    raise(signal);
}

} // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const QString &path)
{
    for (std::size_t i = 0; i < handled.size(); ++i)
        sigaction(handled[i], nullptr, &previous[i]);
    const QByteArray name = QFile::encodeName(path);
    if (std::size_t(name.size()) >= sizeof removedPath)
        return; // no such path on this system: nothing to remove
    std::memcpy(removedPath, name.constData(), std::size_t(name.size()) + 1);

    struct sigaction action = {};
    action.sa_handler = removeAndStop;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : handled)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < handled.size(); ++i)
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(handled[i], &action, nullptr);
}

RemovedOnInterrupt::~RemovedOnInterrupt()
{
    for (std::size_t i = 0; i < handled.size(); ++i)
        sigaction(handled[i], &previous[i], nullptr);
    removedPath[0] = '\0';
}

} // namespace verbulon
