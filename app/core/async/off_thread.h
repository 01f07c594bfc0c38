#pragma once

#include <QObject>
#include <QThreadPool>

#include <QCoroSignal>
#include <QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace bf {

class OffThreadDone : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void done();
};

// Runs a pure function on Qt's global thread pool and resumes the caller on
// its own thread when it ends; what it throws is rethrown there. The function
// must share no state with anything but its own arguments.
template <typename F, typename R = std::invoke_result_t<F>>
QCoro::Task<R> runOffThread(F function)
{
    struct Shared {
        std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
        std::exception_ptr error;
    };
    auto shared = std::make_shared<Shared>();
    // Lives on the caller's thread and goes with deleteLater, never inside the
    // event that resumes the caller, and only once that event has been posted.
    auto *notifier = new OffThreadDone;
    QThreadPool::globalInstance()->start([shared, notifier, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                function();
                shared->value = true;
            } else {
                shared->value.emplace(function());
            }
        } catch (...) {
            shared->error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            notifier,
            [notifier] {
            Q_EMIT notifier->done();
            // The awaiter's slot is queued by the emit. A deletion asked for
            // here could be delivered before it (a nested loop or a wait
            // flushes deferred deletions between two rounds of events) and
            // take the wake-up with it: it is asked for from behind the slot.
            QMetaObject::invokeMethod(
                notifier, [notifier] { notifier->deleteLater(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
    co_await qCoro(notifier, &OffThreadDone::done);
    if (shared->error)
        std::rethrow_exception(shared->error);
    if constexpr (!std::is_void_v<R>)
        co_return std::move(*shared->value);
}

} // namespace bf
