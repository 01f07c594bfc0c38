import QtQuick
import Quenvale

// A page area beside a rail, with buttons and a text along its bottom edge
// (one button off), a dialog, and the snack bars above it all.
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
    // The page area goes, as the home shell does at a sign-out.
    function leaveArea() {
        SnackBars.setArea(pageArea, false);
    }

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    // A rail on the left and the page area beside it, whose content ends
    // above the room that a bar takes: buttons and a text along its bottom.
    Rectangle {
        id: rail
        width: 88
        height: parent.height
        color: Theme.palette.surfaceHigh
    }
    Item {
        id: pageArea
        objectName: "pageArea"
        x: rail.width
        width: parent.width - rail.width
        height: parent.height

        Component.onCompleted: SnackBars.setArea(pageArea, true)

        Item {
            objectName: "pageContent"
            anchors.fill: parent
            anchors.bottomMargin: SnackBars.room

            AppButton {
                objectName: "higherButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: bottomButtons.top
                anchors.bottomMargin: 8
                text: "Check for updates"
            }
            Row {
                id: bottomButtons
                objectName: "bottomButtons"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: aboutLine.top
                anchors.bottomMargin: 8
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
            AppText {
                id: aboutLine
                objectName: "aboutLine"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                text: "Server: https://example.com"
            }
        }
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
