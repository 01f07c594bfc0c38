#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace bf::platform {

// Where the installation's device id comes from: the machine's own id, else the
// computer's host name.
class MachineIdSource {
public:
    virtual ~MachineIdSource() = default;
    // The machine id, or none when the system has none or it cannot be read.
    // Windows: MachineGuid under HKLM\SOFTWARE\Microsoft\Cryptography (64-bit
    // view). Linux: /etc/machine-id.
    virtual std::optional<QString> machineGuid() = 0;
    virtual QString hostName() = 0;
};

std::unique_ptr<MachineIdSource> createMachineIdSource();

} // namespace bf::platform
