import QtQuick
import Quenvale

// A glyph of the standard icon font, named by its identifier: MaterialIcon { name: "cloud_off" }.
Text {
    id: icon

    property string name
    property real size: 24

    text: icon.name
    color: Theme.palette.text
    font: Theme.iconFont(icon.size)
    textFormat: Text.PlainText
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: icon.size
    height: icon.size
    Accessible.ignored: true
}
