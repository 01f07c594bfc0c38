import QtQuick
import Quenvale

// A button's label: an optional icon (the icon font's name) before its text,
// and a small spinner in the icon's place while `busy`. The icon stands at the
// start and the text is centred in the room after it, or, `centred`, the two
// are centred together. Laid out by hand, so that the first screen's buttons
// read no layouts module.
Item {
    id: label

    property string text
    property font font
    property color color
    property string iconName
    property real iconSize: 18
    property bool busy: false
    property bool centred: false

    readonly property real spacing: 8
    // Devanagari's line box reaches further below its letters than the
    // other scripts' do, which sets a Hindi label above the icon's middle:
    // there the label moves so that the body of a plain letter (one with
    // nothing above or below it), not the line box, is centred.
    readonly property bool bodyCentred: Theme.localeTag === "hi"
    readonly property bool hasIcon: !label.busy && label.iconName.length > 0
    // What stands before the text: the spinner, the icon or nothing. Read
    // from the properties, never from the icon's visibility, which is false
    // while the page is hidden: a label measured then would be cut once shown.
    readonly property real leadWidth: label.busy ? 16 : label.hasIcon ? label.iconSize : 0
    readonly property real leadRoom: label.leadWidth > 0 ? label.leadWidth + label.spacing : 0
    // A centred label's room on either side; the layout's spacing stands
    // beside its fillers too.
    readonly property real sideRoom: label.centred ? label.spacing : 0
    readonly property real textWidth: label.centred
        ? Math.max(0, Math.min(caption.implicitWidth, label.width - label.leadRoom))
        : Math.max(0, label.width - label.leadRoom)
    readonly property real groupX: label.centred
        ? Math.max(0, Math.round((label.width - label.leadRoom - label.textWidth) / 2))
        : 0

    implicitWidth: label.leadRoom + caption.implicitWidth + 2 * label.sideRoom
    implicitHeight: Math.max(label.leadWidth > 0 ? label.leadWidth : 0, caption.implicitHeight + 2 * Math.abs(caption.bodyShift))

    TextMetrics {
        id: sample
        font: label.font
        text: label.bodyCentred ? "क" : ""
    }

    // Read by address once a button is first busy: a screen of idle
    // buttons reads no busy indicator, nor the style it comes from.
    Loader {
        active: label.busy
        visible: label.busy
        source: Qt.resolvedUrl("ButtonSpinner.qml")
        x: label.groupX
        y: Math.round((label.height - 16) / 2)
        width: 16
        height: 16
    }
    MaterialIcon {
        id: icon
        visible: label.hasIcon
        name: label.iconName
        size: label.iconSize
        color: label.color
        x: label.groupX
        y: Math.round((label.height - height) / 2)
    }
    Text {
        id: caption
        // How far down the label moves (see bodyCentred).
        readonly property real bodyShift: label.bodyCentred
            ? Math.round(implicitHeight / 2 - (baselineOffset + sample.tightBoundingRect.y + sample.tightBoundingRect.height / 2))
            : 0
        x: label.groupX + label.leadRoom
        y: Math.round((label.height - height) / 2) + bodyShift
        width: label.textWidth
        text: label.text
        font: label.font
        color: label.color
        textFormat: Text.PlainText
        horizontalAlignment: label.centred ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: label.centred ? Text.AlignTop : Text.AlignVCenter
        elide: Text.ElideRight
    }
}
