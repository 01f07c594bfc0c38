import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A line between groups of an AppMenu's items; `shown` false leaves it out.
MenuSeparator {
    id: separator

    property bool shown: true

    visible: separator.shown
    height: separator.shown ? implicitHeight : 0
    topPadding: 4
    bottomPadding: 4
    contentItem: Rectangle {
        implicitHeight: 1
        color: Theme.palette.border
    }
}
