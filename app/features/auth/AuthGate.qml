import QtQuick
import Quenvale

// The root screen: the splash until the start-up restore has finished, then the
// home shell with a session and the sign-in page without. It switches only when
// a session comes or goes, so a renewed token keeps the home shell as it is.
// After its first frame it runs the start-up update flow.
Item {
    id: gate

    AuthGateModel {
        id: model
        window: gate.Window.window
        onFirstFrameShown: updates.setSource(Qt.resolvedUrl("../updates/UpdateDialogs.qml"), { runsStartupFlow: true })
    }

    // The update flows' dialogs, read when the start-up flow begins: the first
    // frame needs none of them.
    Loader {
        id: updates
        z: 1
    }

    // The home shell and the splash are loaded by URL, so that none of the home
    // shell's screens is read before the first frame of the splash or the
    // sign-in page, and the splash's busy indicator not before the sign-in page's.
    Loader {
        id: screen
        // Once shown, the splash stays a moment (model.splashHeld), so that it
        // never flashes before the next screen.
        readonly property string screenName: !Auth.ready || model.splashHeld ? "splash"
            : (Auth.signedIn ? "home" : "sign-in")
        anchors.fill: parent
        sourceComponent: screen.screenName === "sign-in" ? signIn : null
        source: screen.screenName === "home" ? Qt.resolvedUrl("../home/HomePage.qml")
            : screen.screenName === "splash" ? Qt.resolvedUrl("Splash.qml") : ""
        onLoaded: model.screenShown(screen.screenName)
    }

    Component {
        id: signIn
        SignInPage {}
    }
}
