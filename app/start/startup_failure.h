#pragma once

#include <quenvale/host_api.h>

#include <QString>

#include <optional>

namespace bf {

// What the window shows when start-up stopped: the line, and the look the
// user chose as far as start-up got to read it.
struct StartupFailure {
    QString line;
    QString themeMode = QStringLiteral("dark");
    QString paletteId = QStringLiteral("mono");
    QString localeTag = QStringLiteral("en");
};

// The failure of this run's start-up, once there is one.
const std::optional<StartupFailure> &startupFailure();

QString startupFailureLine(const QString &failure);

// Start-up stopped: the close button closes the window again, the window shows
// one line naming the failure, and the console gets one line.
void showStartupFailure(const host::HostServices &host, const QString &failure);

} // namespace bf
