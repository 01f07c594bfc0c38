#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace bf::bench {

// Runs the event loop for `ms` with one timer of its own: nothing of the
// benchmark wakes the process meanwhile, so a measured window holds only the
// work of what it measures.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop (without spinning) until `done` or `ms` have passed. It
// checks every 20 ms: for the steps between measurements only.
inline void waitUntil(const std::function<bool()> &done, int ms)
{
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() >= ms)
            loop.quit();
    });
    check.start(20);
    if (!done())
        loop.exec();
}

} // namespace bf::bench
