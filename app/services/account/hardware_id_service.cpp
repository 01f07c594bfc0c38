/*
 * Derives a stable device id by hashing the machine id and stores it, so that the same id can be
 * returned when the machine id later becomes unreadable.
 */
#include "hardware_id_service.h"

#include "core/storage/storage_service.h"

#include <QCryptographicHash>

namespace bf {

QString hardwareIdFor(const QString &source)
{
    const QByteArray bytes = source.toUtf8();
    // A few bytes once a session: Qt's own SHA-256, so that a session's restore
    // at start-up does not load libcrypto for it.
    const QByteArray hex = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    // 32 hex digits are the first 16 bytes of the digest, so an id is 35 characters with its
    // prefix.
    return QStringLiteral("hw_") + QString::fromLatin1(hex.left(32));
}

HardwareIdService::HardwareIdService(StorageService &storage, std::unique_ptr<platform::MachineIdSource> source)
    : m_storage(storage), m_source(std::move(source))
{
}

QCoro::Task<std::optional<QString>> HardwareIdService::_readWindowsMachineGuid()
{
    try {
        // A null source and a throwing one both end as none, which sends getId to its fallbacks.
        co_return m_source ? m_source->machineGuid() : std::nullopt;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<QString> HardwareIdService::getId()
{
    const std::optional<QString> guid = co_await _readWindowsMachineGuid();
    const std::optional<QString> stored = co_await m_storage.getHardwareId();
    if (guid && !guid->isEmpty()) {
        const QString id = hardwareIdFor(*guid);
        // Writes only when the id is new or differs, sparing a storage write on later calls.
        if (stored != id)
            co_await m_storage.setHardwareId(id);
        co_return id;
    }
    if (stored && !stored->isEmpty())
        co_return *stored;
    const QString id = hardwareIdFor(m_source ? m_source->hostName() : QString());
    // Once stored, this id is found by the branch above, so a later change of host name does not
    // alter it.
    co_await m_storage.setHardwareId(id);
    co_return id;
}

} // namespace bf
