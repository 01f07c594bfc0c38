#include "secure_token_store.h"

#include <quenvale/host_api.h>

#include <stdexcept>

namespace bf {

namespace {
const std::string kKey = "bot_token";
}

SecureTokenStore::SecureTokenStore(host::SecureStore *store) : m_store(store) {}

QCoro::Task<std::optional<QString>> SecureTokenStore::read()
{
    if (!m_store)
        throw std::runtime_error("secure store is not available");
    std::string value;
    if (!m_store->read(kKey, &value))
        co_return std::nullopt;
    co_return QString::fromStdString(value);
}

QCoro::Task<> SecureTokenStore::write(QString token)
{
    if (!m_store)
        throw std::runtime_error("secure store is not available");
    m_store->write(kKey, token.toStdString());
    co_return;
}

QCoro::Task<> SecureTokenStore::remove()
{
    if (!m_store)
        throw std::runtime_error("secure store is not available");
    m_store->remove(kKey);
    co_return;
}

} // namespace bf
