#pragma once

#include <QObject>

#include <QCoroSignal>
#include <QCoroTask>

namespace bf {

// A one-shot signal: set once, awaited any number of times before or after.
class ReadySignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool isSet() const { return m_set; }
    void set()
    {
        if (m_set)
            return;
        m_set = true;
        Q_EMIT ready();
    }
    QCoro::Task<> wait()
    {
        if (!m_set)
            co_await qCoro(this, &ReadySignal::ready);
    }

Q_SIGNALS:
    void ready();

private:
    bool m_set = false;
};

} // namespace bf
