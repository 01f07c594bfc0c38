#pragma once

#include "platform/machine_id.h"

#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace bf {

class StorageService;

// "hw_" and the first 32 lower-case hex digits of the SHA-256 of the UTF-8 text.
QString hardwareIdFor(const QString &source);

// The installation's device id: from the machine id, else the stored id, else
// the host name.
class HardwareIdService {
public:
    explicit HardwareIdService(StorageService &storage,
                               std::unique_ptr<platform::MachineIdSource> source = platform::createMachineIdSource());

    // Never fails for a missing or unreadable machine id.
    QCoro::Task<QString> getId();

    QCoro::Task<std::optional<QString>> _readWindowsMachineGuid();

private:
    StorageService &m_storage;
    std::unique_ptr<platform::MachineIdSource> m_source;
};

} // namespace bf
