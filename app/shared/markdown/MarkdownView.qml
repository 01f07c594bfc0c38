pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quenvale

// A news text in the markdown subset: headings, paragraphs and lists stacked
// with 8 between blocks. Every piece is escaped rich text that the mouse
// selects and copies (one block at a time, with the text's menu on the right
// button); a tapped link is opened in the browser when it is a web address.
// Tab reaches each link in reading order, and Enter or Space opens it.
ColumnLayout {
    id: view

    property string text
    readonly property ThemeTextStyle baseStyle: Theme.text.bodyMedium
    readonly property real baseSize: baseStyle.size > 0 ? baseStyle.size : 14

    spacing: 8

    MarkdownDocument {
        id: document
        text: view.text
        linkColor: Theme.scheme.primary
        codeBackground: Qt.rgba(Theme.scheme.onSurface.r, Theme.scheme.onSurface.g, Theme.scheme.onSurface.b, 0.08)
    }

    // One piece of rich text in the style's font and colour, its lines as far
    // apart as the style's multiple of the font size (headings included). It
    // is shown as written; a block with a run too long to wrap at word
    // boundaries wraps anywhere.
    component RichLine: TextEdit {
        id: line

        required property MarkdownDocument markdown
        required property ThemeTextStyle textStyle
        property bool longRun: false

        readOnly: true
        selectByMouse: true
        persistentSelection: false
        activeFocusOnPress: true
        font: textStyle.font
        color: textStyle.color
        selectionColor: Theme.withAlpha(Theme.palette.accent, 0.35)
        selectedTextColor: line.color
        textFormat: TextEdit.RichText
        wrapMode: line.longRun ? TextEdit.WrapAnywhere : TextEdit.Wrap
        onLinkActivated: (link) => line.markdown.activateLink(link)

        SelectableTextBehaviour {
            target: line
            lineHeight: metrics.height > 0 && line.textStyle.lineHeight > 0
                        ? line.textStyle.lineHeight * line.font.pixelSize / metrics.height : 1
        }
        FontMetrics {
            id: metrics
            font: line.font
        }
        HoverHandler {
            enabled: line.hoveredLink.length > 0
            cursorShape: Qt.PointingHandCursor
        }
        TextContextMenu {
            target: line
        }

        TextLinks {
            id: links
            document: line.textDocument
        }
        // A stop for the keyboard over each link; the pointer passes through
        // it to the text, which selects and opens links itself.
        Repeater {
            model: links.links

            delegate: PressArea {
                id: stop

                required property var modelData
                // Read again whenever the text is laid out anew.
                readonly property rect first: line.width, line.contentHeight, line.positionToRectangle(stop.modelData.start)
                readonly property rect last: line.width, line.contentHeight, line.positionToRectangle(stop.modelData.end)

                objectName: "markdownLink"
                focusPolicy: Qt.TabFocus
                containmentMask: QtObject {
                    function contains(point: point): bool {
                        return false;
                    }
                }
                x: stop.first.x
                y: stop.first.y
                // A link that wraps is marked on its first line.
                width: Math.max(4, (stop.last.y === stop.first.y ? stop.last.x : line.width) - stop.first.x)
                height: stop.first.height
                ringGap: 2
                ringRadius: 2
                Accessible.role: Accessible.Link
                Accessible.name: line.getText(stop.modelData.start, stop.modelData.end)
                onClicked: line.markdown.activateLink(stop.modelData.href)
            }
        }
    }

    // A list block shows its items; any other block is one rich line.
    Repeater {
        model: document.blocks

        delegate: Item {
            id: block

            required property var modelData
            readonly property bool isList: modelData.kind === "list"

            Layout.fillWidth: true
            // The laid-out height: asking a rich text for its implicit size lays
            // it out once more, unwrapped.
            implicitHeight: isList ? list.implicitHeight : line.height

            RichLine {
                id: line
                objectName: "markdownText"
                visible: !block.isList
                width: block.width
                markdown: document
                textStyle: view.baseStyle
                longRun: block.modelData.longRun
                // Laid out once the width is known: a layout at width 0 first costs more than the real one.
                text: block.isList || line.width <= 0 ? "" : block.modelData.html
                font.pixelSize: block.modelData.kind === "heading" ? view.baseSize + 3 - block.modelData.level
                                                                   : view.baseStyle.font.pixelSize
                font.weight: block.modelData.kind === "heading" ? 600 : view.baseStyle.font.weight
            }

            // Items 4 apart; the marker sits on the first line's baseline and
            // wrapped lines stay under the text, not under the marker.
            ColumnLayout {
                id: list

                readonly property bool ordered: block.isList && block.modelData.ordered
                // A 22 px cell, wider only when a long list's numbers need it.
                readonly property real markerWidth: Math.max(22, Math.ceil(widest.advanceWidth) + 4)

                visible: block.isList
                width: block.width
                spacing: 4

                TextMetrics {
                    id: widest
                    font: view.baseStyle.font
                    text: list.ordered ? block.modelData.items.length + "." : "•"
                }

                Repeater {
                    model: block.isList ? block.modelData.items : []

                    delegate: Item {
                        id: row

                        required property int index
                        required property string modelData

                        objectName: "markdownListItem"
                        Layout.fillWidth: true
                        implicitHeight: Math.max(itemText.height, marker.implicitHeight)

                        AppText {
                            id: marker
                            width: list.markerWidth - 4
                            anchors.baseline: itemText.baseline
                            horizontalAlignment: list.ordered ? Text.AlignRight : Text.AlignHCenter
                            textStyle: view.baseStyle
                            text: list.ordered ? (row.index + 1) + "." : "•"
                        }
                        RichLine {
                            id: itemText
                            x: list.markerWidth
                            width: row.width - x
                            markdown: document
                            textStyle: view.baseStyle
                            longRun: block.modelData.longRun
                            text: itemText.width > 0 ? row.modelData : ""
                        }
                    }
                }
            }
        }
    }
}
