#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroSignal>
#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace bf {

class SingleFlightNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

// Runs at most one instance of an operation at a time: a caller that arrives
// while it runs waits for that run and gets its result (or its exception).
template <typename T>
class SingleFlight {
    struct Flight {
        SingleFlightNotifier notifier;
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
    };

public:
    bool isRunning() const { return static_cast<bool>(m_current); }

    QCoro::Task<T> run(std::function<QCoro::Task<T>()> op)
    {
        if (auto flight = m_current) {
            if (!flight->done)
                co_await qCoro(&flight->notifier, &SingleFlightNotifier::finished);
            if (flight->error)
                std::rethrow_exception(flight->error);
            co_return *flight->value;
        }
        auto flight = std::make_shared<Flight>();
        m_current = flight;
        try {
            flight->value.emplace(co_await op());
        } catch (...) {
            flight->error = std::current_exception();
        }
        flight->done = true;
        if (m_current == flight)
            m_current.reset();
        Q_EMIT flight->notifier.finished();
        if (flight->error)
            std::rethrow_exception(flight->error);
        co_return *flight->value;
    }

private:
    std::shared_ptr<Flight> m_current;
};

template <>
class SingleFlight<void> {
public:
    bool isRunning() const { return m_inner.isRunning(); }

    QCoro::Task<> run(std::function<QCoro::Task<>()> op)
    {
        co_await m_inner.run([op = std::move(op)]() -> QCoro::Task<bool> {
            co_await op();
            co_return true;
        });
    }

private:
    SingleFlight<bool> m_inner;
};

} // namespace bf
