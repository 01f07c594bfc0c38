import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// The News tab: header with refresh, the error line, the first-load spinner
// or the posts (or the empty text), and "More" while older posts exist.
Flickable {
    id: page

    objectName: "newsPage"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}

    readonly property bool firstLoad: News.loading && !News.loaded

    Keys.onPressed: (event) => pageScroller.scrollByKey(event)

    PageScroller {
        id: pageScroller
        flickable: page
    }

    ColumnLayout {
        id: column
        width: Math.min(Theme.components.contentMaxWidth, page.width - 48)
        x: (page.width - width) / 2
        y: 24
        spacing: 0

        // Anchored rather than a row layout: a row lays the wrapping title out
        // at the width it had before, and kept the height of that layout.
        Item {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            implicitHeight: Math.max(newsTitle.implicitHeight, refreshButton.implicitHeight)

            SelectableText {
                id: newsTitle
                anchors.left: parent.left
                anchors.right: refreshButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.newsTitle
                textStyle: Theme.text.headlineSmall
                wrapMode: Text.Wrap
            }
            AppIconButton {
                id: refreshButton
                objectName: "newsRefresh"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "refresh"
                label: L10n.newsRefresh
                enabled: !News.loading
                onClicked: News.refresh()
                toolTip: L10n.newsRefresh
            }
        }

        SelectableText {
            objectName: "newsFailed"
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            visible: News.failed
            text: L10n.newsLoadFailed
            color: Theme.scheme.error
            wrapMode: Text.Wrap
        }

        BusyIndicator {
            objectName: "newsSpinner"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            visible: page.firstLoad
            running: visible
        }

        SelectableText {
            objectName: "newsEmpty"
            Layout.fillWidth: true
            visible: !page.firstLoad && News.posts.count === 0 && !News.failed
            text: L10n.newsEmpty
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }

        // A refresh tells only the posts that changed: the other cards stay as
        // they are, laid out, and the page keeps its place.
        Repeater {
            objectName: "newsCards"
            model: page.firstLoad ? null : News.posts

            delegate: NewsCard {}
        }

        AppButton {
            objectName: "newsMore"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            kind: "outlined"
            visible: News.hasMore
            enabled: !News.loadingMore
            text: L10n.newsMore
            onClicked: News.loadMore()
        }
    }
}
