import QtQuick
import QtQuick.Layouts
import Quenvale

// A news text in the markdown subset: headings, paragraphs and lists stacked
// with 8 between blocks. Every piece is escaped rich text; a tapped link is
// opened in the browser when it is a web address.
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

    component RichLine: Text {
        id: line

        Layout.fillWidth: true
        font: view.baseStyle.font
        color: view.baseStyle.color
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        onLinkActivated: (link) => document.activateLink(link)

        HoverHandler {
            enabled: line.hoveredLink.length > 0
            cursorShape: Qt.PointingHandCursor
        }
    }

    Repeater {
        model: document.blocks

        delegate: Loader {
            id: block

            required property var modelData

            Layout.fillWidth: true
            sourceComponent: modelData.kind === "list" ? listBlock : textBlock

            Component {
                id: textBlock

                RichLine {
                    text: block.modelData.html
                    font.pixelSize: block.modelData.kind === "heading" ? view.baseSize + 3 - block.modelData.level
                                                                       : view.baseStyle.font.pixelSize
                    font.weight: block.modelData.kind === "heading" ? 600 : view.baseStyle.font.weight
                }
            }

            Component {
                id: listBlock

                ColumnLayout {
                    spacing: 2

                    Repeater {
                        model: block.modelData.items

                        delegate: RowLayout {
                            id: row

                            required property int index
                            required property string modelData

                            Layout.fillWidth: true
                            spacing: 0

                            AppText {
                                Layout.preferredWidth: 22
                                Layout.alignment: Qt.AlignTop
                                textStyle: view.baseStyle
                                text: block.modelData.ordered ? (row.index + 1) + "." : "•"
                            }
                            RichLine {
                                Layout.alignment: Qt.AlignTop
                                text: row.modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
