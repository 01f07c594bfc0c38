#pragma once

#include "single_flight.h"

#include <QCoroSignal>
#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>

namespace bf {

// A single-flight loop of passes: a call while a pass runs sets the again
// flag and waits for the running loop, which then runs one more pass (any
// number of such calls cause exactly one). An error that escapes a pass ends
// the loop, forgets it (the next call starts afresh) and reaches every caller
// waiting on it.
class RepeatingFlight {
    struct Flight {
        SingleFlightNotifier notifier;
        bool done = false;
        std::exception_ptr error;
    };
    // Held by every running call too, so that a loop whose owner went away
    // meanwhile still finds its flags.
    struct Shared {
        std::shared_ptr<Flight> current;
        bool again = false;
    };

public:
    bool isRunning() const { return static_cast<bool>(m_shared->current); }

    // `stopped` is asked after each pass: true ends the loop without the extra pass.
    QCoro::Task<> run(std::function<QCoro::Task<>()> pass, std::function<bool()> stopped)
    {
        const std::shared_ptr<Shared> shared = m_shared;
        if (auto flight = shared->current) {
            shared->again = true;
            if (!flight->done)
                co_await qCoro(&flight->notifier, &SingleFlightNotifier::finished);
            if (flight->error)
                std::rethrow_exception(flight->error);
            co_return;
        }
        auto flight = std::make_shared<Flight>();
        shared->current = flight;
        try {
            do {
                shared->again = false;
                co_await pass();
            } while (shared->again && !stopped());
        } catch (...) {
            flight->error = std::current_exception();
        }
        flight->done = true;
        if (shared->current == flight)
            shared->current.reset();
        Q_EMIT flight->notifier.finished();
        if (flight->error)
            std::rethrow_exception(flight->error);
    }

private:
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

} // namespace bf
