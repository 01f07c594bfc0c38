#pragma once

#include "services/updates/update_service.h"

#include <QDir>
#include <QString>

namespace bf::test {

// An update service's options for a test: the backend at `baseUrl`, the
// launcher installed in `install` with its bot folder there, data and
// downloads below `scratch`.
inline UpdateServiceOptions updateServiceOptions(const QString &baseUrl, const QString &install, const QString &scratch)
{
    UpdateServiceOptions options;
    const QString data = scratch + QStringLiteral("/data");
    const QString bot = install + QStringLiteral("/bot");
    options.backendUrl = [baseUrl] { return baseUrl; };
    options.localDataFolder = [data] { return data; };
    options.botFolder = [bot] { return bot; };
    options.tempFolder = scratch + QStringLiteral("/tmp");
    QDir().mkpath(options.tempFolder);
    options.executablePath = install + QStringLiteral("/launcher_bf");
    options.processId = 999999999;
    options.runningVersion = QStringLiteral("1.1.17");
    return options;
}

} // namespace bf::test
