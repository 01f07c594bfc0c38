#include "secure_store_worker.h"

#include "core/async/pending_work.h"

#include <quenvale/host_api.h>

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <vector>

namespace bf {

namespace {

// One thread, so that the calls run in the order they were given. It lives as
// long as the process; the host frees its store once the event loop has ended,
// so the calls given until then are finished first.
QThreadPool &storeThread()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setObjectName(QStringLiteral("secure-store"));
        if (auto *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [p] { p->waitForDone(); });
        return p;
    }();
    return *pool;
}

// The workers' resumption targets, for endCalls. UI thread only. Never
// destroyed: a worker may go after the statics do.
std::vector<QObject *> &liveContexts()
{
    static auto *contexts = new std::vector<QObject *>;
    return *contexts;
}

// Calls whose caller has been neither resumed nor dropped with its worker.
std::atomic<int> unresumedCalls{0};

// Held by a posted resumption: it counts until the resumption has run, or has
// been discarded with its context.
struct Unresumed {
    Unresumed() { ++unresumedCalls; }
    ~Unresumed() { --unresumedCalls; }
    Unresumed(const Unresumed &) = delete;
    Unresumed &operator=(const Unresumed &) = delete;
};

template <typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    T take()
    {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct Outcome<void> {
    std::exception_ptr error;
    void take()
    {
        if (error)
            std::rethrow_exception(error);
    }
};

// Runs `call` on the store's thread and resumes the awaiting coroutine through
// `context`'s event queue.
template <typename T>
class StoreCall {
public:
    StoreCall(QObject *context, host::SecureStore *store, std::function<T(host::SecureStore &)> call)
        : m_context(context), m_store(store), m_call(std::move(call)), m_outcome(std::make_shared<Outcome<T>>())
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        // The worker waits for this job before it deletes the context.
        storeThread().start([context = m_context, store = m_store, call = m_call, outcome = m_outcome, awaiting,
                             pending = std::make_shared<Unresumed>()]() mutable {
            try {
                if constexpr (std::is_void_v<T>)
                    call(*store);
                else
                    outcome->value.emplace(call(*store));
            } catch (...) {
                outcome->error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                context, [awaiting, pending = std::move(pending)] { awaiting.resume(); }, Qt::QueuedConnection);
        });
    }
    T await_resume() { return m_outcome->take(); }

private:
    QObject *m_context;
    host::SecureStore *m_store;
    std::function<T(host::SecureStore &)> m_call;
    std::shared_ptr<Outcome<T>> m_outcome;
};

// Ends the calls given so far, of every worker, and resumes their callers.
bool endCalls()
{
    if (unresumedCalls == 0)
        return false;
    storeThread().waitForDone();
    const std::vector<QObject *> contexts = liveContexts();
    for (QObject *context : contexts) {
        const auto &now = liveContexts();
        if (std::find(now.begin(), now.end(), context) != now.end())
            QCoreApplication::sendPostedEvents(context, QEvent::MetaCall);
    }
    return true;
}

} // namespace

SecureStoreWorker::SecureStoreWorker(host::SecureStore *store) : m_store(store), m_context(std::make_unique<QObject>())
{
    registerPendingWorkEnd(&endCalls);
    liveContexts().push_back(m_context.get());
}

SecureStoreWorker::~SecureStoreWorker()
{
    auto &contexts = liveContexts();
    contexts.erase(std::remove(contexts.begin(), contexts.end(), m_context.get()), contexts.end());
    // Calls of other owners may be waited for too; they are short, and this
    // only runs when the program or a test ends.
    if (m_store)
        storeThread().waitForDone();
}

template <typename T>
QCoro::Task<T> SecureStoreWorker::onWorker(std::function<T(host::SecureStore &)> call)
{
    if (!m_store)
        throw std::runtime_error("secure store is not available");
    // A named awaiter: g++ 12 destroys the temporaries of a co_await operand twice.
    StoreCall<T> awaiter(m_context.get(), m_store, std::move(call));
    if constexpr (std::is_void_v<T>)
        co_await awaiter;
    else
        co_return co_await awaiter;
}

QCoro::Task<std::optional<std::string>> SecureStoreWorker::read(std::string key)
{
    return onWorker<std::optional<std::string>>([key](host::SecureStore &store) -> std::optional<std::string> {
        std::string value;
        if (!store.read(key, &value))
            return std::nullopt;
        return value;
    });
}

QCoro::Task<> SecureStoreWorker::write(std::string key, std::string value)
{
    return onWorker<void>([key, value](host::SecureStore &store) { store.write(key, value); });
}

QCoro::Task<> SecureStoreWorker::remove(std::string key)
{
    return onWorker<void>([key](host::SecureStore &store) { store.remove(key); });
}

} // namespace bf
