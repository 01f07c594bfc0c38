#pragma once

#include <QObject>

namespace bf {

// Tells the callers that wait on a run in flight that it has ended.
class SingleFlightNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

} // namespace bf
