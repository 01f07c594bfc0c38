// Windows machine id: MachineGuid read through the registry API; no program is
// started for it.
#include "platform/machine_id.h"
#include "platform/win32/machine_guid.h"

#include <QSysInfo>

namespace bf::platform {

namespace {
class WindowsMachineIdSource final : public MachineIdSource {
public:
    std::optional<QString> machineGuid() override
    {
        const auto id = win32::readMachineGuid();
        if (!id || id->empty())
            return std::nullopt;
        return QString::fromStdString(*id);
    }
    QString hostName() override { return QSysInfo::machineHostName(); }
};
} // namespace

std::unique_ptr<MachineIdSource> createMachineIdSource() { return std::make_unique<WindowsMachineIdSource>(); }

} // namespace bf::platform
