import QtQuick
import QtQuick.Layouts
import Quenvale

// The site's name as a link on the left, the launcher update button while a
// launcher release is postponed, the channel status on the right.
RowLayout {
    id: bar

    required property BotPageModel page
    signal siteRequested()

    spacing: 12

    Rectangle {
        id: siteTitle
        objectName: "siteTitle"
        implicitWidth: title.implicitWidth + 16
        implicitHeight: title.implicitHeight + 8
        radius: 8
        color: titleArea.hovered ? Theme.palette.accentSoft : "transparent"

        AppText {
            id: title
            anchors.centerIn: parent
            text: L10n.appTitle
            textStyle: Theme.text.titleLarge
            color: Theme.palette.text
        }
        PressArea {
            id: titleArea
            anchors.fill: parent
            ringRadius: siteTitle.radius
            Accessible.role: Accessible.Link
            Accessible.name: title.text
            onClicked: bar.siteRequested()
        }
    }

    LauncherUpdateButton {
        Layout.leftMargin: -bar.spacing
        Layout.rightMargin: -bar.spacing
    }

    Item { Layout.fillWidth: true }

    StatusDot {
        color: Theme.palette[bar.page.connColorRole]
    }
    // Selectable while it fits; cut with an ellipsis when the bar is too narrow.
    Item {
        id: connStatus
        objectName: "connText"
        readonly property string text: bar.page.connText
        implicitHeight: fullText.implicitHeight
        Layout.preferredWidth: fullText.implicitWidth
        Layout.maximumWidth: Math.max(80, bar.width - siteTitle.width - 60)

        SelectableText {
            id: fullText
            anchors.verticalCenter: parent.verticalCenter
            visible: implicitWidth <= connStatus.width
            text: connStatus.text
            textStyle: Theme.text.bodyMedium
            color: Theme.palette.text
            wrapMode: TextEdit.NoWrap
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: connStatus.width
            visible: !fullText.visible
            text: connStatus.text
            textStyle: Theme.text.bodyMedium
            color: Theme.palette.text
            elide: Text.ElideRight
        }
    }
}
