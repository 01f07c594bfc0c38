#pragma once

#include <QObject>

#include <utility>

namespace bf {

// Signals of a state holder; templates cannot carry Q_OBJECT, so they live here.
class CubitBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool isClosed() const { return m_closed; }

    // Ends the holder: no further state is published and subscribers are told once.
    virtual void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        Q_EMIT closed();
    }

Q_SIGNALS:
    // A new state was published; read it with state().
    void changed();
    void closed();

private:
    bool m_closed = false;
};

// A state holder with an immutable value-type state that is published only when
// it differs from the current one.
template <typename State>
class Cubit : public CubitBase {
public:
    explicit Cubit(State initial, QObject *parent = nullptr) : CubitBase(parent), m_state(std::move(initial)) {}

    const State &state() const { return m_state; }

protected:
    // Returns whether the state was published.
    bool emitState(State next)
    {
        if (isClosed() || next == m_state)
            return false;
        m_state = std::move(next);
        Q_EMIT changed();
        return true;
    }

private:
    State m_state;
};

} // namespace bf
