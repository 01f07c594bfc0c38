#pragma once

#include <QObject>

namespace bf {

// An observable flag: its value and a signal on every change of it.
class BoolNotifier : public QObject {
    Q_OBJECT
public:
    explicit BoolNotifier(bool value = false, QObject *parent = nullptr) : QObject(parent), m_value(value) {}

    bool value() const { return m_value; }
    void set(bool value)
    {
        if (value == m_value)
            return;
        m_value = value;
        Q_EMIT changed(value);
    }

Q_SIGNALS:
    void changed(bool value);

private:
    bool m_value;
};

} // namespace bf
