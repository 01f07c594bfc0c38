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
        // Indeterminate while the progress is 0 or less.
        Rectangle {
            objectName: "updateProgressBar"
            readonly property bool indeterminate: dialog.progress <= 0
            Layout.topMargin: 20
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Theme.palette.border
            clip: true

            Rectangle {
                visible: !parent.indeterminate
                width: parent.width * Math.min(1, Math.max(0, dialog.progress))
                height: parent.height
                radius: 3
                color: Theme.palette.accent
            }
            Rectangle {
                visible: parent.indeterminate
                width: dialog.availableWidth * 0.3
                height: parent.height
                radius: 3
                color: Theme.palette.accent

                XAnimator on x {
                    running: dialog.progress <= 0 && dialog.visible
                    loops: Animation.Infinite
                    from: -dialog.availableWidth * 0.3
                    to: dialog.availableWidth
                    duration: 1200
                }
            }
        }
    }
}
