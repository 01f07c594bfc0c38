/*
 * Builds the fixed palette sets, each a dark and a light variant under one id. The neutral, status
 * and log colours come from two shared templates, and a set adds only its accents and, where
 * given, a warning colour. Each set is built on first use and lives until the program ends, so the
 * returned references stay valid. Lookup by id walks the full list and falls back to mono.
 */
#include "app_palettes.h"

namespace bf {

AppPalette AppPalettes::dark(const QString &id, const Accents &a)
{
    AppPalette p;
    p.id = id;
    p.brightness = Brightness::dark;
    p.bg = 0xFF000000;
    p.surfaceLow = 0xFF050507;
    // Nearly transparent white, which lightens whatever lies behind it: over the black bg it comes
    // out at about 0x090909. It needs a background painted first, unlike the opaque card of the
    // light variant.
    p.card = 0x09FFFFFF;
    p.surfaceHigh = 0xFF14141B;
    p.surfaceHighest = 0xFF1A1A23;
    p.border = 0xFF1E1E28;
    p.borderStrong = 0xFF2C2C3A;
    p.text = 0xFFF3F3F8;
    p.textMuted = 0xFF8F8FA6;
    p.accent = a.accent;
    p.accentStrong = a.accentStrong;
    p.onAccent = a.onAccent;
    p.accentSoft = a.accentSoft;
    p.accentGlow = a.accentGlow;
    p.success = 0xFF4CAF50;
    // The default applies only when the accents give none; gold and amber bring their own.
    p.warning = a.warning.value_or(0xFFFF9800);
    p.error = 0xFFF44336;
    p.startButton = 0xFF2E7D32;
    p.stopButton = 0xFFC62828;
    p.onSolid = 0xFFFFFFFF;
    p.logBg = 0xFF050507;
    p.logBorder = 0xFF1E1E28;
    p.logText = 0xFFCCCCCC;
    p.logMuted = 0xFF6A6A80;
    p.logDim = 0xFF888888;
    p.logSuccess = 0xFF4CAF50;
    // Follows a warning colour set by the accents, as the panel and the rest of this variant are
    // both dark.
    p.logWarning = p.warning;
    p.logError = 0xFFF44336;
    p.logCritical = 0xFFEC407A;
    return p;
}

AppPalette AppPalettes::light(const QString &id, const Accents &a)
{
    AppPalette p;
    p.id = id;
    p.brightness = Brightness::light;
    p.bg = 0xFFF5F6F8;
    p.surfaceLow = 0xFFFFFFFF;
    p.card = 0xFFFFFFFF;
    p.surfaceHigh = 0xFFF0F1F4;
    p.surfaceHighest = 0xFFE8EAEE;
    p.border = 0xFFDADDE3;
    p.borderStrong = 0xFFC8CCD4;
    p.text = 0xFF15171C;
    p.textMuted = 0xFF5A606C;
    p.accent = a.accent;
    p.accentStrong = a.accentStrong;
    p.onAccent = a.onAccent;
    p.accentSoft = a.accentSoft;
    p.accentGlow = a.accentGlow;
    p.success = 0xFF2E7D32;
    // Darker than the dark variant's default, to be readable on light surfaces.
    p.warning = a.warning.value_or(0xFFB45309);
    p.error = 0xFFC62828;
    p.startButton = 0xFF2E7D32;
    p.stopButton = 0xFFC62828;
    p.onSolid = 0xFFFFFFFF;
    // The log panel stays dark in the light variant.
    p.logBg = 0xFF12121C;
    p.logBorder = 0xFF24243A;
    p.logText = 0xFFD6D6E4;
    p.logMuted = 0xFF7A7A96;
    p.logDim = 0xFF9A9AAE;
    p.logSuccess = 0xFF4CAF50;
    // Fixed rather than taken from p.warning, which is picked for light surfaces and would be dim
    // on this dark panel.
    p.logWarning = 0xFFFF9800;
    p.logError = 0xFFF44336;
    p.logCritical = 0xFFEC407A;
    return p;
}

PaletteSet AppPalettes::makeSet(const QString &id, const Accents &darkAccents, const Accents &lightAccents)
{
    // The set and both variants carry the same id, so the id of either variant leads back to its
    // set through byId.
    return PaletteSet{id, dark(id, darkAccents), light(id, lightAccents)};
}

// Accents in the order accent, accentStrong, accentSoft, accentGlow, onAccent, warning (none: the default).
const PaletteSet &AppPalettes::mono()
{
    // The dark accents come first, the light ones second; swapping them would still compile.
    static const PaletteSet set = makeSet(QStringLiteral("mono"),
                                          {0xFFE8E8EE, 0xFFFFFFFF, 0x1AFFFFFF, 0x59FFFFFF, 0xFF0B0B0F, {}},
                                          {0xFF18181B, 0xFF18181B, 0x1418181B, 0x3318181B, 0xFFFFFFFF, {}});
    return set;
}

const PaletteSet &AppPalettes::gold()
{
    // The soft and glow colours repeat the accent's RGB with a lower alpha: 0x29 is about 16
    // percent and 0x80 about 50. When the accent changes, all three values must change together.
    static const PaletteSet set = makeSet(QStringLiteral("gold"),
                                          {0xFFF2B84B, 0xFFFCD34D, 0x29F2B84B, 0x80F2B84B, 0xFF241600, 0xFFF97316},
                                          {0xFFA16207, 0xFF854D0E, 0x1FA16207, 0x4DA16207, 0xFFFFFFFF, 0xFFC2410C});
    return set;
}

const PaletteSet &AppPalettes::teal()
{
    // In the light variant accent and accentStrong are the same, so the two cannot be told apart
    // there.
    static const PaletteSet set = makeSet(QStringLiteral("teal"),
                                          {0xFF2DD4BF, 0xFF5EEAD4, 0x292DD4BF, 0x8C2DD4BF, 0xFF03201C, {}},
                                          {0xFF0F766E, 0xFF0F766E, 0x1F0F766E, 0x590F766E, 0xFFFFFFFF, {}});
    return set;
}

const PaletteSet &AppPalettes::ruby()
{
    static const PaletteSet set = makeSet(QStringLiteral("ruby"),
                                          {0xFFF0457E, 0xFFFB7EA8, 0x29F0457E, 0x80F0457E, 0xFF2A0612, {}},
                                          {0xFFC0265E, 0xFF9F1239, 0x1FC0265E, 0x4DC0265E, 0xFFFFFFFF, {}});
    return set;
}

const PaletteSet &AppPalettes::emerald()
{
    static const PaletteSet set = makeSet(QStringLiteral("emerald"),
                                          {0xFF34D399, 0xFF6EE7B7, 0x2934D399, 0x8034D399, 0xFF022C22, {}},
                                          {0xFF047857, 0xFF065F46, 0x1F047857, 0x4D047857, 0xFFFFFFFF, {}});
    return set;
}

const PaletteSet &AppPalettes::sapphire()
{
    static const PaletteSet set = makeSet(QStringLiteral("sapphire"),
                                          {0xFF60A5FA, 0xFF93C5FD, 0x2960A5FA, 0x8060A5FA, 0xFF0B1B33, {}},
                                          {0xFF1D4ED8, 0xFF1E40AF, 0x1F1D4ED8, 0x4D1D4ED8, 0xFFFFFFFF, {}});
    return set;
}

const PaletteSet &AppPalettes::amber()
{
    // The light accent equals the light variant's default warning, 0xFFB45309, so without a
    // warning of its own the two would look the same.
    static const PaletteSet set = makeSet(QStringLiteral("amber"),
                                          {0xFFFB923C, 0xFFFDBA74, 0x29FB923C, 0x80FB923C, 0xFF2A1203, 0xFFFACC15},
                                          {0xFFB45309, 0xFF92400E, 0x1FB45309, 0x4DB45309, 0xFFFFFFFF, 0xFFA16207});
    return set;
}

const PaletteSet &AppPalettes::sakura()
{
    // The light variant puts black on its accent, where the other sets use white.
    static const PaletteSet set = makeSet(QStringLiteral("sakura"),
                                          {0xFFF9A8D4, 0xFFFBCFE8, 0x29F9A8D4, 0x80F9A8D4, 0xFF3B0A24, {}},
                                          {0xFFDB2777, 0xFFBE185D, 0x1FDB2777, 0x4DDB2777, 0xFF000000, {}});
    return set;
}

const PaletteSet &AppPalettes::ice()
{
    static const PaletteSet set = makeSet(QStringLiteral("ice"),
                                          {0xFFA5F3FC, 0xFFCFFAFE, 0x29A5F3FC, 0x80A5F3FC, 0xFF042F2E, {}},
                                          {0xFF0E7490, 0xFF155E75, 0x1F0E7490, 0x4D0E7490, 0xFFFFFFFF, {}});
    return set;
}

const QList<PaletteSet> &AppPalettes::all()
{
    // A set must be listed here to be found by byId. The list holds copies, so compare sets by id,
    // not by address.
    static const QList<PaletteSet> sets = {mono(),     gold(),  teal(),   ruby(), emerald(),
                                           sapphire(), amber(), sakura(), ice()};
    return sets;
}

const PaletteSet &AppPalettes::byId(const std::optional<QString> &id)
{
    if (id) {
        for (const PaletteSet &set : all()) {
            // The comparison is exact, including case: "gold" finds its set, while "Gold" ends at
            // mono, as does no id at all.
            if (set.id == *id)
                return set;
        }
    }
    return mono();
}

// Needs no id, and gives the same colours that byId ends at for an unknown one.
const AppPalette &AppPalettes::fallback(Brightness brightness) { return mono().variant(brightness); }

} // namespace bf
