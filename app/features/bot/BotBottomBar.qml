import QtQuick
import QtQuick.Layouts
import Quenvale

// Start and stop the bot's work.
RowLayout {
    id: bar

    required property BotPageModel page

    spacing: 12

    Item { Layout.fillWidth: true }
    ActionButton {
        objectName: "startButton"
        kind: "solid"
        iconName: "play_arrow"
        iconSize: 20
        text: L10n.btnStart
        fill: Theme.palette.startButton
        hoverEnabled: true
        enabled: bar.page.startEnabled
        onClicked: bar.page.startBot()
    }
    ActionButton {
        objectName: "stopButton"
        kind: "solid"
        iconName: "stop"
        iconSize: 20
        text: L10n.btnStop
        fill: Theme.palette.stopButton
        hoverEnabled: true
        enabled: bar.page.stopEnabled
        onClicked: bar.page.stopBot()
    }
    Item { Layout.fillWidth: true }
}
