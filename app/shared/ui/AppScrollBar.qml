import QtQuick
import QtQuick.Templates as T
import Quenvale

// A scroll bar with the theme's thumb, shown while scrolling or hovered. It
// stands on the controls' template with the Basic style's sizing, so that a
// screen with it loads no style.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: Theme.components.scrollBarThickness
        implicitHeight: Theme.components.scrollBarThickness
        radius: Theme.components.scrollBarRadius
        color: control.hovered || control.pressed ? Theme.components.scrollBarThumbHovered : Theme.components.scrollBarThumb
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0) ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }
}
