import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The Bot tab: the channel and the bot process, automatic restarts, the bot's
// state, notices and log, and the buttons that start and stop its work.
Item {
    id: root

    objectName: "botPage"

    BotPageModel {
        id: page
        // A minimised or hidden window draws nothing, and its page must not
        // lay out lines for it either.
        shown: root.visible && root.Window.visibility !== Window.Minimized && root.Window.visibility !== Window.Hidden
        onLaunchFailed: (text) => SnackBars.replaceAll(text, Theme.palette.stopButton, Theme.palette.onSolid)
    }

    SitePageOpener {
        id: site
    }

    ColumnLayout {
        id: column
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 16
        anchors.topMargin: 12
        width: Math.min(Theme.components.contentMaxWidth, parent.width - 32)
        spacing: 10

        BotTopBar {
            id: topBar
            Layout.fillWidth: true
            page: page
            onSiteRequested: site.open(SitePageOpener.Home)
        }

        // The bars between the top bar and the log. In a small window with
        // many notices they scroll, so the log and the buttons stay in view.
        Flickable {
            id: bars
            readonly property real logMinimum: 120
            objectName: "botBars"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(barsColumn.implicitHeight,
                                             Math.max(0, column.height - topBar.height - bottomBar.height
                                                         - logMinimum - 3 * column.spacing))
            contentWidth: width
            contentHeight: barsColumn.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true
            ScrollBar.vertical: AppScrollBar {
                visible: bars.interactive
            }

            ColumnLayout {
                id: barsColumn
                width: bars.width - (bars.interactive ? 12 : 0)
                spacing: 10

                BotServerBar {
                    Layout.fillWidth: true
                    page: page
                }
                BotRestartBar {
                    Layout.fillWidth: true
                    page: page
                }
                CaptchaNoticeBar {
                    Layout.fillWidth: true
                }
                BotStatusBar {
                    Layout.fillWidth: true
                    page: page
                }
                BotNoticeBar {
                    Layout.fillWidth: true
                    page: page
                    onFixRequested: (anchor) => site.open(SitePageOpener.Install, anchor)
                }
            }
        }

        LogPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: bars.logMinimum
            page: page
        }
        BotBottomBar {
            id: bottomBar
            Layout.fillWidth: true
            page: page
        }
    }
}
