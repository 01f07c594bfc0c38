import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A menu in the theme's look, kept inside the window near its edges.
Menu {
    padding: 6
    margins: 8
    background: Rectangle {
        implicitWidth: 200
        radius: 10
        color: Theme.palette.surfaceHigh
        border.width: 1
        border.color: Theme.palette.border
    }
    delegate: AppMenuItem {}
}
