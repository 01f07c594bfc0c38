import QtQuick
import Quenvale

// The tasks screen alone, as the home shell holds it, with the snack bars above it.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    TasksPage {
        anchors.fill: parent
    }

    SnackBarHost {
        objectName: "snackBars"
    }
}
