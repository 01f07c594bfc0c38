import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The signed-in account tab: the account card, centred at the tabs' content width.
Flickable {
    id: view

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}
    Keys.onPressed: (event) => pageScroller.scrollByKey(event)

    PageScroller {
        id: pageScroller
        flickable: view
    }

    ColumnLayout {
        id: column
        width: Math.min(Theme.components.contentMaxWidth, view.width - 48)
        x: (view.width - width) / 2
        y: 24

        AccountCard {
            Layout.fillWidth: true
        }
    }
}
