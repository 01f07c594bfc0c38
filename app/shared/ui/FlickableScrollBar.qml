import QtQuick
import QtQuick.Templates as T
import Quenvale

// An AppScrollBar beside a Flickable rather than attached to it, for a
// screen that reads it by address only once its content overflows (so that a
// screen which fits reads no controls module): it follows the Flickable and
// moves its content while dragged.
AppScrollBar {
    id: bar

    property Flickable flickable: null
    // Shown for as long as the content overflows, not only while it moves:
    // on a page that mostly fits, the thumb is the only sign that a text cut
    // at the bottom edge goes on below.
    property bool alwaysShown: false

    policy: bar.alwaysShown ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded

    orientation: Qt.Vertical
    size: bar.flickable ? bar.flickable.visibleArea.heightRatio : 1
    position: bar.flickable ? bar.flickable.visibleArea.yPosition : 0
    active: bar.hovered || bar.pressed || (bar.flickable !== null && bar.flickable.moving)
    onPositionChanged: {
        if (bar.pressed && bar.flickable)
            bar.flickable.contentY = bar.position * bar.flickable.contentHeight + bar.flickable.originY;
    }
}
