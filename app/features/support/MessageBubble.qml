import QtQuick
import QtQuick.Layouts
import Quenvale

// One message: support's on the left on the soft accent, the user's on the
// right on the card colour; at most 520 wide. The body is plain text, and
// the mouse selects and copies it, as it does the header.
Item {
    id: bubble

    // The model's field roles: a changed field re-evaluates its own bindings.
    required property bool fromSupport
    required property string header
    required property string body

    Layout.fillWidth: true
    implicitHeight: box.height

    Rectangle {
        id: box
        objectName: bubble.fromSupport ? "supportBubble" : "userBubble"
        width: Math.min(520, bubble.width, Math.max(header.implicitWidth, body.implicitWidth) + 28)
        height: column.implicitHeight + 20
        x: bubble.fromSupport ? 0 : bubble.width - width
        radius: 12
        color: bubble.fromSupport ? Theme.palette.accentSoft : Theme.palette.card
        border.width: 1
        border.color: bubble.fromSupport ? Theme.withAlpha(Theme.palette.accent, 0.35) : Theme.palette.border

        ColumnLayout {
            id: column
            x: 14
            y: 10
            width: box.width - 28
            spacing: 4

            SelectableText {
                id: header
                Layout.fillWidth: true
                text: bubble.header
                textStyle: Theme.text.bodySmall
                color: Theme.palette.textMuted
            }
            SelectableText {
                id: body
                objectName: "messageBody"
                Layout.fillWidth: true
                text: bubble.body
            }
        }
    }
}
