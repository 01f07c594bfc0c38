#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

namespace bf {

// Runs `fn` on Qt's global thread pool; the caller awaits the future (QCoro
// resumes it on its own thread) and gets the result or the exception. For
// pure functions only: `fn` must share nothing with the caller's state.
template <typename F, typename R = std::invoke_result_t<F>>
QFuture<R> onThreadPool(F fn)
{
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, fn = std::move(fn)]() mutable {
        try {
            promise->addResult(fn());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

} // namespace bf
