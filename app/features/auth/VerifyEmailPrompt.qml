import QtQuick
import QtQuick.Layouts
import Quenvale

// Asks the user to confirm the account's e-mail: resend (with the shared
// 60 s pause) and "I've confirmed".
ColumnLayout {
    id: prompt

    objectName: "verifyPrompt"
    spacing: 0

    VerifyEmailPromptModel {
        id: model
        resendFont: resendButton.font
        onSnack: (text) => SnackBars.show(text)
    }

    SelectableText {
        Layout.fillWidth: true
        text: model.promptText
        textStyle: Theme.text.bodySmall
        color: Theme.palette.warning
        wrapMode: Text.Wrap
    }

    Flow {
        Layout.topMargin: 8
        Layout.fillWidth: true
        spacing: 8

        ActionButton {
            id: resendButton

            objectName: "resendButton"
            // As wide as its widest text, so the count-down never moves the other button.
            width: Math.max(implicitWidth, model.resendTextWidth + leftPadding + rightPadding)
            kind: "outlined"
            text: model.resendLabel
            enabled: model.resendEnabled
            onClicked: model.resend()
        }
        ActionButton {
            objectName: "confirmedButton"
            kind: "text"
            text: L10n.verifyConfirmed
            enabled: model.confirmEnabled
            onClicked: model.confirmed()
        }
    }
}
