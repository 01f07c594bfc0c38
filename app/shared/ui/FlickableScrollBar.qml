import QtQuick
import Quenvale

// An AppScrollBar beside a Flickable rather than attached to it, for a
// screen that reads it by address only once its content overflows (so that a
// screen which fits reads no controls module): it follows the Flickable and
// moves its content while dragged.
AppScrollBar {
    id: bar

    property Flickable flickable: null

    orientation: Qt.Vertical
    size: bar.flickable ? bar.flickable.visibleArea.heightRatio : 1
    position: bar.flickable ? bar.flickable.visibleArea.yPosition : 0
    active: bar.hovered || bar.pressed || (bar.flickable !== null && bar.flickable.moving)
    onPositionChanged: {
        if (bar.pressed && bar.flickable)
            bar.flickable.contentY = bar.position * bar.flickable.contentHeight + bar.flickable.originY;
    }
}
