import QtQuick
import QtQuick.Layouts
import Quenvale

// A warning: the icon in the warning colour, then the wrapping text.
RowLayout {
    id: line

    property string text

    spacing: 8

    MaterialIcon {
        Layout.alignment: Qt.AlignTop
        name: "warning_amber"
        size: 20
        color: Theme.palette.warning
    }
    SelectableText {
        Layout.fillWidth: true
        text: line.text
        color: Theme.scheme.onSurface
        wrapMode: Text.Wrap
    }
}
