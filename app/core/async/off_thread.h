#pragma once

#include <QObject>
#include <QThreadPool>

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace bf {

namespace detail {

// Counts a job from its start until its caller has been resumed, or its
// resumption dropped: endPendingWork waits for the jobs that count and resumes
// their callers.
class OffThreadPending {
public:
    OffThreadPending();
    ~OffThreadPending();
    OffThreadPending(const OffThreadPending &) = delete;
    OffThreadPending &operator=(const OffThreadPending &) = delete;
    // Pool thread: the function has ended and the resumption is posted.
    void ran();

private:
    bool m_running = true;
};

// The object on the UI thread that the resumptions are posted to. Never
// destroyed, so that a resumption is never dropped with its target.
QObject *offThreadContext();

template <typename R>
struct OffThreadOutcome {
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
    std::exception_ptr error;
};

template <typename F, typename R>
class OffThreadCall {
public:
    OffThreadCall(F function) : m_function(std::move(function)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        QThreadPool::globalInstance()->start(
            [context = offThreadContext(), outcome = m_outcome, awaiting, function = std::move(m_function),
             pending = std::make_shared<OffThreadPending>()]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    function();
                    outcome->value = true;
                } else {
                    outcome->value.emplace(function());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
            OffThreadPending *job = pending.get();
            QMetaObject::invokeMethod(
                context, [awaiting, pending = std::move(pending)] { awaiting.resume(); }, Qt::QueuedConnection);
            job->ran();
        });
    }
    R await_resume()
    {
        if (m_outcome->error)
            std::rethrow_exception(m_outcome->error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*m_outcome->value);
    }

private:
    F m_function;
    std::shared_ptr<OffThreadOutcome<R>> m_outcome = std::make_shared<OffThreadOutcome<R>>();
};

} // namespace detail

// Runs a pure function on Qt's global thread pool and resumes the caller, on
// the UI thread, when it ends; what it throws is rethrown there. The function
// must share no state with anything but its own arguments. A teardown's
// endPendingWork() waits for it and resumes the caller.
template <typename F, typename R = std::invoke_result_t<F>>
QCoro::Task<R> runOffThread(F function)
{
    // A named awaiter: g++ 12 destroys the temporaries of a co_await operand twice.
    detail::OffThreadCall<F, R> call(std::move(function));
    if constexpr (std::is_void_v<R>)
        co_await call;
    else
        co_return co_await call;
}

} // namespace bf
