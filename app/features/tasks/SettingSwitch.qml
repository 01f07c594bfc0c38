import QtQuick
import QtQuick.Layouts
import Quenvale

// A switch row with a title and a subtitle. It shows the bot's value: a
// click only reports the wish (clicked), and the switch moves when the bot's
// answer brings the new value.
RowLayout {
    id: row

    property string title
    property string subtitle
    property bool checked: false
    property bool usable: true
    property bool warning: false
    property bool smallSubtitle: false
    // A leading icon (the icon font's name), primary while the switch is on.
    property string iconName
    property alias control: toggle
    signal clicked()

    spacing: 10

    MaterialIcon {
        Layout.alignment: Qt.AlignTop
        visible: row.warning
        name: "warning_amber"
        size: 20
        color: Theme.palette.warning
    }
    MaterialIcon {
        objectName: "leadingIcon"
        Layout.alignment: Qt.AlignVCenter
        visible: row.iconName.length > 0
        name: row.iconName
        color: row.checked ? Theme.scheme.primary : Theme.scheme.outline
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        SelectableText {
            Layout.fillWidth: true
            text: row.title
            color: row.usable ? Theme.scheme.onSurface : Theme.scheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
        SelectableText {
            Layout.fillWidth: true
            visible: row.subtitle.length > 0
            text: row.subtitle
            textStyle: row.smallSubtitle ? Theme.text.bodySmall : Theme.text.labelMedium
            color: Theme.scheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }
    AppSwitch {
        id: toggle
        Layout.alignment: Qt.AlignVCenter
        checkable: false
        checked: row.checked
        enabled: row.usable
        onClicked: row.clicked()
        Accessible.name: row.title
    }
}
