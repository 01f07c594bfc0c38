/*
 * Reads, writes and removes the session token under one fixed key, converting between QString and
 * the store's UTF-8 std::string.
 */
#include "secure_token_store.h"

namespace bf {

namespace {
const std::string kKey = "bot_token";
}

SecureTokenStore::SecureTokenStore(host::SecureStore *store) : m_store(store) {}

QCoro::Task<std::optional<QString>> SecureTokenStore::read()
{
    const std::optional<std::string> value = co_await m_store.read(kKey);
    // A missing entry gives none, whereas an empty one comes back as an empty string.
    if (!value)
        co_return std::nullopt;
    co_return QString::fromStdString(*value);
}

QCoro::Task<> SecureTokenStore::write(QString token)
{
    std::string value = token.toStdString();
    co_await m_store.write(kKey, std::move(value));
}

QCoro::Task<> SecureTokenStore::remove() { co_await m_store.remove(kKey); }

} // namespace bf
