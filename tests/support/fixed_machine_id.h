#pragma once

#include "platform/machine_id.h"

#include <QString>

#include <optional>

namespace bf::test {

// The same machine on every run, so hardware ids and tokens are foreseeable.
class FixedMachineId final : public platform::MachineIdSource {
public:
    static QString guid() { return QStringLiteral("machine-guid-1"); }

    std::optional<QString> machineGuid() override { return guid(); }
    QString hostName() override { return QStringLiteral("test-box"); }
};

} // namespace bf::test
