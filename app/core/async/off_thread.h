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

// A job counts as running from its start until its function has ended and its
// resumption is posted, and as unresumed until that resumption has run or has
// been dropped: endPendingWork waits for the running ones, then delivers.
void offThreadJobStarted();
void offThreadJobRan();

// Held by the posted resumption alone. A resumption dropped unrun (the
// application ends with the job's answer still queued) keeps its caller for
// good, never resumed: what the caller would touch may be gone.
class OffThreadUnresumed {
public:
    explicit OffThreadUnresumed(std::coroutine_handle<> awaiting);
    ~OffThreadUnresumed();
    OffThreadUnresumed(const OffThreadUnresumed &) = delete;
    OffThreadUnresumed &operator=(const OffThreadUnresumed &) = delete;

    void resume()
    {
        m_resumed = true;
        m_awaiting.resume();
    }

private:
    std::coroutine_handle<> m_awaiting;
    bool m_resumed = false;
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
        offThreadJobStarted();
        QThreadPool::globalInstance()->start(
            [context = offThreadContext(), outcome = m_outcome, function = std::move(m_function),
             unresumed = std::make_shared<OffThreadUnresumed>(awaiting)]() mutable {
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
            // Once posted, the resumption may run at once: nothing of it is touched here.
            QMetaObject::invokeMethod(
                context, [unresumed = std::move(unresumed)] { unresumed->resume(); }, Qt::QueuedConnection);
            offThreadJobRan();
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
