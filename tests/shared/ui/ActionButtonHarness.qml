import QtQuick
import QtQuick.Layouts
import Quenvale

// Buttons with an icon before their label in each kind, on the controls'
// template and on Qt Quick alone, in the language of `language` (the theme's
// fonts follow it), and an icon button on and off.
ThemeRoot {
    id: root

    property string mode: "dark"
    property string language: "en"
    // Labels with neither descenders nor marks above their letters, so that
    // their ink spans the script's body alone.
    property var labels: ({ en: "Send", de: "Senden", hi: "नया", ja: "新規" })

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }
    Binding {
        target: Theme
        property: "localeTag"
        value: root.language
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Row {
            spacing: 16

            AppIconButton {
                objectName: "iconOn"
                iconName: "refresh"
            }
            AppIconButton {
                objectName: "iconOff"
                iconName: "refresh"
                enabled: false
            }
        }
        // Each counts its clicks; its neighbour takes the focus away from it.
        Row {
            spacing: 16

            TapButton {
                property int clicks: 0
                objectName: "tapProbe"
                text: "Probe"
                onClicked: clicks += 1
            }
            TapButton {
                text: "Neighbour"
            }
            ActionButton {
                property int clicks: 0
                objectName: "templateProbe"
                text: "Probe"
                onClicked: clicks += 1
            }
            ActionButton {
                text: "Neighbour"
            }
            AppIconButton {
                property int clicks: 0
                objectName: "iconProbe"
                iconName: "refresh"
                label: "Probe"
                onClicked: clicks += 1
            }
            AppIconButton {
                iconName: "refresh"
            }
        }
        Row {
            spacing: 16

            Column {
                spacing: 16

                Repeater {
                    model: ["filled", "text", "outlined", "solid"]

                    delegate: ActionButton {
                        required property string modelData
                        objectName: "button_" + modelData
                        kind: modelData
                        iconName: "add"
                        text: root.labels[root.language]
                    }
                }
            }
            // The same buttons on Qt Quick alone, as the sign-in page has them.
            Column {
                spacing: 16

                Repeater {
                    model: ["filled", "text", "outlined", "solid"]

                    delegate: TapButton {
                        required property string modelData
                        objectName: "tap_" + modelData
                        kind: modelData
                        iconName: "add"
                        text: root.labels[root.language]
                    }
                }
            }
        }
    }
}
