import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A round icon-only button; `label` is what assistive technology reads, and
// `toolTip` what shows while the pointer rests on it or the keyboard is on it.
// Disabled, its icon dims (to 70 %): plainly off, still readable.
ToolButton {
    id: control

    property string iconName
    property string label
    property color iconColor: Theme.palette.textMuted
    // How much of the icon shows while disabled; 1 for a button whose
    // iconColor already says it is off.
    property real disabledOpacity: 0.7
    property string toolTip

    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    Accessible.name: control.label

    // Enter and Return press it as Space does.
    Keys.onReturnPressed: (event) => control.pressByKey(event)
    Keys.onEnterPressed: (event) => control.pressByKey(event)

    function pressByKey(event) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            control.clicked();
    }

    contentItem: MaterialIcon {
        name: control.iconName
        size: 20
        color: control.iconColor
        opacity: control.enabled ? 1 : control.disabledOpacity
    }
    AppToolTip {
        shown: control.toolTip.length > 0 && (control.hovered || control.visualFocus)
        text: control.toolTip
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.components.overlayPressed
                            : (control.hovered ? Theme.components.overlayHovered
                                               : (control.visualFocus ? Theme.components.overlayFocused : "transparent"))
        FocusRing {
            shown: control.visualFocus
            radius: width / 2
        }
    }
}
