#pragma once

#include "core/storage/secure_store_worker.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace bf {

namespace host {
class SecureStore;
}

// The session's bearer token under "bot_token" in the secure store; the store is
// called off the UI thread.
class SecureTokenStore {
public:
    explicit SecureTokenStore(host::SecureStore *store);

    QCoro::Task<std::optional<QString>> read();
    QCoro::Task<> write(QString token);
    QCoro::Task<> remove(); // the store's "delete"

private:
    SecureStoreWorker m_store;
};

} // namespace bf
