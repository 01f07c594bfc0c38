import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The main screen after sign-in: the rail of six tabs, the offline banner and
// the six pages, each built once and kept alive while the home page exists.
// No fill of its own: the root's background (the window's colour) shows
// through, and a software renderer shades a fill of the whole page every frame.
Item {
    id: home

    objectName: "homePage"

    HomePageModel {
        id: homeModel
        window: home.Window.window
    }

    // The rail as a tab bar: the arrows move to the neighbouring tab and open
    // it, Ctrl+Tab and Ctrl+Shift+Tab step through the tabs from anywhere.
    function stepTab(delta) {
        const tabs = rail.children;
        let at = homeModel.currentIndex;
        for (let i = 0; i < tabs.length; ++i) {
            if (tabs[i].activeFocus)
                at = i;
        }
        const next = (at + delta + tabs.length) % tabs.length;
        tabs[next].forceActiveFocus(Qt.TabFocusReason);
        homeModel.select(next);
    }

    Shortcut {
        sequences: ["Ctrl+Tab"]
        onActivated: home.stepTab(1)
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Tab", "Ctrl+Shift+Backtab"]
        onActivated: home.stepTab(-1)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The navigation rail: labels always shown.
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 88
            color: Theme.components.railBackground

            Column {
                id: rail
                objectName: "rail"
                anchors.top: parent.top
                anchors.topMargin: 12
                width: parent.width
                spacing: 4

                Keys.onUpPressed: home.stepTab(-1)
                Keys.onDownPressed: home.stepTab(1)

                RailDestination {
                    objectName: "rail0"
                    width: parent.width
                    label: L10n.tabBot
                    iconName: "smart_toy"
                    selected: homeModel.currentIndex === HomePageModel.BotTab
                    onActivated: homeModel.select(HomePageModel.BotTab)
                }
                RailDestination {
                    objectName: "rail1"
                    width: parent.width
                    label: L10n.tabTasks
                    iconName: "checklist"
                    selected: homeModel.currentIndex === HomePageModel.TasksTab
                    onActivated: homeModel.select(HomePageModel.TasksTab)
                }
                RailDestination {
                    objectName: "rail2"
                    width: parent.width
                    label: L10n.tabSupport
                    iconName: "support_agent"
                    selected: homeModel.currentIndex === HomePageModel.SupportTab
                    badge: homeModel.supportBadge
                    onActivated: homeModel.select(HomePageModel.SupportTab)
                }
                RailDestination {
                    objectName: "rail3"
                    width: parent.width
                    label: L10n.tabNews
                    iconName: "campaign"
                    selected: homeModel.currentIndex === HomePageModel.NewsTab
                    badge: homeModel.newsBadge
                    onActivated: homeModel.select(HomePageModel.NewsTab)
                }
                RailDestination {
                    objectName: "rail4"
                    width: parent.width
                    label: L10n.subAccountTitle
                    iconName: "workspace_premium"
                    selected: homeModel.currentIndex === HomePageModel.AccountTab
                    onActivated: homeModel.select(HomePageModel.AccountTab)
                }
                RailDestination {
                    objectName: "rail5"
                    width: parent.width
                    label: L10n.tabSettings
                    iconName: "settings"
                    selected: homeModel.currentIndex === HomePageModel.SettingsTab
                    onActivated: homeModel.select(HomePageModel.SettingsTab)
                }
            }
        }

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: Theme.components.dividerThickness
            color: Theme.components.dividerColor
        }

        // The page area: snack bars stand at its bottom, and the pages end
        // above the room that a bar takes while it shows.
        Item {
            id: pageArea
            objectName: "pageArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Component.onCompleted: SnackBars.setArea(pageArea, true)
            Component.onDestruction: SnackBars.setArea(pageArea, false)

            AccentGlow {}

            ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: SnackBars.room
            spacing: 0

            OfflineBanner {
                visible: Auth.offline
                Layout.fillWidth: true
            }

            StackLayout {
                id: pages
                objectName: "homePages"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: homeModel.currentIndex

                // Every page has the stack's size, shown or not: the stack
                // sizes its current page alone, and a page laid out at its
                // first size of nothing would be laid out anew on showing,
                // its button captions measured for no room.
                BotPage {
                    width: pages.width
                    height: pages.height
                }
                TasksPage {
                    width: pages.width
                    height: pages.height
                }
                SupportPage {
                    width: pages.width
                    height: pages.height
                }
                NewsPage {
                    width: pages.width
                    height: pages.height
                }
                AuthPage {
                    width: pages.width
                    height: pages.height
                }
                SettingsPage {
                    width: pages.width
                    height: pages.height
                }
            }
            }
        }
    }
}
