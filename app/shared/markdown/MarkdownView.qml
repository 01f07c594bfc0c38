pragma ComponentBehavior: Bound

import QtQuick
import Quenvale

// A news text in the markdown subset: headings, paragraphs and lists 8 apart,
// list items 4 apart. The whole text is one piece of escaped rich text, so
// that the mouse selects and copies across its blocks (with the text's menu
// on the right button); a tapped link is opened in the browser when it is a
// web address. Tab reaches each link in reading order, and Enter or Space
// opens it.
Item {
    id: view

    property string text
    readonly property ThemeTextStyle baseStyle: Theme.text.bodyMedium
    readonly property real baseSize: baseStyle.size > 0 ? baseStyle.size : 14

    // The laid-out height: asking a rich text for its implicit size lays it
    // out once more, unwrapped. An empty text would still stand a line high.
    implicitHeight: document.html.length > 0 ? body.height : 0

    MarkdownDocument {
        id: document
        text: view.text
        baseSize: view.baseSize
        // A 22 px cell for the marker, wider only when a long list's numbers need it.
        listIndent: Math.max(22, Math.ceil(widest.advanceWidth) + 1)
        linkColor: Theme.scheme.primary
        codeBackground: Qt.rgba(Theme.scheme.onSurface.r, Theme.scheme.onSurface.g, Theme.scheme.onSurface.b, 0.08)
    }
    // The layout draws a number a space before the item's text.
    TextMetrics {
        id: widest
        font: view.baseStyle.font
        text: document.longestNumberedList > 0 ? document.longestNumberedList + ". " : ""
    }

    // In the style's font and colour, its lines as far apart as the style's
    // multiple of the font size (headings included). It is shown as written;
    // a text with a run too long to wrap at word boundaries wraps anywhere.
    TextEdit {
        id: body

        objectName: "markdownText"
        width: view.width
        visible: document.html.length > 0
        readOnly: true
        selectByMouse: true
        persistentSelection: false
        activeFocusOnPress: true
        font: view.baseStyle.font
        color: view.baseStyle.color
        selectionColor: Theme.withAlpha(Theme.palette.accent, 0.35)
        selectedTextColor: body.color
        textFormat: TextEdit.RichText
        wrapMode: document.longRun ? TextEdit.WrapAnywhere : TextEdit.Wrap
        // Laid out once the width is known: a layout at width 0 first costs more than the real one.
        text: body.width > 0 ? document.html : ""
        onLinkActivated: (link) => document.activateLink(link)

        SelectableTextBehaviour {
            target: body
            lineHeight: metrics.height > 0 && view.baseStyle.lineHeight > 0
                        ? view.baseStyle.lineHeight * body.font.pixelSize / metrics.height : 1
        }
        FontMetrics {
            id: metrics
            font: body.font
        }
        HoverHandler {
            enabled: body.hoveredLink.length > 0
            cursorShape: Qt.PointingHandCursor
        }
        TextContextMenu {
            target: body
        }

        TextLinks {
            id: links
            document: body.textDocument
        }
        // A stop for the keyboard over each link; the pointer passes through
        // it to the text, which selects and opens links itself.
        Repeater {
            model: links.links

            delegate: PressArea {
                id: stop

                required property var modelData
                // Read again whenever the text is laid out anew.
                readonly property rect first: body.width, body.contentHeight, body.positionToRectangle(stop.modelData.start)
                readonly property rect last: body.width, body.contentHeight, body.positionToRectangle(stop.modelData.end)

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
                width: Math.max(4, (stop.last.y === stop.first.y ? stop.last.x : body.width) - stop.first.x)
                height: stop.first.height
                ringGap: 2
                ringRadius: 2
                Accessible.role: Accessible.Link
                Accessible.name: body.getText(stop.modelData.start, stop.modelData.end)
                onClicked: document.activateLink(stop.modelData.href)
            }
        }
    }
}
