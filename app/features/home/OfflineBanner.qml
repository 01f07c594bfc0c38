import QtQuick
import QtQuick.Layouts
import Quenvale

// The strip above the page while the session runs without the server.
Rectangle {
    objectName: "offlineBanner"
    implicitHeight: row.implicitHeight + 16
    color: Theme.withAlpha(Theme.palette.warning, 0.15)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        MaterialIcon {
            name: "cloud_off"
            size: 18
            color: Theme.palette.warning
        }
        SelectableText {
            Layout.fillWidth: true
            text: L10n.offlineBanner
            textStyle: Theme.text.bodySmall
            wrapMode: Text.Wrap
        }
    }
}
