// The Qt Quick module that the application's first screens import. The host
// loads this file asynchronously and never creates it: the engine's loader
// thread registers the module's types while the application library loads.
// The first screens stand on Qt Quick alone, so neither the controls' modules
// nor the layouts are read for them.
import QtQuick

QtObject {}
