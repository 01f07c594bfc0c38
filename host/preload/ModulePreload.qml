// The Qt Quick modules that the application's first screens import. The host
// loads this file asynchronously and never creates it: the engine's loader
// thread loads the modules' plug-ins and registers their types while the
// application library loads.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes

QtObject {}
