import QtQuick
import Quenvale

// Stands for a tab's page until the screen of that tab is built.
Item {
    id: placeholder

    property string title

    SelectableText {
        anchors.centerIn: parent
        text: placeholder.title
        textStyle: Theme.text.titleLarge
        color: Theme.palette.textMuted
    }
}
