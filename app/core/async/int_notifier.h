#pragma once

#include <QObject>

namespace bf {

// An observable counter: its value and a signal on every change of it.
class IntNotifier : public QObject {
    Q_OBJECT
public:
    explicit IntNotifier(int value = 0, QObject *parent = nullptr) : QObject(parent), m_value(value) {}

    int value() const { return m_value; }
    void set(int value)
    {
        if (value == m_value)
            return;
        m_value = value;
        Q_EMIT changed(value);
    }

Q_SIGNALS:
    void changed(int value);

private:
    int m_value;
};

} // namespace bf
