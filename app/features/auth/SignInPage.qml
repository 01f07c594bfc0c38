import QtQuick
import Quenvale

// The sign-in page: logo, e-mail and password, site links, and the language
// and settings dialog. The account tab shows it too while signed out.
Rectangle {
    id: page

    // Read once when the page is made: a new page reads it again.
    property string reloginEmail: ""
    readonly property bool hasRelogin: page.reloginEmail.length > 0
    // Made when first opened: the page's first frame does not build it.
    property QtObject settingsDialog: null

    // A short window tightens the gaps and the logo, so that the whole form,
    // its error line and the register hint fit without scrolling.
    readonly property bool compact: page.height < 680

    function space(full) {
        return page.compact ? Math.round(full / 2) : full;
    }

    function submit() {
        if (Auth.loading)
            return;
        Auth.login(emailField.text, passwordField.text);
    }

    color: Theme.palette.bg
    objectName: "signInPage"

    // The field that typing goes to: the password after a relogin, else the e-mail.
    function focusFirstField() {
        (page.hasRelogin ? passwordField : emailField).forceActiveFocus();
    }

    Component.onCompleted: {
        page.reloginEmail = Auth.reloginEmail;
        if (page.hasRelogin)
            emailField.text = page.reloginEmail;
        page.focusFirstField();
    }

    // A dialog that closes (the start-up news, this page's settings) leaves
    // the focus nowhere when it was opened before the page had it: it comes
    // back to the first field.
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const window = page.Window.window;
            if (page.visible && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
                page.focusFirstField();
        }
    }

    SitePageOpener {
        id: site
    }

    // The glow behind the page, centred above its top edge.
    AccentGlow {}

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: settingsButton.height + 12 + SnackBars.room
        contentWidth: width
        contentHeight: Math.max(height, column.y + column.implicitHeight + page.space(24))
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Keys.onPressed: (event) => pageScroller.scrollByKey(event)

        PageScroller {
            id: pageScroller
            flickable: scroller
        }

        // Laid out by hand (a gap above an element is its top padding or a
        // spacer), so that the page reads no layouts module.
        Column {
            id: column
            // Centred as it stands without the error line, which then opens
            // below the fields without moving what is above it.
            readonly property real errorRoom: errorLine.visible ? errorLine.height : 0
            width: Math.min(400, scroller.width - 48)
            x: (scroller.width - width) / 2
            y: Math.max(page.space(24), (scroller.height - implicitHeight + errorRoom) / 2)
            spacing: 0

            // _Logo
            QuenvaleMark {
                anchors.horizontalCenter: parent.horizontalCenter
                size: page.compact ? 40 : 56
                implicitWidth: size
                implicitHeight: size
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: page.space(12)
                textFormat: Text.StyledText
                font.family: Theme.text.headlineSmall.font.family
                font.pixelSize: 28
                font.weight: Font.Bold
                color: Theme.text.headlineSmall.color
                text: "Quen<font color=\"" + Theme.palette.accent + "\">vale</font>"
                Accessible.name: "Quenvale"
            }

            AppText {
                topPadding: page.space(24)
                width: parent.width
                text: L10n.authTitle
                textStyle: Theme.text.headlineSmall
                wrapMode: Text.Wrap
            }
            AppText {
                topPadding: 4
                width: parent.width
                text: L10n.authSubtitle
                textStyle: Theme.text.bodySmall
                wrapMode: Text.Wrap
            }
            AppText {
                visible: page.hasRelogin
                topPadding: page.space(12)
                width: parent.width
                // None while hidden: a hidden text is laid out all the same.
                text: page.hasRelogin ? L10n.signInReloginAfterVerify : ""
                color: Theme.palette.success
                wrapMode: Text.Wrap
            }

            Item {
                width: 1
                height: page.space(24)
            }
            LabelledTextField {
                id: emailField
                objectName: "emailField"
                width: parent.width
                label: L10n.authEmail
                inputMethodHints: Auth.emailInputHints
                enabled: !Auth.loading
                KeyNavigation.tab: passwordField
                onAccepted: passwordField.forceActiveFocus()
            }
            Item {
                width: 1
                height: page.space(12)
            }
            LabelledTextField {
                id: passwordField
                objectName: "passwordField"
                width: parent.width
                label: L10n.authPassword
                echoMode: TextInput.Password
                passwordCharacter: "•"
                enabled: !Auth.loading
                onAccepted: page.submit()
            }
            AppText {
                id: errorLine
                objectName: "errorLine"
                visible: Auth.hasError
                topPadding: page.space(12)
                width: parent.width
                text: Auth.errorText
                color: Theme.scheme.error
                wrapMode: Text.Wrap
            }

            Item {
                width: 1
                height: page.space(24)
            }
            TapButton {
                objectName: "signInButton"
                width: parent.width
                kind: "filled"
                text: Auth.loading ? L10n.authLoggingIn : L10n.authLogin
                enabled: !Auth.loading
                onClicked: page.submit()
            }

            Item {
                width: 1
                height: page.space(12)
            }
            // The two site links at either end; too long for the row together,
            // each gives up room in proportion to its length.
            Item {
                id: links
                readonly property real room: width - 2 * 5
                readonly property real wanted: createAccount.implicitWidth + forgotPassword.implicitWidth
                readonly property real scale: links.wanted > links.room && links.wanted > 0 ? links.room / links.wanted : 1
                width: parent.width
                height: Math.max(createAccount.height, forgotPassword.height)

                TapButton {
                    id: createAccount
                    objectName: "createAccountButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: implicitWidth * links.scale
                    kind: "text"
                    text: L10n.signInCreateAccount
                    onClicked: site.open(SitePageOpener.Register)
                }
                TapButton {
                    id: forgotPassword
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: implicitWidth * links.scale
                    kind: "text"
                    text: L10n.signInForgotPassword
                    onClicked: site.open(SitePageOpener.ForgotPassword)
                }
            }

            // _RegisterHint
            AppText {
                objectName: "registerHint"
                topPadding: 4
                width: parent.width
                text: L10n.signInRegisterHint
                textStyle: Theme.text.bodySmall
                color: Theme.palette.textMuted
                wrapMode: Text.Wrap
            }
        }
    }

    // Read by address once the form overflows its window (a large font, a
    // long language): a page that fits reads no controls module. Judged once
    // the sizes have settled, as part-way through a layout the form may seem
    // to overflow.
    Loader {
        id: scrollBar
        property bool overflows: false
        anchors.top: scroller.top
        anchors.bottom: scroller.bottom
        anchors.right: scroller.right
        active: scrollBar.overflows
        source: Qt.resolvedUrl("../../shared/ui/FlickableScrollBar.qml")
        onLoaded: {
            scrollBar.item.flickable = scroller;
            scrollBar.item.alwaysShown = true;
        }
        Component.onCompleted: judge.restart()

        // At the next turn of the event loop, when the sizes have settled.
        Timer {
            id: judge
            interval: 0
            onTriggered: scrollBar.overflows = scroller.height > 0 && scroller.contentHeight > scroller.height + 0.5
        }
        Connections {
            target: scroller
            function onHeightChanged() { judge.restart(); }
            function onContentHeightChanged() { judge.restart(); }
        }
    }

    TapButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Above a snack bar's room while one shows: it stands at the bottom.
        anchors.bottomMargin: 12 + SnackBars.room
        kind: "text"
        iconName: "language"
        text: L10n.signInSettings
        onClicked: {
            if (!page.settingsDialog) {
                // Read by address on first use: the page's first frame reads none of it.
                const component = Qt.createComponent(Qt.resolvedUrl("SignInSettingsDialog.qml"));
                if (component.status !== Component.Ready) {
                    console.warn("The settings dialog cannot be made:", component.errorString());
                    return;
                }
                page.settingsDialog = component.createObject(page, { parent: page });
            }
            page.settingsDialog.open();
        }
    }
}
