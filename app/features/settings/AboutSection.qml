import QtQuick
import QtQuick.Layouts
import Quenvale

// The launcher's and the bot's versions, the server and the web site.
ColumnLayout {
    id: section

    objectName: "aboutSection"
    spacing: 6

    AboutSectionModel {
        id: about
    }

    AppText {
        Layout.fillWidth: true
        text: about.launcherLine
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "aboutBotLine"
        visible: about.loaded
        Layout.fillWidth: true
        text: about.botLine
        wrapMode: Text.Wrap
    }
    AppText {
        visible: about.loaded
        Layout.fillWidth: true
        text: about.serverLine
        wrapMode: Text.WrapAnywhere
    }
    SiteLink {
        visible: about.loaded
        Layout.fillWidth: true
        text: about.siteLine
        wrapMode: Text.WrapAnywhere
        onActivated: about.openSite()
    }
    CheckUpdatesButton {
        visible: about.hasUpdateService
        Layout.topMargin: 10
    }
}
