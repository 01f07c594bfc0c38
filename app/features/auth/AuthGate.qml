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
        onFirstFrameShown: updates.model.runStartupFlow()
    }

    UpdateDialogs {
        id: updates
        z: 1
    }

    Loader {
        id: screen
        anchors.fill: parent
        sourceComponent: !Auth.ready ? splash : (Auth.signedIn ? home : signIn)
        onLoaded: {
            if (screen.sourceComponent === signIn)
                model.screenShown("sign-in");
            else if (screen.sourceComponent === home)
                model.screenShown("home");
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
    Component {
        id: home
        HomePage {}
    }
}
