#pragma once

#include "core/time/clock.h"

#include <QColor>
#include <QString>

namespace bf {

// Where a screen shows its short messages at the bottom.
class SnackBarHost {
public:
    virtual ~SnackBarHost() = default;
    virtual void clearSnackBars() = 0;
    virtual void showSnackBar(const QString &text, QColor background, Millis duration) = 0;
};

} // namespace bf
