/*
 * Plain value types that describe a finished theme, from single overlay colours up to the whole
 * ThemeData. AppTheme::build fills them from a palette and a locale, and the defaults here supply
 * what it leaves alone, mostly radii, widths and paddings. Colours are resolved 0xAARRGGBB
 * numbers, so a new palette means building a new theme rather than editing one. Equality is
 * memberwise at each level, which lets two themes be compared as a whole.
 */
#pragma once

#include "app_palette.h"
#include "color_scheme.h"
#include "text_style.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace bf {

struct TextTheme {
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    // Defaulted, so a style added to this struct takes part in the comparison without further
    // code.
    bool operator==(const TextTheme &) const = default;
};

// Colours pressed, hovered and focused laid over a control; 0 is none.
struct OverlayColors {
    // AppTheme::build initialises this struct by position, so reordering these fields would
    // silently swap the tints.
    quint32 pressed = 0;
    quint32 hovered = 0;
    quint32 focused = 0;

    bool operator==(const OverlayColors &) const = default;
};

// One shape for the four button kinds; what a kind does not set keeps the defaults below.
struct ButtonTheme {
    // Unset means that the theme names no background, as for the outlined and text buttons; that
    // is distinct from 0, which is a transparent colour.
    std::optional<quint32> background;
    quint32 foreground = 0;
    double radius = 8;
    double paddingHorizontal = 16;
    double paddingVertical = 12;
    double minHeight = 40;
    // AppTheme::build sets this for the outlined button alone, together with a width of 1.
    std::optional<quint32> border;
    double borderWidth = 0;
    // Set for the filled button only, so readers have to test it before use, as themeFaces() does.
    std::optional<TextStyle> label;

    bool operator==(const ButtonTheme &) const = default;
};

// The looks of the toolkit's components; radii and widths in logical pixels.
struct ComponentThemes {
    struct Card {
        quint32 color = 0;
        double elevation = 0;
        double margin = 0;
        double radius = 12;
        quint32 borderColor = 0;
        double borderWidth = 1;
        bool antiAliasClip = true;
        bool operator==(const Card &) const = default;
    } card;
    ButtonTheme filledButton;
    ButtonTheme elevatedButton;
    ButtonTheme outlinedButton;
    ButtonTheme textButton;
    OverlayColors iconButtonOverlay;
    struct Input {
        quint32 fill = 0;
        bool dense = true;
        double padding = 12;
        // A whole style rather than a colour: the hint is bodyMedium and the helper bodySmall,
        // both in the muted colour.
        TextStyle hint;
        TextStyle helper;
        double radius = 8;
        quint32 border = 0;
        quint32 borderDisabled = 0;
        quint32 borderFocused = 0;
        double borderWidth = 1;
        // Wider than the resting border, 1.6 against 1, so focus shows in width as well as in
        // colour.
        double borderFocusedWidth = 1.6;
        quint32 borderError = 0;
        bool operator==(const Input &) const = default;
    } input;
    struct Switch {
        quint32 thumb = 0;
        quint32 thumbSelected = 0;
        quint32 thumbDisabled = 0;
        quint32 track = 0;
        quint32 trackSelected = 0;
        quint32 trackDisabled = 0;
        quint32 trackOutline = 0;
        quint32 trackOutlineSelected = 0;
        bool operator==(const Switch &) const = default;
    } switchTheme;
    struct CheckBox {
        double radius = 4;
        quint32 border = 0;
        double borderWidth = 1.5;
        quint32 fillSelected = 0;
        quint32 check = 0;
        bool operator==(const CheckBox &) const = default;
    } checkBox;
    struct NavigationRail {
        quint32 background = 0;
        TextStyle label;
        TextStyle labelSelected;
        quint32 icon = 0;
        quint32 iconSelected = 0;
        quint32 indicator = 0;
        double indicatorRadius = 12;
        bool operator==(const NavigationRail &) const = default;
    } navigationRail;
    struct Divider {
        quint32 color = 0;
        double thickness = 1;
        double space = 1;
        bool operator==(const Divider &) const = default;
    } divider;
    struct ScrollBar {
        bool thumbAlwaysVisible = false;
        double thickness = 8;
        double radius = 8;
        quint32 thumb = 0;
        quint32 thumbHovered = 0;
        bool operator==(const ScrollBar &) const = default;
    } scrollBar;
    // AppTheme::build gives both text fields the same colour, so among the colours only the icon's
    // tells an open tile from a collapsed one.
    struct ExpansionTile {
        quint32 icon = 0;
        quint32 collapsedIcon = 0;
        quint32 text = 0;
        quint32 collapsedText = 0;
        bool borders = false;
        bool operator==(const ExpansionTile &) const = default;
    } expansionTile;
    struct Chip {
        quint32 background = 0;
        quint32 border = 0;
        double radius = 8;
        bool operator==(const Chip &) const = default;
    } chip;
    struct SegmentedButton {
        OverlayColors overlay;
        double radius = 8;
        bool operator==(const SegmentedButton &) const = default;
    } segmentedButton;
    struct SnackBar {
        quint32 background = 0;
        TextStyle content;
        double radius = 8;
        bool floating = true;
        bool operator==(const SnackBar &) const = default;
    } snackBar;
    // Filled from the scheme's inverse pair, so a tool tip stands out against the surface behind
    // it.
    struct ToolTip {
        quint32 background = 0;
        quint32 text = 0;
        double radius = 8;
        bool operator==(const ToolTip &) const = default;
    } toolTip;

    bool operator==(const ComponentThemes &) const = default;
};

// A whole theme: the palette's colour scheme, text styles and component looks.
struct ThemeData {
    // Taken from the palette by AppTheme::build; paletteOf() goes by the scheme's brightness
    // instead, so a theme put together by hand has to set both.
    Brightness brightness = Brightness::dark;
    quint32 background = 0;
    QString fontFamily;
    // Holds the language's preferred families only; the platform families are found in each
    // TextStyle.
    QStringList fontFallback;
    ColorScheme scheme;
    // The palette the theme carries; read it through paletteOf().
    std::optional<AppPalette> palette;
    TextTheme text;
    ComponentThemes components;

    bool operator==(const ThemeData &) const = default;
};

// The palette a theme carries, else the mono variant of its scheme's brightness.
const AppPalette &paletteOf(const ThemeData &theme);

} // namespace bf
