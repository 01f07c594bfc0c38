#include "after_first_screen.h"

#include "core/async/ready_signal.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace bf {

void runAfterFirstScreen(ReadySignal &drawn, std::function<void()> run, std::chrono::milliseconds limit)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(run));
    auto connection = std::make_shared<QMetaObject::Connection>();
    const auto fire = [pending, connection] {
        QObject::disconnect(*connection);
        if (auto once = std::exchange(*pending, nullptr))
            once();
    };
    if (drawn.isSet()) {
        QTimer::singleShot(0, QCoreApplication::instance(), fire);
        return;
    }
    *connection =
        QObject::connect(&drawn, &ReadySignal::ready, QCoreApplication::instance(), fire, Qt::QueuedConnection);
    QTimer::singleShot(limit, QCoreApplication::instance(), fire);
}

} // namespace bf
