import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// A drop-down in the theme. Its entries lie on the popup's own opaque surface;
// the entry under the pointer or the arrow keys takes the accent's soft fill,
// the current one the accent colour and a check mark. Both keep the palette's
// text colour readable on the popup.
ComboBox {
    id: control

    implicitHeight: 48
    font: Theme.text.bodyLarge.font

    delegate: ItemDelegate {
        id: entry

        required property var model
        required property var modelData
        required property int index
        readonly property bool current: control.currentIndex === entry.index

        objectName: "comboEntry" + entry.index
        x: 4
        width: ListView.view ? ListView.view.width - 8 : implicitWidth
        implicitHeight: 40
        leftPadding: 12
        rightPadding: 8
        text: Array.isArray(control.model) ? entry.modelData[control.textRole] : entry.model[control.textRole]
        font: control.font
        highlighted: control.highlightedIndex === entry.index
        hoverEnabled: control.hoverEnabled

        contentItem: Item {
            implicitHeight: label.implicitHeight

            Text {
                id: label
                objectName: "comboEntryText"
                anchors.left: parent.left
                anchors.right: check.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                font: entry.font
                color: entry.current ? Theme.palette.accent : Theme.palette.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            MaterialIcon {
                id: check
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
    popup.contentItem: ListView {
        clip: true
        topMargin: 4
        bottomMargin: 4
        implicitHeight: contentHeight + topMargin + bottomMargin
        model: control.delegateModel
        // Follows the keys, so the highlighted entry stays in view.
        currentIndex: control.highlightedIndex
        highlightMoveDuration: 0
        ScrollIndicator.vertical: ScrollIndicator {}
    }
    popup.background: Rectangle {
        objectName: "comboPopupSurface"
        color: Theme.palette.surfaceHigh
        radius: 8
        border.width: 1
        border.color: Theme.palette.border
    }
}
