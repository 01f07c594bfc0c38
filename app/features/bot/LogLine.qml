import QtQuick
import Quenvale

// One log entry: its time, a level icon and the message in the level's colour,
// drawn as one item. Its line for the selection is the time, a blank and the message.
LogLineItem {
    id: line

    required property BotPageModel page
    required property var identity
    required property string time
    required property string message
    required property string levelIcon
    required property string iconColorRole
    required property string textColorRole
    required property bool highlighted
    required property bool longWords

    timeText: line.time
    messageText: line.message
    iconName: line.levelIcon
    wrapAnywhere: line.longWords
    // Shared by every line, so that making a line asks the theme for nothing.
    timeFont: Theme.monoFont(11)
    messageFont: Theme.monoFont(12)
    iconFont: Theme.iconFont(14)
    selectionColor: Theme.withAlpha(Theme.palette.logText, 0.30)
    timeColor: Theme.palette.logMuted
    fillColor: Theme.palette.logBg
    iconColor: Theme.palette[line.iconColorRole]
    textColor: Theme.palette[line.textColorRole]
    // No call into C++ for a line while nothing is selected: a flood makes and
    // re-binds dozens of lines a frame.
    range: line.page.hasSelection
        ? line.page.selectionRange(line.identity, line.lineLength, line.page.selectionRevision) : Qt.point(-1, -1)
    // Drawn, not a text item: assistive tools read the line from these.
    Accessible.role: Accessible.StaticText
    Accessible.name: line.time + " " + line.message
    highlightColor: line.highlighted ? Theme.withAlpha(Theme.palette[line.textColorRole], 0.10) : "transparent"
}
