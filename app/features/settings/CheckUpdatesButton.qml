import QtQuick
import Quenvale

// "Check for updates": busy, disabled and "Checking…" while the check runs.
Item {
    id: root

    objectName: "check-updates-button"
    readonly property bool busy: dialogs.model.busy
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    UpdateDialogs {
        id: dialogs
        objectName: "checkUpdatesDialogs"
    }

    ActionButton {
        id: button
        objectName: "checkUpdatesAction"
        kind: "outlined"
        iconName: "refresh"
        busy: root.busy
        enabled: !root.busy
        text: root.busy ? L10n.updChecking : L10n.updCheckButton
        onClicked: dialogs.model.runManualCheck()
    }
}
