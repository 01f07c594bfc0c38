import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// One item of an AppMenu: its text, and its shortcut's text when it has one.
// `shown` false leaves it out (a menu lays out its hidden items too).
MenuItem {
    id: item

    property string shortcutText
    property bool shown: true

    implicitWidth: Math.max(200, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 34
    visible: item.shown
    height: item.shown ? implicitHeight : 0
    leftPadding: 14
    rightPadding: 14
    contentItem: RowLayout {
        spacing: 24

        Text {
            Layout.fillWidth: true
            text: item.text
            font: Theme.text.bodyMedium.font
            color: item.enabled ? Theme.palette.text : Theme.palette.textMuted
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Text {
            text: item.shortcutText
            font: Theme.text.bodySmall.font
            color: Theme.palette.textMuted
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: 6
        color: item.highlighted ? Theme.components.overlayHovered : "transparent"
    }
}
