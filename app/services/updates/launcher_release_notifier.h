/*
 * Holds one optional release and signals only real changes, so setting an equal value again wakes
 * no listener.
 */
#pragma once

#include "update_info.h"

#include <QObject>

#include <optional>

namespace bf {

// The launcher release that the user postponed, observable.
class LauncherReleaseNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<UpdateInfo> &value() const { return m_value; }
    void set(std::optional<UpdateInfo> value)
    {
        if (value == m_value)
            return;
        // Stored before the signal, so a slot that reads value() gets the new release.
        m_value = std::move(value);
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    std::optional<UpdateInfo> m_value;
};

} // namespace bf
