import QtQuick
import Quenvale

// A page with buttons along its bottom edge (one of them off), a dialog, and
// the snack bars above it all.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    function say(text) {
        SnackBars.show(text);
    }
    function replaceWith(text) {
        SnackBars.replace(text);
    }

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    Row {
        objectName: "bottomButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 12

        AppButton {
            objectName: "startButton"
            text: "Start task"
        }
        AppButton {
            objectName: "offButton"
            text: "Stop"
            enabled: false
        }
    }

    AppButton {
        objectName: "higherButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        text: "Check for updates"
    }

    AppDialog {
        objectName: "dialog"

        AppText {
            text: "A dialog"
        }
    }

    SnackBarHost {
        objectName: "snackBars"
    }
}
