import QtQuick
import QtQuick.Layouts
import Quenvale

// One notice: an icon by level (BotPageModel.NoticeLevel), its text, and a
// "How to fix" button when the maker's site explains the fix. A notice of its
// own kind sets its tone, icon, text style and padding, and puts its own
// controls after the text.
Rectangle {
    id: line

    property int level: BotPageModel.Info
    property string text
    property string fixAnchor
    signal fixRequested(string anchor)

    property color tone: line.level === BotPageModel.Error ? Theme.palette.error
                       : line.level === BotPageModel.Warning ? Theme.palette.warning : Theme.palette.textMuted
    property string iconName: line.level === BotPageModel.Error ? "error"
                            : line.level === BotPageModel.Warning ? "warning" : "info"
    property real fillAlpha: line.level === BotPageModel.Info ? 0.08 : 0.12
    property real borderAlpha: 0.35
    property ThemeTextStyle textStyle: Theme.text.bodyMedium
    property real verticalPadding: 8
    property real minimumHeight: 40
    property real trailingMargin: 8
    default property alias trailing: row.data

    implicitHeight: Math.max(row.implicitHeight + 2 * line.verticalPadding, line.minimumHeight)
    radius: 10
    color: Theme.withAlpha(line.tone, line.fillAlpha)
    border.width: 1
    border.color: Theme.withAlpha(line.tone, line.borderAlpha)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: line.trailingMargin
        spacing: 10

        MaterialIcon {
            Layout.alignment: Qt.AlignVCenter
            name: line.iconName
            size: 20
            color: line.tone
        }
        SelectableText {
            objectName: "noticeText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: line.text
            textStyle: line.textStyle
            color: Theme.palette.text
        }
        ActionButton {
            objectName: "howToFixButton"
            visible: line.fixAnchor.length > 0
            kind: "text"
            text: L10n.noticeHowToFix
            onClicked: line.fixRequested(line.fixAnchor)
        }
    }
}
