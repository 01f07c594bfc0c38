import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// Light, dark or system, exactly one selected.
Rectangle {
    id: selector

    readonly property var segments: [
        { mode: "light", label: L10n.themeLight, icon: "light_mode" },
        { mode: "dark", label: L10n.themeDark, icon: "dark_mode" },
        { mode: "system", label: L10n.themeSystem, icon: "brightness_auto" }
    ]

    objectName: "themeSelector"
    implicitHeight: 44
    radius: Theme.components.segmentedRadius
    color: "transparent"
    border.width: 1
    border.color: Theme.palette.borderStrong
    clip: true

    RowLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Repeater {
            model: selector.segments

            delegate: AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: ThemeCubit.mode === segment.modelData.mode

                objectName: "theme_" + segment.modelData.mode
                Layout.fillWidth: true
                Layout.fillHeight: true
                checkable: true
                checked: segment.selected
                hoverEnabled: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.modelData.label
                onClicked: ThemeCubit.setTheme(segment.modelData.mode)

                background: Rectangle {
                    color: segment.selected ? Theme.palette.accentSoft
                                            : (segment.down ? Theme.components.overlayPressed
                                                            : (segment.hovered ? Theme.components.overlayHovered : "transparent"))
                    Rectangle {
                        visible: segment.index > 0
                        width: 1
                        height: parent.height
                        color: Theme.palette.borderStrong
                    }
                    // Inside the segment: the selector clips what lies outside.
                    FocusRing {
                        shown: segment.visualFocus
                        gap: -3
                        radius: 6
                    }
                }
                contentItem: Item {
                    implicitWidth: 120
                    implicitHeight: 40
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        MaterialIcon {
                            name: segment.selected ? "check" : segment.modelData.icon
                            size: 18
                            color: Theme.palette.text
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.label
                            font: Theme.text.labelLarge.font
                            color: Theme.palette.text
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }
}
