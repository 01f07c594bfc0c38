import QtQuick
import QtQuick.Controls.Basic

// The spinner a busy ActionButton shows in its icon's place.
BusyIndicator {
    padding: 0
    // Started once made, so that it fades in as a started indicator does.
    running: false
    Component.onCompleted: running = true
}
