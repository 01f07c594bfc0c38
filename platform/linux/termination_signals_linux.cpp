// Linux: the signal handler only writes to a pipe, the one thing it may do
// safely; the event loop reads it and runs the close.
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace bf::platform {

namespace {

int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    (void)!::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void watchTerminationSignals(std::function<void()> onSignal)
{
    if (g_signalPipe[0] >= 0 || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal = std::move(onSignal)] {
        char bytes[64];
        while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        onSignal();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace bf::platform
