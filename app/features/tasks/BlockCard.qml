import QtQuick
import QtQuick.Layouts
import Quenvale

// A card of the shared block: icon, title, compact saved mark, summary and a
// switch that shows the bot's value. A tap opens or closes its panel.
Rectangle {
    id: card

    required property TasksPageModel page
    property string name
    property string iconName
    property string title
    property string summary
    property bool on: false
    property bool usable: true
    property bool open: false
    signal tapped()
    signal switchClicked()

    objectName: "card_" + card.name
    color: Theme.components.cardColor
    radius: Theme.components.cardRadius
    border.width: card.open ? 2 : 1
    border.color: card.open ? Theme.scheme.primary : Theme.scheme.outlineVariant
    implicitHeight: column.implicitHeight + 24

    // Beneath the card's switch: the switch keeps its own presses and comes
    // after the card in the Tab order.
    PressArea {
        objectName: "cardPress_" + card.name
        anchors.fill: parent
        ringRadius: card.radius
        Accessible.role: Accessible.Button
        Accessible.name: card.title
        Accessible.description: card.summary
        onClicked: card.tapped()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MaterialIcon {
                name: card.iconName
                color: card.on ? Theme.scheme.primary : Theme.palette.textMuted
            }
            // A word too long for a narrow card makes the size smaller, down
            // to the small label size; an ellipsis is the last resort.
            AppText {
                objectName: "title_" + card.name
                Layout.fillWidth: true
                text: card.title
                textStyle: Theme.text.titleSmall
                color: Theme.scheme.onSurface
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                elide: Text.ElideRight
            }
            SavedMark {
                page: card.page
                name: card.name
                compact: true
            }
            AppSwitch {
                objectName: "cardSwitch_" + card.name
                checkable: false
                checked: card.on
                enabled: card.usable
                onClicked: card.switchClicked()
                Accessible.name: card.title
            }
        }
        AppText {
            objectName: "summary_" + card.name
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignTop
            text: card.summary
            textStyle: Theme.text.bodySmall
            color: Theme.scheme.onSurfaceVariant
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
