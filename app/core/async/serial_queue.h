#pragma once

#include "ready_signal.h"

#include <QCoroTask>

#include <memory>

namespace bf {

// Lets asynchronous operations on one resource run one after another, in the
// order they asked: each awaits its turn and holds it until the turn object
// goes away, whatever way the operation ends.
class SerialQueue {
public:
    class Turn {
    public:
        Turn() = default;
        explicit Turn(std::shared_ptr<ReadySignal> done) : m_done(std::move(done)) {}
        Turn(Turn &&other) noexcept = default;
        Turn &operator=(Turn &&other) noexcept
        {
            release();
            m_done = std::move(other.m_done);
            return *this;
        }
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { release(); }

        void release()
        {
            if (auto done = std::move(m_done))
                done->set();
        }

    private:
        std::shared_ptr<ReadySignal> m_done;
    };

    // Completes when every earlier turn has been released.
    QCoro::Task<Turn> wait()
    {
        std::shared_ptr<ReadySignal> previous = m_tail;
        // Freed from the event loop: the waiter of the next turn resumes inside
        // this signal's emission.
        std::shared_ptr<ReadySignal> mine(new ReadySignal, [](ReadySignal *s) { s->deleteLater(); });
        m_tail = mine;
        if (previous)
            co_await previous->wait();
        co_return Turn(mine);
    }

    // True while a turn is held or awaited.
    bool busy() const { return m_tail && !m_tail->isSet(); }

private:
    std::shared_ptr<ReadySignal> m_tail;
};

} // namespace bf
