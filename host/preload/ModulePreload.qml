// The Qt Quick modules that the application's first screens import. The host
// loads this file asynchronously and never creates it: the engine's loader
// thread loads the modules' plug-ins and registers their types while the
// application library loads. The first screens' controls draw themselves on
// the controls' templates, so no style is read for them.
import QtQuick
import QtQuick.Templates
import QtQuick.Layouts

QtObject {}
