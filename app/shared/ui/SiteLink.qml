import QtQuick
import Quenvale

// Underlined text that runs an action on a click, Enter or Space; the pointer
// becomes a hand over it.
AppText {
    id: link

    signal activated()

    font.underline: true

    PressArea {
        anchors.fill: parent
        ringRadius: 4
        Accessible.role: Accessible.Link
        Accessible.name: link.text
        onClicked: link.activated()
    }
}
