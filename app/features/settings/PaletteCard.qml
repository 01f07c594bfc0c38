import QtQuick
import Quenvale

// A palette's preview card; announced as a button with its name and whether it
// is selected, and pressed by a click, Enter or Space.
Rectangle {
    id: card

    property string paletteId
    property bool previewDark: true
    property bool selected
    // The selector's width: three cards fill a row.
    property real availableWidth: 300
    signal tapped()

    width: preview.cardWidth(card.availableWidth)

    implicitHeight: 12 + 52 + 8 + label.implicitHeight + 12
    radius: 12
    color: Theme.palette.card
    border.width: card.selected ? 2 : 1
    border.color: card.selected ? Theme.palette.accent : Theme.palette.border

    Behavior on border.color {
        ColorAnimation { duration: 200 }
    }
    Behavior on border.width {
        NumberAnimation { duration: 200 }
    }

    PalettePreview {
        id: preview
        paletteId: card.paletteId
        dark: card.previewDark
    }

    Rectangle {
        id: strip
        x: 12
        y: 12
        width: card.width - 24
        height: 52
        radius: 8
        color: preview.bg
        border.width: 1
        border.color: preview.border

        Rectangle {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 24
            radius: 6
            color: preview.surfaceHigh
            border.width: 1
            border.color: preview.border
        }
        // The pill with the palette's glow behind it.
        Rectangle {
            anchors.centerIn: pill
            width: pill.width + preview.glowBlur
            height: pill.height + preview.glowBlur
            radius: height / 2
            color: preview.glowColor
            opacity: 0.6
        }
        Rectangle {
            id: pill
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 16
            radius: 8
            color: preview.accent
        }
    }

    AppText {
        id: label
        x: 12
        y: strip.y + strip.height + 8
        width: card.width - 24
        text: preview.name
        textStyle: Theme.text.titleSmall
        elide: Text.ElideRight
    }

    PressArea {
        objectName: "pressArea"
        anchors.fill: parent
        ringRadius: card.radius
        Accessible.role: Accessible.Button
        Accessible.name: preview.name
        Accessible.checkable: true
        Accessible.checked: card.selected
        onClicked: card.tapped()
    }
}
