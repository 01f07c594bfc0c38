import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quenvale

// Language, theme, colour scheme and About; every choice takes effect at once.
Flickable {
    id: page

    objectName: "settingsPage"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}
    Keys.onPressed: (event) => pageScroller.scrollByKey(event)

    PageScroller {
        id: pageScroller
        flickable: page
    }

    ColumnLayout {
        id: column
        x: (page.width - width) / 2
        y: 24
        width: Math.min(Theme.components.contentMaxWidth, page.width - 48)
        spacing: 0

        SectionTitle {
            Layout.fillWidth: true
            text: L10n.settingsLanguage
        }
        LanguageSelector {
            Layout.topMargin: 12
            Layout.fillWidth: true
        }

        SectionTitle {
            Layout.topMargin: 28
            Layout.fillWidth: true
            text: L10n.settingsTheme
        }
        ThemeSelector {
            Layout.topMargin: 12
            Layout.fillWidth: true
        }

        SectionTitle {
            objectName: "paletteTitle"
            Layout.topMargin: 28
            Layout.fillWidth: true
            text: L10n.settingsPalette
        }
        PaletteSelector {
            Layout.topMargin: 12
            Layout.fillWidth: true
        }

        SectionTitle {
            Layout.topMargin: 28
            Layout.fillWidth: true
            text: L10n.aboutTitle
        }
        AboutSection {
            Layout.topMargin: 12
            Layout.fillWidth: true
        }
    }
}
