import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// A drop-down that shows the bot's choice; a pick is reported (the adapter
// sends only a different one) and the box keeps showing the bot's choice
// until its answer arrives.
ColumnLayout {
    id: dropdown

    property var labels: []
    property int current: 0
    property string hint
    signal chosen(int index)

    spacing: 4

    ComboBox {
        id: box
        Layout.fillWidth: true
        Layout.maximumWidth: 360
        model: dropdown.labels
        currentIndex: dropdown.current
        implicitHeight: 40
        font: Theme.text.bodyMedium.font
        onActivated: (index) => {
            box.currentIndex = Qt.binding(() => dropdown.current);
            dropdown.chosen(index);
        }

        contentItem: Text {
            leftPadding: 12
            rightPadding: box.indicator.width + 12
            text: box.displayText
            font: box.font
            color: Theme.palette.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        indicator: MaterialIcon {
            x: box.width - width - 8
            y: (box.height - height) / 2
            name: "arrow_drop_down"
            color: Theme.palette.textMuted
        }
        background: Rectangle {
            radius: Theme.components.inputRadius
            color: Theme.components.inputFill
            border.width: box.activeFocus ? Theme.components.inputBorderFocusedWidth : Theme.components.inputBorderWidth
            border.color: box.activeFocus ? Theme.components.inputBorderFocused : Theme.components.inputBorder
        }
        popup.background: Rectangle {
            color: Theme.palette.surfaceHigh
            radius: 8
            border.width: 1
            border.color: Theme.palette.border
        }
    }
    AppText {
        Layout.fillWidth: true
        visible: dropdown.hint.length > 0
        text: dropdown.hint
        textStyle: Theme.text.bodySmall
        color: Theme.scheme.onSurfaceVariant
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
