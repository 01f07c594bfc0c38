#pragma once

#include "support/patience.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <QCoroTask>

#include <exception>
#include <optional>
#include <stdexcept>

namespace bf::test {

// Runs a task to completion, calling `pump` (which moves the event loop, and
// perhaps a clock, on) until it ends; rethrows what it threw. `pump` returns
// false to give up.
template <typename T, typename Pump>
T awaitPumping(QCoro::Task<T> task, Pump pump)
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto t = runner();
    while (!done && pump()) {
    }
    if (!done)
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*value);
}

// Runs a task to completion on the test's event loop and returns its value;
// rethrows what it threw; throws after `timeoutMs` of real time.
template <typename T>
T await(QCoro::Task<T> task, int timeoutMs = kPatienceMs)
{
    QElapsedTimer timer;
    timer.start();
    return awaitPumping(std::move(task), [&] {
        QTest::qWait(2);
        return timer.elapsed() < timeoutMs;
    });
}

inline void await(QCoro::Task<> task, int timeoutMs = kPatienceMs)
{
    auto asValue = [](QCoro::Task<> t) -> QCoro::Task<int> {
        co_await std::move(t);
        co_return 0;
    };
    (void)await(asValue(std::move(task)), timeoutMs);
}

} // namespace bf::test
