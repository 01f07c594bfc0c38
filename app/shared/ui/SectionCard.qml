import QtQuick
import QtQuick.Layouts
import Quenvale

// A titled card: the title in titleMedium, 12 below it the one child, 16 of
// inner spacing all round. Give the child Layout.fillWidth to use the width.
Rectangle {
    id: card

    property string title
    default property alias content: body.data

    color: Theme.components.cardColor
    radius: Theme.components.cardRadius
    border.width: Theme.components.cardBorderWidth
    border.color: Theme.components.cardBorder
    antialiasing: true
    implicitWidth: column.implicitWidth + 2 * Theme.components.sectionCardPadding
    implicitHeight: column.implicitHeight + 2 * Theme.components.sectionCardPadding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.components.sectionCardPadding
        spacing: Theme.components.sectionCardGap

        SelectableText {
            Layout.fillWidth: true
            text: card.title
            textStyle: Theme.text.titleMedium
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
