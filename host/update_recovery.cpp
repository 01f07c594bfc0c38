/*
 * Deals with an interrupted update at start-up and tells the user when the application library
 * cannot load. The recovery tests for an unfinished update, then for a helper holding the lock,
 * and only then runs a helper itself and turns its exit code into the answer main acts on. The
 * damage report builds two texts from one error, a line for standard error and a longer one for a
 * window. Outside Windows that window needs the application object and runs an event loop of its
 * own.
 */
#include "update_recovery.h"

#include "platform/launcher_update_helper.h"

#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#endif

namespace bf::host {

namespace {

// As long as a start may wait for a helper at work.
constexpr int kRecoveryLimitMs = 120000;

QString downloadPage() { return QStringLiteral(BF_SITE_URL "/en/download"); }

QString reasonOf(const QString &error)
{
    QString reason = error;
    // The prefix is 13 characters: "launcher_bf: no file" becomes "no file", and text without it
    // passes unchanged.
    if (reason.startsWith(QLatin1String("launcher_bf: ")))
        reason.remove(0, 13);
    return reason;
}

} // namespace

UpdateRecovery recoverUnfinishedUpdate(const QString &installFolder)
{
    const platform::HelperFiles files = platform::launcherUpdateFilesUnder(platform::launcherUpdateDataFolder());
    if (!platform::launcherUpdateUnfinished(installFolder, files))
        return UpdateRecovery::none;
    // With the lock held no second helper may touch the folder, so this test comes before the
    // start.
    if (platform::launcherUpdateLockHeld(installFolder))
        return UpdateRecovery::helperAtWork;
    QProcess helper;
    platform::prepareLauncherUpdateRecovery(helper, installFolder, files);
    helper.start();
    // A helper that could not start makes the wait fail too, so a failed start, a timeout and a
    // crash all end here.
    if (!helper.waitForFinished(kRecoveryLimitMs) || helper.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "launcher_bf: the unfinished update was not rolled back: %s\n",
                     qPrintable(helper.errorString()));
        helper.kill();
        helper.waitForFinished(5000);
        return UpdateRecovery::incomplete;
    }
    switch (helper.exitCode()) {
    case platform::kHelperRecoverUnchangedExit:
        return UpdateRecovery::none;
    case platform::kHelperRecoverRestoredExit:
        return UpdateRecovery::restored;
    case platform::kHelperRecoverBusyExit:
        return UpdateRecovery::helperAtWork;
    default:
        std::fprintf(stderr, "launcher_bf: the unfinished update was not wholly rolled back (exit %d)\n",
                     helper.exitCode());
        // main has no branch for this answer, so the start goes on as after `none`.
        return UpdateRecovery::incomplete;
    }
}

QString damagedInstallationLine(const QString &error)
{
    return error + QStringLiteral("; the installation is damaged: reinstall the launcher from ") + downloadPage();
}

QString damagedInstallationText(const QString &error)
{
    // Both values go in with one call, so a %2 inside the error text is not taken for the address.
    return QStringLiteral("Quenvale cannot start: its installation is damaged.\n\n%1\n\n"
                          "Reinstall the launcher: download the installer from %2, run it, "
                          "then start Quenvale again.")
        .arg(reasonOf(error), downloadPage());
}

void reportDamagedInstallation(const QString &error)
{
    std::fprintf(stderr, "%s\n", qPrintable(damagedInstallationLine(error)));
#ifdef Q_OS_WIN
    const std::wstring text = damagedInstallationText(error).toStdWString();
    ::MessageBoxW(nullptr, text.c_str(), L"Quenvale", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
#else
    // These platforms put nothing on a screen: nobody could close the window, and the loop below
    // would never end.
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName.startsWith(QLatin1String("minimal")))
        return;
    // Qt Quick is what the host has of a toolkit: a plain window, its text
    // selectable so that the address can be copied.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"QML(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
Window {
    id: box
    required property string message
    title: "Quenvale"
    width: 520
    height: Math.min(column.implicitHeight + 40, 600)
    minimumWidth: 360
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    visible: true
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16
        TextEdit {
            Layout.fillWidth: true
            text: box.message
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            font.pixelSize: 14
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: "OK"
            focus: true
            onClicked: box.close()
            Keys.onReturnPressed: box.close()
            Keys.onEscapePressed: box.close()
        }
    }
}
)QML",
                      QUrl(QStringLiteral("qrc:/quenvale/host/DamagedInstallation.qml")));
    // `message` is a required property: without a value at creation the window would not be made.
    auto *window = qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("message"), damagedInstallationText(error)}}));
    if (!window)
        return;
    QEventLoop loop;
    // The button and the window's own close control both hide the window, which ends the loop.
    QObject::connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    loop.exec();
    // Made without a parent, so it is freed here, before the engine it came from.
    delete window;
#endif
}

} // namespace bf::host
