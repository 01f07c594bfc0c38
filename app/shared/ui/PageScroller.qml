import QtQuick

// Keeps the keyboard's focus in view on a page that scrolls, and scrolls the
// page by Up, Down, Page Up, Page Down, Home and End where the focused item
// leaves them unused. Declared inside the page's Flickable, whose key handler
// passes its keys on:
//     PageScroller { id: scroller; flickable: page }
//     Keys.onPressed: (event) => scroller.scrollByKey(event)
Item {
    id: scroller

    required property Flickable flickable
    // Room kept above and below the focused item, for its focus ring.
    property real margin: 16
    // How far Up and Down scroll.
    property real step: 48

    readonly property Item focusItem: scroller.Window.activeFocusItem
    readonly property real topY: scroller.flickable.originY
    readonly property real bottomY: scroller.flickable.originY
        + Math.max(0, scroller.flickable.contentHeight - scroller.flickable.height)

    onFocusItemChanged: scroller.reveal(scroller.focusItem)

    function inside(item) {
        for (let at = item; at; at = at.parent) {
            if (at === scroller.flickable.contentItem)
                return true;
        }
        return false;
    }

    function scrollTo(y) {
        scroller.flickable.contentY = Math.max(scroller.topY, Math.min(scroller.bottomY, y));
    }

    // A read-only text takes the focus only from a press, where it stands in
    // view already (and a drag there selects, never scrolls).
    function reveal(item) {
        if (!item || item.readOnly === true || !scroller.inside(item))
            return;
        const area = item.mapToItem(scroller.flickable.contentItem, 0, 0, item.width, item.height);
        const view = scroller.flickable;
        if (area.y - scroller.margin < view.contentY)
            scroller.scrollTo(area.y - scroller.margin);
        else if (area.y + area.height + scroller.margin > view.contentY + view.height)
            scroller.scrollTo(Math.min(area.y - scroller.margin, area.y + area.height + scroller.margin - view.height));
    }

    function scrollByKey(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier | Qt.MetaModifier))
            return;
        const view = scroller.flickable;
        const page = Math.max(scroller.step, view.height - 2 * scroller.step);
        switch (event.key) {
        case Qt.Key_Up: scroller.scrollTo(view.contentY - scroller.step); break;
        case Qt.Key_Down: scroller.scrollTo(view.contentY + scroller.step); break;
        case Qt.Key_PageUp: scroller.scrollTo(view.contentY - page); break;
        case Qt.Key_PageDown: scroller.scrollTo(view.contentY + page); break;
        case Qt.Key_Home: scroller.scrollTo(scroller.topY); break;
        case Qt.Key_End: scroller.scrollTo(scroller.bottomY); break;
        default: return;
        }
        event.accepted = true;
    }
}
