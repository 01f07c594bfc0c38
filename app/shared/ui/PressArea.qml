import QtQuick
import QtQuick.Templates as T
import Quenvale

// A pointer area that the keyboard reaches too: Tab focuses it, Enter,
// Return or Space presses it, and its focus ring shows while it has the
// keyboard's focus. It draws nothing else; `ringRadius` follows the shape
// that it covers.
T.AbstractButton {
    id: area

    property real ringRadius: 0
    // Clear of a card's own border, so that focus never reads as selection;
    // negative: the ring lies inside the area, for an area at a clipped or shared edge.
    property real ringGap: 4

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    background: null
    contentItem: null

    Keys.onReturnPressed: (event) => area.pressByKey(event)
    Keys.onEnterPressed: (event) => area.pressByKey(event)

    function pressByKey(event) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            area.clicked();
    }

    HoverHandler {
        cursorShape: area.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    FocusRing {
        shown: area.visualFocus
        gap: area.ringGap
        radius: area.ringRadius > 0 ? area.ringRadius + gap : 0
    }
}
