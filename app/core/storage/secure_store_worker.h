#pragma once

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QObject;

namespace bf {

namespace host {
class SecureStore;
}

// Calls the host's secure store away from the UI thread: a call may block on a
// D-Bus round trip to the desktop's Secret Service or on the disk. All calls of
// the process go to one worker thread, one at a time and in the order given,
// since the keys share one store (and, without a Secret Service, one file).
// The awaiting coroutine resumes on the thread this worker was made on, with
// the value or the store's exception; once the worker is gone, it is never
// resumed, so that it cannot touch an owner that went with it.
class SecureStoreWorker {
public:
    explicit SecureStoreWorker(host::SecureStore *store);
    // Waits for the calls already given: the store may be freed right after.
    ~SecureStoreWorker();

    SecureStoreWorker(const SecureStoreWorker &) = delete;
    SecureStoreWorker &operator=(const SecureStoreWorker &) = delete;

    // Each throws std::runtime_error when there is no store.
    QCoro::Task<std::optional<std::string>> read(std::string key);
    QCoro::Task<> write(std::string key, std::string value);
    QCoro::Task<> remove(std::string key);

private:
    template <typename T>
    QCoro::Task<T> onWorker(std::function<T(host::SecureStore &)> call);

    host::SecureStore *m_store;
    // Receives the resumptions; posted ones die with it.
    std::unique_ptr<QObject> m_context;
};

} // namespace bf
