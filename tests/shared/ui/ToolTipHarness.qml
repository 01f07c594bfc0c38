import QtQuick
import Quenvale

// An icon button at the left edge of a page, where a rail 100 wide would end,
// with a tip far wider than the button.
ThemeRoot {
    id: root

    property string mode: "dark"

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    AppIconButton {
        objectName: "button"
        x: 100
        y: 80
        iconName: "refresh"
        label: "Refresh"
        toolTip: "Refresh the list of requests from the server"
    }
}
