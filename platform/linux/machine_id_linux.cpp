// Linux machine id: /etc/machine-id (or the D-Bus copy of it), as Qt reads it.
#include "platform/machine_id.h"

#include <QSysInfo>

namespace bf::platform {

namespace {
class LinuxMachineIdSource final : public MachineIdSource {
public:
    std::optional<QString> machineGuid() override
    {
        const QString id = QString::fromLatin1(QSysInfo::machineUniqueId()).trimmed();
        if (id.isEmpty())
            return std::nullopt;
        return id;
    }
    QString hostName() override { return QSysInfo::machineHostName(); }
};
} // namespace

std::unique_ptr<MachineIdSource> createMachineIdSource() { return std::make_unique<LinuxMachineIdSource>(); }

} // namespace bf::platform
