// The Qt Quick modules that the application's first screens import, and the
// Basic style's controls they show. The host loads this file asynchronously
// and never creates it: the engine's loader thread loads the modules' plug-ins,
// registers their types and reads the controls' files while the application
// library loads.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes

QtObject {
    // Named, never made: naming a type is what has its file read.
    property TextField textField
    property Button button
    property ScrollBar scrollBar
    property BusyIndicator busyIndicator
}
