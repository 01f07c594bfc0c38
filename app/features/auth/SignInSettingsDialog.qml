import QtQuick
import Quenvale

// The sign-in page's language and settings dialog, made with the page as its
// parent when first opened.
AppDialog {
    id: settingsDialog
    objectName: "settingsDialog"
    width: Math.min(560, (settingsDialog.parent ? settingsDialog.parent.width : 592) - 32)
    height: Math.min(480, (settingsDialog.parent ? settingsDialog.parent.height : 512) - 32)
    padding: 0

    contentItem: Item {
        // Built, and read, when first opened.
        Loader {
            anchors.fill: parent
            active: settingsDialog.visible
            source: Qt.resolvedUrl("../settings/SettingsPage.qml")
        }
        AppIconButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 8
            anchors.rightMargin: 8
            iconName: "close"
            label: L10n.btnClose
            onClicked: settingsDialog.close()
        }
    }
}
