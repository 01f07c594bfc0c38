import QtQuick
import QtQuick.Layouts
import Quenvale

// "Could not update the launcher": finishes with 0 (retry), 1 (download
// installer) or 2 (later); a tap outside counts as later.
AppDialog {
    id: dialog

    required property var content

    objectName: "launcherFailedDialog"
    width: Math.min(460, parent ? parent.width - 48 : 460)

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: dialog.content.title
            textStyle: Theme.text.titleLarge
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "launcherFailedBody"
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: dialog.content.body
            wrapMode: Text.Wrap
        }
        DialogActions {
            Layout.topMargin: 24
            Layout.fillWidth: true

            ActionButton {
                objectName: "launcherFailedRetry"
                dialogDefault: true
                visible: dialog.content.canRetry
                kind: "filled"
                text: L10n.updRetry
                onClicked: dialog.done(0)
            }
            ActionButton {
                objectName: "launcherFailedInstaller"
                kind: "text"
                text: L10n.updDownloadInstaller
                onClicked: dialog.done(1)
            }
            ActionButton {
                objectName: "launcherFailedLater"
                kind: "text"
                text: L10n.updLater
                onClicked: dialog.done(2)
            }
        }
    }
}
