import QtQuick
import Quenvale

// The root of themed views: the window colour as background, and the theme's
// colours on the window, so that every Basic control and popup in it takes them.
Item {
    id: root

    readonly property var themedWindow: Window.window
    property color color: Theme.scheme.surface
    // Filling its window, the root's colour is the window's own: a window's
    // clear costs a software renderer next to nothing, where a fill of the
    // whole window is shaded pixel by pixel in every frame.
    readonly property bool fillsWindow: root.themedWindow !== null && root.x <= 0 && root.y <= 0
        && root.width >= root.themedWindow.width && root.height >= root.themedWindow.height

    onThemedWindowChanged: Theme.styleWindow(themedWindow)
    Component.onCompleted: Theme.styleWindow(themedWindow)

    Binding {
        target: root.themedWindow
        property: "color"
        value: root.color
        when: root.fillsWindow
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.fillsWindow
        color: root.color
    }
}
