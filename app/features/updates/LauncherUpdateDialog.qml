import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// "Launcher update available": finishes with 0 (update), 1 (later) or
// 2 (download installer); a tap outside closes it only when Later is offered.
AppDialog {
    id: dialog

    required property var content

    objectName: "launcherUpdateDialog"
    width: Math.min(460, parent ? parent.width - 48 : 460)
    closePolicy: dialog.content.allowLater ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: dialog.content.title
            textStyle: Theme.text.titleLarge
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "launcherUpdateBody"
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: dialog.content.body
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "launcherUpdateNotes"
            visible: dialog.content.notes.length > 0
            Layout.topMargin: 12
            Layout.fillWidth: true
            text: dialog.content.notes
            font.family: Theme.text.bodyMedium.font.family
            font.pixelSize: 13
            color: Theme.palette.textMuted
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "launcherUpdateMandatory"
            visible: dialog.content.mandatory.length > 0
            Layout.topMargin: 12
            Layout.fillWidth: true
            text: dialog.content.mandatory
            font.family: Theme.text.bodyMedium.font.family
            font.pixelSize: Theme.text.bodyMedium.font.pixelSize
            font.weight: Font.DemiBold
            color: Theme.palette.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        DialogActions {
            Layout.topMargin: 24
            Layout.fillWidth: true

            ActionButton {
                objectName: "launcherUpdateNow"
                dialogDefault: true
                kind: "filled"
                text: L10n.updNow
                onClicked: dialog.done(0)
            }
            ActionButton {
                objectName: "launcherUpdateInstaller"
                visible: dialog.content.offerInstaller
                kind: "text"
                text: L10n.updDownloadInstaller
                onClicked: dialog.done(2)
            }
            ActionButton {
                objectName: "launcherUpdateLater"
                visible: dialog.content.allowLater
                kind: "text"
                text: L10n.updLater
                onClicked: dialog.done(1)
            }
        }
    }
}
