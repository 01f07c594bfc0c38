import QtQuick
import Quenvale

// The News tab alone, as the home shell holds it.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    NewsPage {
        anchors.fill: parent
    }
}
