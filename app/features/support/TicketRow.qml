import QtQuick
import QtQuick.Layouts
import Quenvale

// One ticket of the list, pressed as a whole by a click, Enter or Space.
Rectangle {
    id: row

    // The model's field roles: a changed field re-evaluates its own bindings.
    required property int index
    required property string numberText
    required property string subject
    required property bool hasReply
    required property string statusLabel
    required property string statusRole
    required property string categoryLabel
    required property string dateText
    signal activated

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 24
    color: press.hovered ? Theme.palette.surfaceHigh : Theme.components.cardColor
    radius: Theme.components.cardRadius
    border.width: Theme.components.cardBorderWidth
    border.color: Theme.components.cardBorder

    PressArea {
        id: press
        anchors.fill: parent
        ringRadius: row.radius
        Accessible.role: Accessible.Button
        Accessible.name: row.numberText + " " + row.subject
        onClicked: row.activated()
    }

    ColumnLayout {
        id: content
        x: 16
        y: 12
        width: row.width - 32
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SelectableText {
                objectName: "ticketNumber"
                text: row.numberText
                color: Theme.palette.textMuted
            }
            AppText {
                objectName: "ticketSubject"
                Layout.fillWidth: true
                text: row.subject
                font.weight: row.hasReply ? 700 : 500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                objectName: "ticketNewReply"
                visible: row.hasReply
                implicitWidth: badgeText.implicitWidth + 14
                implicitHeight: badgeText.implicitHeight + 4
                radius: height / 2
                color: Theme.palette.accent

                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: L10n.supNewReply
                    color: Theme.palette.onAccent
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    textFormat: Text.PlainText
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 10

            TicketStatusChip {
                id: statusChip
                label: row.statusLabel
                role: row.statusRole
            }
            SelectableText {
                text: row.categoryLabel
                textStyle: Theme.text.bodySmall
                color: Theme.palette.textMuted
                height: statusChip.height
                verticalAlignment: Text.AlignVCenter
            }
            SelectableText {
                text: row.dateText
                textStyle: Theme.text.bodySmall
                color: Theme.palette.textMuted
                height: statusChip.height
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
