#include "await_within.h"

#include "ready_signal.h"

#include <exception>
#include <memory>

namespace bf {

namespace {

struct Race {
    ReadySignal over;
    bool finished = false;
    std::exception_ptr error;
};

// Owns nothing but the shared race, so it may outlive the waiter.
QCoro::Task<> runRacer(QCoro::Task<> task, std::shared_ptr<Race> race)
{
    try {
        co_await std::move(task);
    } catch (...) {
        race->error = std::current_exception();
    }
    race->finished = true;
    race->over.set();
}

} // namespace

QCoro::Task<bool> waitWithin(ReadySignal &over, Millis limit, Clock &clock)
{
    if (over.isSet())
        co_return true;
    bool timedOut = false;
    auto timer = clock.createTimer();
    QObject::connect(timer.get(), &Timer::timeout, &over, [&] {
        if (over.isSet())
            return;
        timedOut = true;
        over.set();
    });
    timer->start(limit);
    co_await over.wait();
    co_return !timedOut;
}

QCoro::Task<bool> awaitWithin(QCoro::Task<> task, Millis limit, Clock &clock)
{
    auto race = std::make_shared<Race>();
    runRacer(std::move(task), race);
    if (!co_await waitWithin(race->over, limit, clock))
        co_return false;
    if (race->error)
        std::rethrow_exception(race->error);
    co_return true;
}

} // namespace bf
