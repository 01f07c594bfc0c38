import QtQuick
import QtQuick.Layouts
import Quenvale

// "Sign out?": finishes with true for the sign-out, null for every other close.
AppDialog {
    id: dialog

    objectName: "logoutDialog"
    width: 400

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: L10n.subLogoutTitle
            textStyle: Theme.text.titleLarge
            wrapMode: Text.Wrap
        }
        AppText {
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: L10n.subLogoutBody
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignRight
            spacing: 8

            ActionButton {
                objectName: "logoutCancel"
                kind: "text"
                text: L10n.btnCancel
                onClicked: dialog.done(null)
            }
            ActionButton {
                objectName: "logoutConfirm"
                dialogDefault: true
                kind: "filled"
                text: L10n.authLogout
                onClicked: dialog.done(true)
            }
        }
    }
}
