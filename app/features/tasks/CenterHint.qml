import QtQuick
import QtQuick.Layouts
import Quenvale

// A large icon above a line of text, centred in the page.
Item {
    id: hint

    property string iconName
    property string text

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(hint.width - 48, 420)
        spacing: 12

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: hint.iconName
            size: 48
            color: Theme.scheme.onSurfaceVariant
        }
        SelectableText {
            Layout.fillWidth: true
            text: hint.text
            color: Theme.scheme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
