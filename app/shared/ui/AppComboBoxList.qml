import QtQuick
import QtQuick.Controls.Basic

// The entry list of an AppComboBox's popup; its entries reach the drop-down
// through it, for the current and the highlighted entry.
ListView {
    property ComboBox combo

    clip: true
    topMargin: 4
    bottomMargin: 4
    implicitHeight: contentHeight + topMargin + bottomMargin
    highlightMoveDuration: 0
    ScrollIndicator.vertical: ScrollIndicator {}
}
