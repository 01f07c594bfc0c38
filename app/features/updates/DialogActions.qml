import QtQuick
import QtQuick.Layouts

// A dialog's buttons, the confirming one first: one row from the right while
// they fit, else stacked and right-aligned with the confirming one on top, so
// that a long language never splits them over two uneven rows.
Item {
    id: actions

    default property alias buttons: grid.data

    readonly property real rowWidth: {
        let width = 0
        let shown = 0
        for (let i = 0; i < grid.children.length; ++i) {
            const button = grid.children[i]
            if (button.visible) {
                width += button.implicitWidth
                ++shown
            }
        }
        return width + Math.max(0, shown - 1) * grid.columnSpacing
    }

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid

        anchors.right: parent.right
        columns: actions.rowWidth <= actions.width ? Math.max(1, grid.children.length) : 1
        layoutDirection: Qt.RightToLeft
        // Mirrored with the direction: the buttons line up on the right.
        horizontalItemAlignment: Grid.AlignLeft
        columnSpacing: 8
        rowSpacing: 4
    }
}
