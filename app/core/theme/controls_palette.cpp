/*
 * Maps an application palette onto the role names of a QML palette, as a list built anew on each
 * call; several roles share one field, so changing that field moves them together: `accent`, for
 * example, feeds both "highlight" and "dark".
 */
#include "controls_palette.h"

namespace bf {

QList<ControlsPaletteRole> controlsPalette(const AppPalette &p)
{
    return {
        {"window", p.bg},
        {"windowText", p.text},
        {"base", p.surfaceHighest},
        {"alternateBase", p.surfaceHigh},
        {"text", p.text},
        {"placeholderText", p.textMuted},
        {"button", p.surfaceHigh},
        {"buttonText", p.text},
        {"brightText", p.onAccent},
        {"highlight", p.accent},
        {"highlightedText", p.onAccent},
        {"light", p.surfaceHigh},
        {"midlight", p.surfaceHighest},
        {"mid", p.borderStrong},
        // Basic paints checked and highlighted controls (switch track, primary
        // button) in `dark`.
        {"dark", p.accent},
        {"shadow", 0xFF000000u},
        {"link", p.accentStrong},
        {"linkVisited", p.accentStrong},
        {"toolTipBase", p.text},
        {"toolTipText", p.bg},
    };
}

} // namespace bf
