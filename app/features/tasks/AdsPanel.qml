pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quenvale

// The ads panel: castle food, "All places" and one box per ad place.
ColumnLayout {
    id: panel

    required property TasksPageModel page
    readonly property var ads: panel.page.block.ads

    objectName: "adsPanel"
    spacing: 10

    SelectableText {
        Layout.fillWidth: true
        text: L10n.blockAdsHint
        textStyle: Theme.text.bodySmall
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
    }
    WarningLine {
        Layout.fillWidth: true
        visible: !panel.ads.present
        text: L10n.blockOldBot
    }
    SettingSwitch {
        Layout.fillWidth: true
        visible: panel.ads.present
        control.objectName: "castleFoodSwitch"
        title: L10n.adsCastleFood
        subtitle: L10n.adsCastleFoodHint
        checked: panel.ads.castleFood
        usable: panel.ads.on
        onClicked: panel.page.setCastleFood(!panel.ads.castleFood)
    }
    FieldLabel {
        Layout.fillWidth: true
        text: L10n.adsPlaces
    }
    AppCheckBox {
        objectName: "allPlacesBox"
        text: L10n.adsAllPlaces
        tristate: true
        checkable: false
        checkState: panel.ads.allState
        enabled: panel.ads.usable
        onClicked: panel.page.toggleAllPlaces()
    }
    Flow {
        id: places
        Layout.fillWidth: true
        spacing: 4

        Repeater {
            model: panel.ads.places
            delegate: AppCheckBox {
                id: placeBox
                required property var modelData
                required property int index
                objectName: "place_" + placeBox.modelData.task + "_" + placeBox.modelData.key
                // Three fixed-width cells a line; a long title wraps.
                width: Math.floor((places.width - 2 * places.spacing) / 3)
                text: placeBox.modelData.title
                checkable: false
                checked: placeBox.modelData.value
                enabled: panel.ads.usable
                onClicked: panel.page.setPlace(placeBox.modelData.task, placeBox.modelData.key, !placeBox.modelData.value)
                contentItem: AppText {
                    leftPadding: 28
                    text: placeBox.text
                    color: placeBox.enabled ? Theme.scheme.onSurface : Theme.palette.textMuted
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
