import QtQuick
import QtQuick.Layouts
import Quenvale

// The bot's configuration problem, stop reason and host trouble, in this order.
ColumnLayout {
    id: bar

    required property BotPageModel page
    signal fixRequested(string anchor)

    objectName: "botNotices"
    visible: bar.page.notices.count > 0
    spacing: 6

    // A change of one notice changes its line only; the others keep their state.
    Repeater {
        model: bar.page.notices
        delegate: NoticeLine {
            id: noticeLine
            required property var notice
            Layout.fillWidth: true
            level: noticeLine.notice.level
            text: noticeLine.notice.text
            fixAnchor: noticeLine.notice.fixAnchor
            onFixRequested: (anchor) => bar.fixRequested(anchor)
        }
    }
}
