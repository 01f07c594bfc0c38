import QtQuick
import QtQuick.Layouts
import Quenvale

// Who is signed in, the e-mail confirmation prompt, the last error, and the
// refresh and sign-out actions.
SectionCard {
    id: card

    visible: Auth.signedIn
    title: L10n.subAccountTitle

    function logout() {
        logoutDialog.open();
    }

    SelectableText {
        objectName: "accountEmail"
        visible: Auth.email.length > 0
        Layout.topMargin: 4
        Layout.fillWidth: true
        text: Auth.email
        wrapMode: TextEdit.WrapAnywhere
    }

    Loader {
        Layout.topMargin: 8
        Layout.fillWidth: true
        active: Auth.showVerifyPrompt
        visible: active
        sourceComponent: VerifyEmailPrompt {}
    }

    SelectableText {
        visible: Auth.hasError
        Layout.topMargin: 4
        Layout.fillWidth: true
        text: Auth.errorText
        textStyle: Theme.text.bodySmall
        color: Theme.scheme.error
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.topMargin: 12
        Layout.fillWidth: true

        ActionButton {
            objectName: "refreshButton"
            kind: "outlined"
            iconName: "refresh"
            text: L10n.authRefresh
            onClicked: Auth.refresh()
        }
        Item { Layout.fillWidth: true }
        ActionButton {
            objectName: "logoutButton"
            kind: "text"
            iconName: "logout"
            text: L10n.authLogout
            onClicked: card.logout()
        }
    }

    LogoutDialog {
        id: logoutDialog
        onFinished: (confirmed) => {
            if (confirmed === true && card.visible)
                Auth.logout();
        }
    }
}
