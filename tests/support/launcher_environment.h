#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

// The environment of a launcher_bf that a test starts: home, data and runtime
// folders of its own (the runtime folder `home`/run, mode 0700) and no session bus.
inline QProcessEnvironment launcherEnvironment(const QString &home, const QString &platform)
{
    auto e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    e.insert(QStringLiteral("XDG_DATA_HOME"), home);
    e.insert(QStringLiteral("HOME"), home);
    const QString run = home + QStringLiteral("/run");
    QDir().mkpath(run);
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return e;
}
