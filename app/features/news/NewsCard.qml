import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// One news post in a card: kind chip, pin, date, title, image, markdown body.
// Its fields are News.posts' roles, so that a changed field re-evaluates its
// own bindings; `margin` is the outer spacing (default: 12 below the card only).
Rectangle {
    id: card

    required property string title
    required property string body
    required property string imageUrl
    required property bool pinned
    required property string kindLabel
    required property bool warning
    required property string dateText
    property var margin: undefined
    // What the card lies on: its fill may be translucent, and the image's
    // corner frame must match the fill as seen, not add to it.
    property color backdrop: Theme.palette.bg

    readonly property color chipColor: card.warning ? Theme.palette.warning : Theme.palette.accentStrong

    Layout.fillWidth: true
    Layout.bottomMargin: card.margin === undefined ? 12 : card.margin
    Layout.topMargin: card.margin === undefined ? 0 : card.margin
    Layout.leftMargin: card.margin === undefined ? 0 : card.margin
    Layout.rightMargin: card.margin === undefined ? 0 : card.margin
    implicitHeight: content.implicitHeight + 32
    color: Theme.components.cardColor
    radius: Theme.components.cardRadius
    border.width: Theme.components.cardBorderWidth
    border.color: Theme.components.cardBorder

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: card.width - 32
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                objectName: "newsKindChip"
                implicitWidth: chipText.implicitWidth + 16
                implicitHeight: chipText.implicitHeight + 6
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(card.chipColor.r, card.chipColor.g, card.chipColor.b, 0.45)

                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: card.kindLabel
                    color: card.chipColor
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    textFormat: Text.PlainText
                }
            }

            MaterialIcon {
                objectName: "newsPin"
                visible: card.pinned
                name: "push_pin"
                size: 14
                color: Theme.palette.textMuted

                HoverHandler {
                    id: pinHover
                }
                AppToolTip {
                    shown: pinHover.hovered
                    text: L10n.newsPinned
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                text: card.dateText
                color: Theme.palette.textMuted
                font.pixelSize: 12
                textFormat: Text.PlainText
            }
        }

        SelectableText {
            objectName: "newsTitle"
            Layout.fillWidth: true
            text: card.title
            textStyle: Theme.text.titleMedium
        }

        // Empty while it loads; nothing at all when it cannot be loaded.
        Item {
            id: imageBox
            objectName: "newsImage"
            Layout.fillWidth: true
            visible: card.imageUrl.length > 0 && image.status === Image.Ready
            implicitHeight: image.status === Image.Ready && image.implicitWidth > 0
                            ? Math.min(image.implicitHeight * width / image.implicitWidth, 360) : 0

            Image {
                id: image
                anchors.fill: parent
                source: card.imageUrl
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                smooth: true
            }
            // Rounds the corners by 8: a frame of the card's colour whose inner
            // edge has that radius.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -8
                radius: 16
                color: "transparent"
                border.width: 8
                border.color: Qt.tint(card.backdrop, card.color)
            }
        }

        MarkdownView {
            objectName: "newsBody"
            Layout.fillWidth: true
            text: card.body
        }
    }
}
