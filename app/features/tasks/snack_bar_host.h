#pragma once

#include "core/time/clock.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace bf {

// Where a screen shows its short messages at the bottom. A QObject, so that
// what outlives the screen holds it by a guarded pointer.
class SnackBarHost : public QObject {
public:
    using QObject::QObject;
    virtual void clearSnackBars() = 0;
    virtual void showSnackBar(const QString &text, QColor background, Millis duration) = 0;
};

} // namespace bf
