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
            // Set from the model's field roles, each on its own.
            required level
            required text
            required fixAnchor
            Layout.fillWidth: true
            onFixRequested: (anchor) => bar.fixRequested(anchor)
        }
    }
}
