import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The start-up news post: finishes with 1 for "All news", null for every
// other close (a tap outside included).
AppDialog {
    id: dialog

    required property var post

    objectName: "startupNewsDialog"
    padding: 16
    width: Math.min(560, parent ? parent.width - 32 : 560)
    height: Math.min(520, parent ? parent.height - 32 : 520, implicitHeight)

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            MaterialIcon {
                name: "campaign"
                size: 22
                color: Theme.palette.accent
            }
            Text {
                Layout.fillWidth: true
                text: L10n.newsTitle
                font.family: Theme.text.titleMedium.font.family
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.palette.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            AppIconButton {
                objectName: "startupNewsCloseIcon"
                iconName: "close"
                label: L10n.btnClose
                toolTip: L10n.btnClose
                onClicked: dialog.done(null)
            }
        }

        ScrollView {
            Layout.topMargin: 8
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            contentWidth: availableWidth
            clip: true
            ScrollBar.vertical: AppScrollBar {}

            NewsCard {
                width: dialog.availableWidth
                title: dialog.post.title
                body: dialog.post.body
                imageUrl: dialog.post.imageUrl
                pinned: dialog.post.pinned
                kindLabel: dialog.post.kindLabel
                warning: dialog.post.warning
                dateText: dialog.post.dateText

                // A link reached by Tab is scrolled into view: the card lies
                // in the content of the view's Flickable.
                PageScroller {
                    flickable: parent.parent.parent as Flickable
                }
                margin: 0
                backdrop: Theme.palette.surfaceHigh
            }
        }

        RowLayout {
            Layout.topMargin: 12
            Layout.alignment: Qt.AlignRight
            spacing: 8

            ActionButton {
                objectName: "startupNewsOpenAll"
                kind: "text"
                text: L10n.newsOpenAll
                onClicked: dialog.done(1)
            }
            ActionButton {
                objectName: "startupNewsClose"
                dialogDefault: true
                kind: "filled"
                text: L10n.btnClose
                onClicked: dialog.done(null)
            }
        }
    }
}
