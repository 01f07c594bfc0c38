import QtQuick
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

    AppComboBox {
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
