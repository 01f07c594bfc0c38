import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// The one drop-down of every screen. Its entries lie on the popup's own
// opaque surface in the palette's text colour: the entry under the pointer or
// the arrow keys takes the accent's soft fill, the current one a bolder weight
// and an accent check mark (an accent-coloured text is too faint on the soft
// fill in some light palettes). The popup opens below the field, or above it
// when there is more room there, and never over the field itself.
ComboBox {
    id: control

    // The room the popup keeps from the field and from the window's edges,
    // and, set as it opens, the side it opens to and the room there.
    readonly property real popupGap: 4
    readonly property real popupMargin: 8
    readonly property real entryHeight: 40
    property bool popupDownward: true
    property real popupRoom: 0

    implicitHeight: 48
    font: Theme.text.bodyLarge.font

    function placePopup() {
        const top = control.mapToItem(null, 0, 0).y;
        const windowHeight = control.Window.height;
        const wanted = control.count * control.entryHeight + 8 + control.popup.topPadding + control.popup.bottomPadding;
        const below = windowHeight - top - control.height - control.popupGap - control.popupMargin;
        const above = top - control.popupGap - control.popupMargin;
        control.popupDownward = below >= wanted || below >= above;
        control.popupRoom = Math.max(0, control.popupDownward ? below : above);
    }

    Connections {
        target: control.popup
        function onAboutToShow() {
            control.placePopup();
        }
    }

    delegate: ItemDelegate {
        id: entry

        required property int index
        readonly property ComboBox combo: (entry.ListView.view as AppComboBoxList)?.combo ?? null
        readonly property bool current: entry.combo !== null && entry.combo.currentIndex === entry.index

        objectName: "comboEntry" + entry.index
        x: 4
        width: entry.ListView.view ? entry.ListView.view.width - 8 : implicitWidth
        implicitHeight: 40 // as entryHeight
        leftPadding: 12
        rightPadding: 8
        text: entry.combo ? entry.combo.textAt(entry.index) : ""
        font: entry.combo ? entry.combo.font : Theme.text.bodyLarge.font
        // The list's current item is the drop-down's highlighted entry.
        highlighted: entry.ListView.isCurrentItem
        hoverEnabled: true

        contentItem: Item {
            implicitHeight: 24

            Text {
                objectName: "comboEntryText"
                anchors.fill: parent
                anchors.rightMargin: 26 // the check mark and its gap
                text: entry.text
                font.family: entry.font.family
                font.pixelSize: entry.font.pixelSize
                font.weight: entry.current ? Font.DemiBold : entry.font.weight
                color: Theme.palette.text
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            MaterialIcon {
                objectName: "comboEntryCheck"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: 18
                color: Theme.palette.accent
                visible: entry.current
            }
        }
        background: Rectangle {
            objectName: "comboEntryFill"
            radius: 6
            color: entry.down ? Theme.components.overlayPressed
                 : entry.highlighted ? Theme.palette.accentSoft
                 : "transparent"
        }
    }

    contentItem: Text {
        leftPadding: 12
        rightPadding: control.indicator.width + 12
        text: control.displayText
        font: control.font
        color: Theme.palette.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: MaterialIcon {
        x: control.width - width - 12
        y: (control.height - height) / 2
        name: "arrow_drop_down"
        color: Theme.palette.textMuted
    }
    background: Rectangle {
        radius: Theme.components.inputRadius
        color: Theme.components.inputFill
        border.width: control.activeFocus ? Theme.components.inputBorderFocusedWidth : Theme.components.inputBorderWidth
        border.color: control.activeFocus ? Theme.components.inputBorderFocused : Theme.components.inputBorder
    }
    popup.topMargin: control.popupMargin
    popup.bottomMargin: control.popupMargin
    popup.height: Math.min(control.popup.contentItem.implicitHeight + control.popup.topPadding + control.popup.bottomPadding,
                           control.popupRoom)
    popup.y: control.popupDownward ? control.height + control.popupGap : -control.popup.height - control.popupGap
    popup.contentItem: AppComboBoxList {
        combo: control
        model: control.delegateModel
        // Follows the keys, so the highlighted entry stays in view.
        currentIndex: control.highlightedIndex
    }
    popup.background: Rectangle {
        objectName: "comboPopupSurface"
        color: Theme.palette.surfaceHigh
        radius: 8
        border.width: 1
        border.color: Theme.palette.border
    }
}
