import QtQuick
import Quenvale

// A page that scrolls, with a selectable text and the three kinds of field.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    Flickable {
        objectName: "page"
        anchors.fill: parent
        contentHeight: 3000
        boundsBehavior: Flickable.StopAtBounds

        Column {
            x: 16
            y: 16
            width: 420
            spacing: 16

            SelectableText {
                objectName: "plain"
                width: parent.width
                text: "Please send the log from the Bot tab, then restart the emulator."
            }
            // A card that opens on a click, as a ticket row does.
            Rectangle {
                objectName: "card"
                property int taps: 0
                width: parent.width
                height: 48
                color: Theme.components.cardColor

                TapHandler {
                    onTapped: parent.taps++
                }
                SelectableText {
                    objectName: "cardText"
                    anchors.centerIn: parent
                    text: "Stuck in the lobby"
                }
            }
            AppTextField {
                objectName: "field"
                width: 300
            }
            AppTextField {
                objectName: "password"
                width: 300
                echoMode: TextInput.Password
            }
            AppTextArea {
                objectName: "area"
                width: 300
            }
        }
    }
}
