import QtQuick
import QtQuick.Controls.Basic
import Quenvale

// The line about the bot's own captcha solving, until the user hides it for good.
NoticeLine {
    objectName: "captchaNotice"
    visible: notice.shown
    text: L10n.captchaNotice
    tone: Theme.palette.accent
    fillAlpha: 0.08
    borderAlpha: 0.25
    textStyle: Theme.text.bodySmall
    verticalPadding: 6
    minimumHeight: 0
    trailingMargin: 4

    CaptchaNoticeBarModel {
        id: notice
    }

    AppIconButton {
        objectName: "captchaHideButton"
        implicitWidth: 28
        implicitHeight: 28
        iconName: "close"
        label: L10n.captchaNoticeHide
        toolTip: L10n.captchaNoticeHide
        onClicked: notice.dismiss()
    }
}
