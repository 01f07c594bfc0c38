import QtQuick
import Quenvale

// One destination of the navigation rail: icon (filled when selected) in its
// indicator, an optional unread badge, and the label underneath.
Item {
    id: destination

    property string label
    property string iconName
    property bool selected
    property string badge
    signal activated()

    implicitHeight: column.implicitHeight + 12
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
                                        : (mouse.containsMouse ? Theme.components.overlayHovered : "transparent")

            MaterialIcon {
                anchors.centerIn: parent
                // The packaged icon font carries the filled glyphs; unselected ones are drawn lighter.
                name: destination.iconName
                opacity: destination.selected ? 1 : 0.85
                color: destination.selected ? Theme.components.railIconSelected : Theme.components.railIcon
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

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: destination.activated()
    }
}
