import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// "Saved" for a moment after the bot confirmed a change of `name`: a check
// and the word (full look) or a filled check circle with the word as its
// tool tip (compact look). Hidden, it takes no space.
Item {
    id: mark

    required property TasksPageModel page
    required property string name
    property bool compact: false
    readonly property bool shown: mark.page.markShown(mark.name, mark.page.marksRevision)

    visible: opacity > 0
    opacity: mark.shown ? 1 : 0
    implicitWidth: visible ? row.implicitWidth : 0
    implicitHeight: row.implicitHeight

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Row {
        id: row
        spacing: 4

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: mark.compact ? "check_circle" : "check"
            size: mark.compact ? 16 : 14
            color: Theme.scheme.primary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: !mark.compact
            text: L10n.settingsSavedMark
            textStyle: Theme.text.labelSmall
            color: Theme.scheme.primary
        }
    }

    HoverHandler {
        id: hover
        enabled: mark.compact
    }
    AppToolTip {
        shown: mark.compact && hover.hovered
        text: L10n.settingsSavedMark
    }
}
