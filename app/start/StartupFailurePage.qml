import QtQuick
import Quenvale

// The window after a failed start-up: one line naming the failure, in the
// user's theme as far as start-up read it. The close button closes the window.
ThemeRoot {
    id: root

    objectName: "startupFailure"

    Binding {
        target: Theme
        property: "themeMode"
        value: StartupFailure.themeMode
    }
    Binding {
        target: Theme
        property: "paletteId"
        value: StartupFailure.paletteId
    }
    Binding {
        target: Theme
        property: "localeTag"
        value: StartupFailure.localeTag
    }

    AppText {
        objectName: "startupFailureLine"
        anchors.fill: parent
        anchors.margins: 24
        text: StartupFailure.line
        textStyle: Theme.text.bodyLarge
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
