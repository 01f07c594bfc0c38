import QtQuick
import Quenvale

// One destination of the navigation rail: icon (filled when selected, else
// outlined) in its indicator, an optional unread badge, and the label
// underneath. Tab reaches it and Enter or Space opens it, as a click does.
PressArea {
    id: destination

    property string label
    property string iconName
    property bool selected
    property string badge
    signal activated()

    implicitHeight: column.implicitHeight + 12
    ringRadius: 12
    ringGap: -2
    onClicked: destination.activated()
    Accessible.role: Accessible.PageTab
    Accessible.name: destination.label
    Accessible.checkable: true
    Accessible.checked: destination.selected
    Accessible.onPressAction: destination.activated()

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: parent.width - 8
        spacing: 4

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 32
            radius: Theme.components.railIndicatorRadius
            color: destination.selected ? Theme.components.railIndicator
                                        : (destination.hovered ? Theme.components.overlayHovered : "transparent")

            // Filled when selected, outlined otherwise.
            MaterialIcon {
                anchors.centerIn: parent
                visible: destination.selected
                name: destination.iconName
                color: Theme.components.railIconSelected
            }
            OutlinedIcon {
                objectName: "railOutline"
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: !destination.selected
                name: destination.iconName
                color: Theme.components.railIcon
            }
            Badge {
                x: parent.width / 2 + 4
                y: 0
                text: destination.badge
            }
        }
        Text {
            objectName: "railLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: destination.label
            font: Theme.withPixelSize(destination.selected ? Theme.components.railLabelSelectedFont
                                                           : Theme.components.railLabelFont,
                                      fit.fontInfo.pixelSize)
            color: destination.selected ? Theme.components.railLabelSelected : Theme.components.railLabel
            textFormat: Text.PlainText
            // Lines break between words only; a word too long for the rail
            // has made the size smaller, and an ellipsis is the last resort.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    // The size at which the label fits in two lines without breaking a word,
    // taken from the bolder selected face so that selecting never resizes it.
    Text {
        id: fit
        visible: false
        width: column.width
        height: 2 * fitMetrics.height + 1
        text: destination.label
        font: Theme.components.railLabelSelectedFont
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
    }
    FontMetrics {
        id: fitMetrics
        font: Theme.components.railLabelSelectedFont
    }
}
