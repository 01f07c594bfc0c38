import QtQuick
import Quenvale

// The tasks screen alone, as the home shell holds it over its glow, with the
// snack bars above it.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    // The home shell lays its pages over the accent glow.
    AccentGlow {}

    TasksPage {
        anchors.fill: parent
    }

    SnackBarHost {
        objectName: "snackBars"
    }
}
