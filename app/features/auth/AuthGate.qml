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

    // The home shell is loaded by URL, so that none of its screens is read
    // before the first frame of the splash or the sign-in page.
    Loader {
        id: screen
        readonly property string screenName: !Auth.ready ? "splash" : (Auth.signedIn ? "home" : "sign-in")
        anchors.fill: parent
        sourceComponent: screen.screenName === "splash" ? splash : (screen.screenName === "sign-in" ? signIn : null)
        source: screen.screenName === "home" ? Qt.resolvedUrl("../home/HomePage.qml") : ""
        onLoaded: {
            if (screen.screenName !== "splash")
                model.screenShown(screen.screenName);
        }
    }

    Component {
        id: splash
        Splash {}
    }
    Component {
        id: signIn
        SignInPage {}
    }
}
