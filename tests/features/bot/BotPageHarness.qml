import QtQuick
import Quenvale

// The bot screen alone, as the home shell holds it, with the snack bars above it.
ThemeRoot {
    id: root

    property string mode: "dark"
    // Off: the page as the home shell holds it under another tab.
    property bool pageShown: true

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    BotPage {
        anchors.fill: parent
        visible: root.pageShown
    }

    SnackBarHost {
        objectName: "snackBars"
    }
}
