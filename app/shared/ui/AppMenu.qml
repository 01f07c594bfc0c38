import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A menu in the theme's look, kept inside the window near its edges, as wide
// as its widest item (a long language's item is not cut).
Menu {
    id: menu

    readonly property real widestItem: {
        const items = menu.contentChildren;
        let widest = 0;
        for (let i = 0; i < items.length; ++i)
            widest = Math.max(widest, items[i].implicitWidth);
        return widest;
    }

    padding: 6
    margins: 8
    width: Math.max(200, menu.widestItem + menu.leftPadding + menu.rightPadding)
    background: Rectangle {
        implicitWidth: 200
        radius: 10
        color: Theme.palette.surfaceHigh
        border.width: 1
        border.color: Theme.palette.border
    }
    delegate: AppMenuItem {}
}
