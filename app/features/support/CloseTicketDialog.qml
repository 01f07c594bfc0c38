import QtQuick
import QtQuick.Layouts
import Quenvale

// "Close this request?": finishes with true for "Close", null for every other close.
AppDialog {
    id: dialog

    objectName: "closeTicketDialog"
    width: 420

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: L10n.supCloseConfirm
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignRight
            spacing: 8

            ActionButton {
                objectName: "closeTicketCancel"
                kind: "text"
                text: L10n.btnCancel
                onClicked: dialog.done(null)
            }
            ActionButton {
                objectName: "closeTicketConfirm"
                dialogDefault: true
                kind: "filled"
                text: L10n.supCloseYes
                onClicked: dialog.done(true)
            }
        }
    }
}
