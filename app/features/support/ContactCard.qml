import QtQuick
import QtQuick.Layouts
import Quenvale

// A support contact: icon, hint and a button that opens the link outside.
Rectangle {
    id: card

    property string iconName
    property string hint
    property string buttonText
    property string url

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 24
    color: Theme.components.cardColor
    radius: Theme.components.cardRadius
    border.width: Theme.components.cardBorderWidth
    border.color: Theme.components.cardBorder

    RowLayout {
        id: row
        x: 16
        y: 12
        width: card.width - 32
        spacing: 12

        MaterialIcon {
            name: card.iconName
            size: 22
            color: Theme.palette.accentStrong
        }
        SelectableText {
            Layout.fillWidth: true
            text: card.hint
            wrapMode: Text.Wrap
        }
        AppButton {
            kind: "outlined"
            text: card.buttonText
            onClicked: Support.openLink(card.url)
        }
    }
}
