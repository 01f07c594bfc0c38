import QtQuick
import Quenvale

// The Support tab alone, as the home shell holds it.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    SupportPage {
        anchors.fill: parent
    }
}
