import QtQuick
import QtQuick.Layouts
import Quenvale

// The launcher's and the bot's versions, the server and the web site; the
// mouse selects and copies the first three, which a support request quotes.
ColumnLayout {
    id: section

    objectName: "aboutSection"
    spacing: 6

    AboutSectionModel {
        id: about
    }

    SelectableText {
        Layout.fillWidth: true
        text: about.launcherLine
    }
    SelectableText {
        objectName: "aboutBotLine"
        visible: about.loaded
        Layout.fillWidth: true
        text: about.botLine
    }
    SelectableText {
        visible: about.loaded
        Layout.fillWidth: true
        text: about.serverLine
        wrapMode: TextEdit.WrapAnywhere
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
