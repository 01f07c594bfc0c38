import QtQuick
import Quenvale

// A ticket's status as a pill: its colour at 0.1 as the fill, at 0.45 as the border.
Rectangle {
    id: chip

    property string label
    // A palette role: "text", "accentStrong", "success" or "textMuted".
    property string role: "text"
    readonly property color tone: Theme.palette[chip.role] !== undefined ? Theme.palette[chip.role] : Theme.palette.text

    implicitWidth: chipText.implicitWidth + 16
    implicitHeight: chipText.implicitHeight + 6
    radius: height / 2
    color: Theme.withAlpha(chip.tone, 0.1)
    border.width: 1
    border.color: Theme.withAlpha(chip.tone, 0.45)

    Text {
        id: chipText
        anchors.centerIn: parent
        text: chip.label
        color: chip.tone
        font.pixelSize: 12
        font.weight: Font.Medium
        textFormat: Text.PlainText
    }
}
