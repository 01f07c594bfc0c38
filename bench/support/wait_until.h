#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace bf::bench {

// Runs the event loop (without spinning) until `done` or `ms` have passed.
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
