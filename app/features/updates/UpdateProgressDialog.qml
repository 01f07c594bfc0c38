import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// "Downloading update…": no buttons, and nothing but its flow closes it.
// A progress of 0 or less is shown as indeterminate.
AppDialog {
    id: dialog

    property real progress: 0

    objectName: "updateProgressDialog"
    width: Math.min(420, parent ? parent.width - 48 : 420)
    closePolicy: Popup.NoAutoClose

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: L10n.updDownloading
            textStyle: Theme.text.titleMedium
            wrapMode: Text.Wrap
        }
        ProgressBar {
            id: bar
            objectName: "updateProgressBar"
            Layout.topMargin: 20
            Layout.fillWidth: true
            indeterminate: dialog.progress <= 0
            value: Math.min(1, Math.max(0, dialog.progress))

            background: Rectangle {
                implicitHeight: 6
                radius: 3
                color: Theme.palette.border
            }
            contentItem: Item {
                implicitHeight: 6
                clip: true

                Rectangle {
                    visible: !bar.indeterminate
                    width: bar.visualPosition * parent.width
                    height: parent.height
                    radius: 3
                    color: Theme.palette.accent
                }
                Rectangle {
                    id: runner
                    visible: bar.indeterminate
                    width: parent.width * 0.3
                    height: parent.height
                    radius: 3
                    color: Theme.palette.accent

                    XAnimator on x {
                        running: bar.indeterminate && dialog.visible
                        loops: Animation.Infinite
                        from: -runner.width
                        to: bar.width
                        duration: 1200
                    }
                }
            }
        }
    }
}
