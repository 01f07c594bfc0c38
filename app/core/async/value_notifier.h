#pragma once

#include <QObject>

#include <utility>

namespace bf {

// The signal of every ValueNotifier: moc takes no class template. The signal
// carries nothing, so that a listener reads the typed value() instead of a
// QVariant that only a run-time check could tell apart.
class ValueNotifierBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // After every change; value() is already the new value.
    void changed();
};

// An observable value: its value and a signal on every change of it.
template <typename T>
class ValueNotifier : public ValueNotifierBase {
public:
    explicit ValueNotifier(T value = T(), QObject *parent = nullptr)
        : ValueNotifierBase(parent), m_value(std::move(value))
    {
    }

    const T &value() const { return m_value; }
    void set(T value)
    {
        if (value == m_value)
            return;
        m_value = std::move(value);
        Q_EMIT changed();
    }

private:
    T m_value;
};

// An observable flag.
using BoolNotifier = ValueNotifier<bool>;
// An observable counter.
using IntNotifier = ValueNotifier<int>;

} // namespace bf
