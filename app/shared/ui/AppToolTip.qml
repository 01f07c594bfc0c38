import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// The tool tip of every control: the inverse surface, rounded 8, declared
// inside the control it explains. It stands centred above the control, but
// never reaches left of it, so a tip near the rail leaves the rail's labels
// clear; the window's edges keep it inside.
ToolTip {
    id: tip

    delay: 500
    width: Math.min(implicitWidth, 320)
    margins: 8
    x: parent ? Math.max(0, (parent.width - width) / 2) : 0
    y: -implicitHeight - 4
    padding: 8
    topPadding: 5
    bottomPadding: 5

    contentItem: Text {
        text: tip.text
        font: Theme.text.bodySmall.font
        color: Theme.components.toolTipText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: Theme.components.toolTipRadius
        color: Theme.components.toolTipBackground
    }
}
