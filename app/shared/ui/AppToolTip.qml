import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// The tool tip of every control: the inverse surface, rounded 8, declared
// inside the control it explains and shown while `shown` holds. It stands
// centred above the control, but never reaches left of it, so a tip near the
// rail leaves the rail's labels clear; the window's edges keep it inside.
// Made only while shown: a page holds many controls with a tip.
Loader {
    id: tip

    property string text
    property bool shown: false

    width: 0
    height: 0
    active: tip.shown && tip.text.length > 0

    onLoaded: {
        tip.item.parent = tip.parent;
        tip.item.visible = true;
    }

    Binding {
        target: tip.item
        property: "text"
        value: tip.text
        when: tip.item !== null
    }

    sourceComponent: ToolTip {
        id: popup

        delay: 500
        width: Math.min(implicitWidth, 320)
        margins: 8
        x: popup.parent ? Math.max(0, (popup.parent.width - popup.width) / 2) : 0
        y: -popup.implicitHeight - 4
        padding: 8
        topPadding: 5
        bottomPadding: 5

        contentItem: Text {
            text: popup.text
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
}
