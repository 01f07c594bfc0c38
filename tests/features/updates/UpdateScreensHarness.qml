import QtQuick
import QtQuick.Layouts
import Quenvale

// The update flows' screen parts: a top bar with the launcher update button,
// the settings' check button and a screen's update dialogs.
ThemeRoot {
    id: root

    property string mode: "dark"
    readonly property UpdateScreenModel dialogs: screenDialogs.model

    color: Theme.palette.bg

    Binding {
        target: Theme
        property: "themeMode"
        value: root.mode
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        RowLayout {
            objectName: "topBar"
            Layout.fillWidth: true
            spacing: 12

            AppText {
                text: L10n.appTitle
                textStyle: Theme.text.titleLarge
            }
            LauncherUpdateButton {
                Layout.leftMargin: -12
                Layout.rightMargin: -12
            }
            Item { Layout.fillWidth: true }
        }
        CheckUpdatesButton {}
        Item { Layout.fillHeight: true }
    }

    UpdateDialogs {
        id: screenDialogs
    }
    SnackBarHost {}
}
