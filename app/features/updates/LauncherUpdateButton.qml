import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// The bot screen's top-bar button while a launcher release is postponed.
Item {
    id: root

    objectName: "launcherUpdateButton"
    visible: button.available
    implicitWidth: visible ? action.implicitWidth + 24 : 0
    implicitHeight: visible ? action.implicitHeight : 0

    LauncherUpdateButtonModel {
        id: button
    }
    UpdateDialogs {
        id: dialogs
    }

    ActionButton {
        id: action
        objectName: "launcherUpdateAction"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        kind: "tonal"
        compact: true
        iconName: "system_update"
        text: L10n.updNow
        AppToolTip {
            shown: action.hovered
            text: button.tooltip
        }
        onClicked: dialogs.model.runDeferredUpdate()
    }
}
