import QtQuick
import QtQuick.Layouts
import Quenvale

// An AppButton with an optional icon before its text (the icon font's name)
// and a small spinner in the icon's place while `busy`. A solid one centres
// its icon and text together.
AppButton {
    id: control

    property string iconName
    property real iconSize: 18
    property bool busy: false

    readonly property bool centred: control.kind === "solid"
    // Devanagari's line box reaches further below its letters than the
    // other scripts' do, which sets a Hindi label above the icon's middle:
    // there the label moves so that the body of a plain letter (one with
    // nothing above or below it), not the line box, is centred.
    readonly property bool bodyCentred: Theme.localeTag === "hi"

    TextMetrics {
        id: sample
        font: control.font
        text: control.bodyCentred ? "क" : ""
    }

    contentItem: RowLayout {
        spacing: 8
        opacity: control.kind === "solid" && !control.enabled ? 0.5 : 1

        Item {
            visible: control.centred
            Layout.fillWidth: true
        }
        // Read by address once a button is first busy: a screen of idle
        // buttons reads no busy indicator, nor the style it comes from.
        Loader {
            active: control.busy
            visible: control.busy
            source: Qt.resolvedUrl("ButtonSpinner.qml")
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
        MaterialIcon {
            visible: !control.busy && control.iconName.length > 0
            name: control.iconName
            size: control.iconSize
            color: control.foregroundColor
        }
        Text {
            // How far down the label moves (see bodyCentred); the margins
            // move its middle by that much within the row.
            readonly property real bodyShift: control.bodyCentred
                ? Math.round(height / 2 - (baselineOffset + sample.tightBoundingRect.y + sample.tightBoundingRect.height / 2))
                : 0
            Layout.fillWidth: !control.centred
            Layout.topMargin: Math.max(0, 2 * bodyShift)
            Layout.bottomMargin: Math.max(0, -2 * bodyShift)
            text: control.text
            font: control.font
            color: control.foregroundColor
            textFormat: Text.PlainText
            // A centred row gives the text its own size: no alignment inside it.
            horizontalAlignment: control.centred ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: control.centred ? Text.AlignTop : Text.AlignVCenter
            elide: Text.ElideRight
        }
        Item {
            visible: control.centred
            Layout.fillWidth: true
        }
    }
}
