import QtQuick
import QtQuick.Layouts
import Quenvale

// The settings for all tasks: the ads, emotions and travel cards with at most
// one open panel below them, then the session switch.
ColumnLayout {
    id: block

    required property TasksPageModel page
    readonly property var ads: block.page.block.ads
    readonly property var emotions: block.page.block.emotions
    readonly property var travel: block.page.block.travel
    readonly property var session: block.page.block.session

    objectName: "sharedBlock"
    spacing: 10

    SelectableText {
        Layout.fillWidth: true
        text: L10n.tasksCommon
        textStyle: Theme.text.titleMedium
        wrapMode: Text.Wrap
    }

    RowLayout {
        id: cards
        Layout.fillWidth: true
        spacing: 10
        readonly property real cardHeight: Math.max(adsCard.implicitHeight, emotionsCard.implicitHeight, travelCard.implicitHeight)

        BlockCard {
            id: adsCard
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: cards.cardHeight
            page: block.page
            name: "ads"
            iconName: "ondemand_video"
            title: L10n.blockAds
            summary: block.ads.summary
            on: block.ads.on
            usable: block.ads.present
            open: block.page.openCard === TasksPageModel.AdsCard
            onTapped: block.page.toggleCard(TasksPageModel.AdsCard)
            onSwitchClicked: block.page.setAdsWatch(!block.ads.on)
        }
        BlockCard {
            id: emotionsCard
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: cards.cardHeight
            page: block.page
            name: "emotions"
            iconName: "emoji_emotions"
            title: L10n.blockEmotions
            summary: block.emotions.summary
            on: block.emotions.on
            usable: block.emotions.present
            open: block.page.openCard === TasksPageModel.EmotionsCard
            onTapped: block.page.toggleCard(TasksPageModel.EmotionsCard)
            onSwitchClicked: block.page.setEmotionsEnabled(!block.emotions.on)
        }
        BlockCard {
            id: travelCard
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: cards.cardHeight
            page: block.page
            name: "travel"
            iconName: "explore"
            title: L10n.taskTravel
            summary: block.travel.summary
            on: block.travel.on
            usable: block.travel.available
            open: block.page.openCard === TasksPageModel.TravelCard
            onTapped: block.page.toggleCard(TasksPageModel.TravelCard)
            onSwitchClicked: block.page.setTravelEnabled(!block.travel.on)
        }
    }

    // The open panel, its height animated from the top.
    Rectangle {
        id: panelFrame
        Layout.fillWidth: true
        Layout.preferredHeight: block.page.openCard !== TasksPageModel.NoCard ? panelLoader.implicitHeight + 32 : 0
        visible: Layout.preferredHeight > 0
        clip: true
        color: Theme.components.cardColor
        radius: Theme.components.cardRadius
        border.width: Theme.components.cardBorderWidth
        border.color: Theme.components.cardBorder

        Behavior on Layout.preferredHeight {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }

        Loader {
            id: panelLoader
            x: 16
            y: 16
            width: panelFrame.width - 32
        }
    }

    // The open card's panel, given this block's page.
    function loadPanel() {
        const files = ["AdsPanel.qml", "EmotionsPanel.qml", "TravelPanel.qml"];
        const card = block.page.openCard;
        if (card === TasksPageModel.NoCard)
            panelLoader.source = "";
        else
            panelLoader.setSource(Qt.resolvedUrl(files[card]), { page: block.page });
    }
    Connections {
        target: block.page
        function onOpenCardChanged() { block.loadPanel(); }
    }
    Component.onCompleted: block.loadPanel()

    // Return to the game after a log-in from another device.
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                SelectableText {
                    Layout.fillWidth: true
                    text: L10n.sessionReenter
                    color: Theme.scheme.onSurface
                    wrapMode: Text.Wrap
                }
                SavedMark {
                    page: block.page
                    name: "session"
                    compact: true
                }
            }
            SelectableText {
                Layout.fillWidth: true
                text: block.session.subtitle
                textStyle: Theme.text.labelMedium
                color: Theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
        AppSwitch {
            objectName: "sessionSwitch"
            checkable: false
            checked: block.session.on
            enabled: block.session.present
            onClicked: block.page.setSessionReenter(!block.session.on)
            Accessible.name: L10n.sessionReenter
        }
    }
}
