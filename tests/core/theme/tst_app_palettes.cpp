/*
 * Pins the palette sets to literal ARGB values and checks what is built on them: lookup by id,
 * mapping to a ColorScheme, interpolation, glow and alpha. Qt Test runs a private slot once, or
 * once per row when a slot of the same name plus _data fills a table for it. Accent roles are
 * checked per set and brightness, while the other listed roles are held to one dark and one light
 * value across the sets. Changing a colour in a palette therefore means changing the matching row
 * here too.
 */
#include "core/theme/app_palettes.h"

#include <QtTest>

using namespace bf;

namespace {
// Finds a colour by its role name, so that test tables can hold names instead of member pointers.
// The index found in colorRoleNames() is used in colorRoles(), so the two lists must keep the same
// order and both hold kColorCount entries.
quint32 roleByName(const AppPalette &p, const QByteArray &name)
{
    const auto &names = AppPalette::colorRoleNames();
    for (int i = 0; i < AppPalette::kColorCount; ++i) {
        if (name == names[i])
            return p.*(AppPalette::colorRoles()[i]);
    }
    // A role name missing from the list aborts the whole run. Returning a colour instead would let
    // a mistyped table row look like an ordinary mismatch, or even match.
    qFatal("unknown role %s", name.constData());
    return 0;
}

// Every role a distinct colour, so a slot filled from the wrong role shows.
AppPalette distinctPalette(Brightness b)
{
    AppPalette p;
    p.id = QStringLiteral("probe");
    p.brightness = b;
    // Counting starts at 1, so the first role is 0xFF000001 and the second 0xFF000002. That leaves
    // 0xFF000000 unused, which is the shadow colorSchemeSlots expects, so a shadow copied from one
    // of the roles would fail there.
    for (int i = 0; i < AppPalette::kColorCount; ++i)
        p.*(AppPalette::colorRoles()[i]) = 0xFF000000u | quint32(i + 1);
    return p;
}
} // namespace

// The palettes under test are shared constants read through references. No slot changes them, so
// the slots don't depend on the order they run in.
class TestAppPalettes : public QObject {
    Q_OBJECT
private slots:
    // One row per set and brightness. Apart from mono dark, which uses white, accentSoft and
    // accentGlow repeat the accent's RGB under a lower alpha: gold dark has 0xFFF2B84B, then
    // 0x29F2B84B and 0x80F2B84B. In the dark rows logWarning equals warning; in the light rows it
    // is 0xFFFF9800 throughout, because the log background is dark there as well (logBg in
    // fixedRoles_data).
    void accentRoles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("dark");
        // Qt Test checks the type of each value against its column at run time, so colours need
        // the u suffix to be unsigned like quint32, and values must follow the order of the
        // columns.
        QTest::addColumn<quint32>("accent");
        QTest::addColumn<quint32>("accentStrong");
        QTest::addColumn<quint32>("accentSoft");
        QTest::addColumn<quint32>("accentGlow");
        QTest::addColumn<quint32>("onAccent");
        QTest::addColumn<quint32>("warning");
        QTest::addColumn<quint32>("logWarning");
        QTest::newRow("mono dark") << QStringLiteral("mono") << true << 0xFFE8E8EEu << 0xFFFFFFFFu << 0x1AFFFFFFu
                                   << 0x59FFFFFFu << 0xFF0B0B0Fu << 0xFFFF9800u << 0xFFFF9800u;
        QTest::newRow("mono light") << QStringLiteral("mono") << false << 0xFF18181Bu << 0xFF18181Bu << 0x1418181Bu
                                    << 0x3318181Bu << 0xFFFFFFFFu << 0xFFB45309u << 0xFFFF9800u;
        QTest::newRow("gold dark") << QStringLiteral("gold") << true << 0xFFF2B84Bu << 0xFFFCD34Du << 0x29F2B84Bu
                                   << 0x80F2B84Bu << 0xFF241600u << 0xFFF97316u << 0xFFF97316u;
        QTest::newRow("gold light") << QStringLiteral("gold") << false << 0xFFA16207u << 0xFF854D0Eu << 0x1FA16207u
                                    << 0x4DA16207u << 0xFFFFFFFFu << 0xFFC2410Cu << 0xFFFF9800u;
        QTest::newRow("teal dark") << QStringLiteral("teal") << true << 0xFF2DD4BFu << 0xFF5EEAD4u << 0x292DD4BFu
                                   << 0x8C2DD4BFu << 0xFF03201Cu << 0xFFFF9800u << 0xFFFF9800u;
        QTest::newRow("teal light") << QStringLiteral("teal") << false << 0xFF0F766Eu << 0xFF0F766Eu << 0x1F0F766Eu
                                    << 0x590F766Eu << 0xFFFFFFFFu << 0xFFB45309u << 0xFFFF9800u;
        QTest::newRow("ruby dark") << QStringLiteral("ruby") << true << 0xFFF0457Eu << 0xFFFB7EA8u << 0x29F0457Eu
                                   << 0x80F0457Eu << 0xFF2A0612u << 0xFFFF9800u << 0xFFFF9800u;
        QTest::newRow("ruby light") << QStringLiteral("ruby") << false << 0xFFC0265Eu << 0xFF9F1239u << 0x1FC0265Eu
                                    << 0x4DC0265Eu << 0xFFFFFFFFu << 0xFFB45309u << 0xFFFF9800u;
        QTest::newRow("emerald dark") << QStringLiteral("emerald") << true << 0xFF34D399u << 0xFF6EE7B7u << 0x2934D399u
                                      << 0x8034D399u << 0xFF022C22u << 0xFFFF9800u << 0xFFFF9800u;
        QTest::newRow("emerald light") << QStringLiteral("emerald") << false << 0xFF047857u << 0xFF065F46u
                                       << 0x1F047857u << 0x4D047857u << 0xFFFFFFFFu << 0xFFB45309u << 0xFFFF9800u;
        QTest::newRow("sapphire dark") << QStringLiteral("sapphire") << true << 0xFF60A5FAu << 0xFF93C5FDu
                                       << 0x2960A5FAu << 0x8060A5FAu << 0xFF0B1B33u << 0xFFFF9800u << 0xFFFF9800u;
        QTest::newRow("sapphire light") << QStringLiteral("sapphire") << false << 0xFF1D4ED8u << 0xFF1E40AFu
                                        << 0x1F1D4ED8u << 0x4D1D4ED8u << 0xFFFFFFFFu << 0xFFB45309u << 0xFFFF9800u;
        QTest::newRow("amber dark") << QStringLiteral("amber") << true << 0xFFFB923Cu << 0xFFFDBA74u << 0x29FB923Cu
                                    << 0x80FB923Cu << 0xFF2A1203u << 0xFFFACC15u << 0xFFFACC15u;
        QTest::newRow("amber light") << QStringLiteral("amber") << false << 0xFFB45309u << 0xFF92400Eu << 0x1FB45309u
                                     << 0x4DB45309u << 0xFFFFFFFFu << 0xFFA16207u << 0xFFFF9800u;
        QTest::newRow("sakura dark") << QStringLiteral("sakura") << true << 0xFFF9A8D4u << 0xFFFBCFE8u << 0x29F9A8D4u
                                     << 0x80F9A8D4u << 0xFF3B0A24u << 0xFFFF9800u << 0xFFFF9800u;
        // The one light row with a black onAccent; the other light rows use white.
        QTest::newRow("sakura light") << QStringLiteral("sakura") << false << 0xFFDB2777u << 0xFFBE185Du << 0x1FDB2777u
                                      << 0x4DDB2777u << 0xFF000000u << 0xFFB45309u << 0xFFFF9800u;
        QTest::newRow("ice dark") << QStringLiteral("ice") << true << 0xFFA5F3FCu << 0xFFCFFAFEu << 0x29A5F3FCu
                                  << 0x80A5F3FCu << 0xFF042F2Eu << 0xFFFF9800u << 0xFFFF9800u;
        QTest::newRow("ice light") << QStringLiteral("ice") << false << 0xFF0E7490u << 0xFF155E75u << 0x1F0E7490u
                                   << 0x4D0E7490u << 0xFFFFFFFFu << 0xFFB45309u << 0xFFFF9800u;
    }

    void accentRoles()
    {
        QFETCH(QString, id);
        QFETCH(bool, dark);
        const PaletteSet &set = AppPalettes::byId(id);
        // byId answers an unknown id with mono, so the id is checked before the colours. Otherwise
        // a missing set would show up only as a list of wrong colours.
        QCOMPARE(set.id, id);
        const AppPalette &p = dark ? set.dark : set.light;
        QCOMPARE(p.id, id);
        QCOMPARE(p.isDark(), dark);
        // QTEST compares with the column of that name in the current row, which saves fetching
        // each expected colour into a variable first.
        QTEST(p.accent, "accent");
        QTEST(p.accentStrong, "accentStrong");
        QTEST(p.accentSoft, "accentSoft");
        QTEST(p.accentGlow, "accentGlow");
        QTEST(p.onAccent, "onAccent");
        QTEST(p.warning, "warning");
        QTEST(p.logWarning, "logWarning");
    }

    // One row per role with its dark and its light value. The log roles stay close to their dark
    // values in the light column, since logBg only moves from 0xFF050507 to 0xFF12121C;
    // logSuccess, logError and logCritical don't change at all.
    void fixedRoles_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<quint32>("darkValue");
        QTest::addColumn<quint32>("lightValue");
        QTest::newRow("bg") << QByteArray("bg") << 0xFF000000u << 0xFFF5F6F8u;
        QTest::newRow("surfaceLow") << QByteArray("surfaceLow") << 0xFF050507u << 0xFFFFFFFFu;
        QTest::newRow("card") << QByteArray("card") << 0x09FFFFFFu << 0xFFFFFFFFu;
        QTest::newRow("surfaceHigh") << QByteArray("surfaceHigh") << 0xFF14141Bu << 0xFFF0F1F4u;
        QTest::newRow("surfaceHighest") << QByteArray("surfaceHighest") << 0xFF1A1A23u << 0xFFE8EAEEu;
        QTest::newRow("border") << QByteArray("border") << 0xFF1E1E28u << 0xFFDADDE3u;
        QTest::newRow("borderStrong") << QByteArray("borderStrong") << 0xFF2C2C3Au << 0xFFC8CCD4u;
        QTest::newRow("text") << QByteArray("text") << 0xFFF3F3F8u << 0xFF15171Cu;
        QTest::newRow("textMuted") << QByteArray("textMuted") << 0xFF8F8FA6u << 0xFF5A606Cu;
        QTest::newRow("success") << QByteArray("success") << 0xFF4CAF50u << 0xFF2E7D32u;
        QTest::newRow("error") << QByteArray("error") << 0xFFF44336u << 0xFFC62828u;
        QTest::newRow("startButton") << QByteArray("startButton") << 0xFF2E7D32u << 0xFF2E7D32u;
        QTest::newRow("stopButton") << QByteArray("stopButton") << 0xFFC62828u << 0xFFC62828u;
        QTest::newRow("onSolid") << QByteArray("onSolid") << 0xFFFFFFFFu << 0xFFFFFFFFu;
        QTest::newRow("logBg") << QByteArray("logBg") << 0xFF050507u << 0xFF12121Cu;
        QTest::newRow("logBorder") << QByteArray("logBorder") << 0xFF1E1E28u << 0xFF24243Au;
        QTest::newRow("logText") << QByteArray("logText") << 0xFFCCCCCCu << 0xFFD6D6E4u;
        QTest::newRow("logMuted") << QByteArray("logMuted") << 0xFF6A6A80u << 0xFF7A7A96u;
        QTest::newRow("logDim") << QByteArray("logDim") << 0xFF888888u << 0xFF9A9AAEu;
        QTest::newRow("logSuccess") << QByteArray("logSuccess") << 0xFF4CAF50u << 0xFF4CAF50u;
        QTest::newRow("logError") << QByteArray("logError") << 0xFFF44336u << 0xFFF44336u;
        QTest::newRow("logCritical") << QByteArray("logCritical") << 0xFFEC407Au << 0xFFEC407Au;
    }

    // The roles outside the accent table are the same in every set.
    void fixedRoles()
    {
        QFETCH(QByteArray, role);
        QFETCH(quint32, darkValue);
        QFETCH(quint32, lightValue);
        // Walks the sets inside the test rather than in the table, so a newly added set is held to
        // these values without a new row.
        for (const PaletteSet &set : AppPalettes::all()) {
            QCOMPARE(roleByName(set.dark, role), darkValue);
            QCOMPARE(roleByName(set.light, role), lightValue);
        }
    }

    // Compares the whole list, so a set that is missing, added, repeated or moved fails. A new set
    // has to be entered here at its exact position.
    void allInOrder()
    {
        QStringList ids;
        for (const PaletteSet &set : AppPalettes::all())
            ids << set.id;
        QCOMPARE(ids, QStringList({"mono", "gold", "teal", "ruby", "emerald", "sapphire", "amber", "sakura", "ice"}));
    }

    // Ids match exactly: "Gold" and " gold" are neither case-folded nor trimmed and end at mono.
    // An optional holding an empty string and an optional holding nothing are separate inputs with
    // the same result.
    void byId_data()
    {
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << std::optional<QString>("sapphire") << "sapphire";
        // The last id in the order checked by allInOrder, so a lookup that stops one entry short
        // fails here.
        QTest::newRow("last") << std::optional<QString>("ice") << "ice";
        QTest::newRow("other case") << std::optional<QString>("Gold") << "mono";
        QTest::newRow("padded") << std::optional<QString>(" gold") << "mono";
        QTest::newRow("empty") << std::optional<QString>("") << "mono";
        QTest::newRow("none") << std::optional<QString>() << "mono";
    }

    void byId()
    {
        QFETCH(std::optional<QString>, id);
        QFETCH(QString, expected);
        QCOMPARE(AppPalettes::byId(id).id, expected);
    }

    // The fallback follows the requested brightness; a light theme must not drop to the dark mono
    // palette.
    void fallback()
    {
        QCOMPARE(AppPalettes::fallback(Brightness::dark), AppPalettes::mono().dark);
        QCOMPARE(AppPalettes::fallback(Brightness::light), AppPalettes::mono().light);
    }

    // Maps each scheme slot to the palette role that must fill it. Several slots may share a role,
    // for instance surface and onInverseSurface both take bg, and the inverse pair swaps text and
    // bg.
    void colorSchemeSlots_data()
    {
        // A pointer to member lets a row name the slot itself, so one test body can read whichever
        // field the row points at.
        QTest::addColumn<quint32 ColorScheme::*>("slot");
        QTest::addColumn<QByteArray>("role");
        using S = ColorScheme;
        QTest::newRow("surface") << &S::surface << QByteArray("bg");
        QTest::newRow("onInverseSurface") << &S::onInverseSurface << QByteArray("bg");
        QTest::newRow("surfaceContainerLow") << &S::surfaceContainerLow << QByteArray("surfaceLow");
        QTest::newRow("surfaceContainer") << &S::surfaceContainer << QByteArray("card");
        QTest::newRow("surfaceContainerHigh") << &S::surfaceContainerHigh << QByteArray("surfaceHigh");
        QTest::newRow("secondaryContainer") << &S::secondaryContainer << QByteArray("surfaceHigh");
        QTest::newRow("surfaceContainerHighest") << &S::surfaceContainerHighest << QByteArray("surfaceHighest");
        QTest::newRow("outlineVariant") << &S::outlineVariant << QByteArray("border");
        QTest::newRow("outline") << &S::outline << QByteArray("borderStrong");
        QTest::newRow("onSurface") << &S::onSurface << QByteArray("text");
        QTest::newRow("onSecondaryContainer") << &S::onSecondaryContainer << QByteArray("text");
        QTest::newRow("inverseSurface") << &S::inverseSurface << QByteArray("text");
        QTest::newRow("onSurfaceVariant") << &S::onSurfaceVariant << QByteArray("textMuted");
        QTest::newRow("primary") << &S::primary << QByteArray("accent");
        QTest::newRow("secondary") << &S::secondary << QByteArray("accentStrong");
        QTest::newRow("onPrimaryContainer") << &S::onPrimaryContainer << QByteArray("accentStrong");
        QTest::newRow("onPrimary") << &S::onPrimary << QByteArray("onAccent");
        QTest::newRow("onSecondary") << &S::onSecondary << QByteArray("onAccent");
        QTest::newRow("primaryContainer") << &S::primaryContainer << QByteArray("accentSoft");
        QTest::newRow("tertiary") << &S::tertiary << QByteArray("success");
        QTest::newRow("error") << &S::error << QByteArray("error");
        QTest::newRow("onError") << &S::onError << QByteArray("onSolid");
        QTest::newRow("onTertiary") << &S::onTertiary << QByteArray("onSolid");
        QTest::newRow("surfaceContainerLowest") << &S::surfaceContainerLowest << QByteArray("logBg");
    }

    void colorSchemeSlots()
    {
        QFETCH(quint32 ColorScheme::*, slot);
        QFETCH(QByteArray, role);
        for (Brightness b : {Brightness::dark, Brightness::light}) {
            // The real palettes repeat colours, for example surfaceLow and logBg are both
            // 0xFF050507 in dark, so a mix-up between them would go unseen. The probe palette has
            // no such repeats.
            const AppPalette p = distinctPalette(b);
            const ColorScheme scheme = p.toColorScheme();
            QCOMPARE(scheme.*slot, roleByName(p, role));
            QCOMPARE(scheme.brightness, b);
            // The shadow is opaque black in both brightnesses and doesn't come from a role.
            QCOMPARE(scheme.shadow, 0xFF000000u);
        }
    }

    // Id and brightness can't be blended, so they switch over at the midpoint. The rows at 0.49
    // and 0.5 fix the side the boundary falls on: exactly 0.5 already takes the other palette.
    void lerp_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("takesOther");
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("0.49") << 0.49 << false;
        QTest::newRow("0.5") << 0.5 << true;
        QTest::newRow("1") << 1.0 << true;
    }

    void lerp()
    {
        QFETCH(double, t);
        QFETCH(bool, takesOther);
        // The two ends differ in both set and brightness, so each of the two switches is visible
        // on its own.
        const AppPalette &from = AppPalettes::gold().dark;
        const AppPalette &to = AppPalettes::ice().light;
        const AppPalette mid = from.lerp(&to, t);
        QCOMPARE(mid.id, takesOther ? to.id : from.id);
        QCOMPARE(mid.brightness, takesOther ? to.brightness : from.brightness);
        // Exact comparison of doubles is fine here, as t comes unchanged from the literals in the
        // table. At both ends the complete palette must be reproduced with no rounding drift in a
        // colour.
        if (t == 0.0)
            QCOMPARE(mid, from);
        if (t == 1.0)
            QCOMPARE(mid, to);
    }

    void lerpChannels()
    {
        // bg goes 0xFF000000 -> 0xFFF5F6F8, card 0x09FFFFFF -> 0xFFFFFFFF.
        const AppPalette mid = AppPalettes::mono().dark.lerp(&AppPalettes::mono().light, 0.5);
        // Each channel is rounded to nearest: 0xF5 is 245, half is 122.5, giving 123 or 0x7B; 0xF6
        // gives 123 as well, and 0xF8 gives 124 or 0x7C.
        QCOMPARE(mid.bg, 0xFF7B7B7Cu);
        // Alpha is interpolated like the other channels: from 9 to 255 the midpoint is 132, or
        // 0x84.
        QCOMPARE(mid.card, 0x84FFFFFFu);
        // Channels are blended without premultiplying by alpha. At 0.25 alpha is 63.75, rounded to
        // 0x40, and red is 191.25, rounded to 0xBF, although the start colour is fully
        // transparent.
        QCOMPARE(lerpArgb(0x00FF0000u, 0xFF0000FFu, 0.25), 0x40BF0040u);
    }

    void lerpWithoutOther()
    {
        const AppPalette &p = AppPalettes::ruby().dark;
        // With no other palette the result is the palette itself, even at 0.7, where lerp would
        // otherwise have switched id and brightness.
        QCOMPARE(p.lerp(nullptr, 0.7), p);
    }

    void glowShadow()
    {
        const AppPalette &p = AppPalettes::teal().dark;
        const QList<BoxShadow> shadows = p.glowShadow();
        QCOMPARE(shadows.size(), 1);
        // The colour is the accentGlow of teal dark from accentRoles_data, so the two must change
        // together. The extra parentheses keep the commas inside the braces from being read as
        // macro arguments.
        QCOMPARE(shadows.front(), (BoxShadow{0x8C2DD4BFu, 12, -2, QPointF(0, 0)}));
    }

    void withAlphaReplacesAlpha()
    {
        // The fraction is scaled to 255 and rounded: 0.16 gives 40.8, so 41 or 0x29.
        QCOMPARE(withAlpha(0xFFF2B84Bu, 0.16), 0x29F2B84Bu);
        // The old alpha has no influence: a transparent colour becomes opaque at 1.0, and at 0.0
        // the RGB part is kept.
        QCOMPARE(withAlpha(0x00123456u, 1.0), 0xFF123456u);
        QCOMPARE(withAlpha(0xFF123456u, 0.0), 0x00123456u);
    }
};

// Palettes are plain numbers here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestAppPalettes)
#include "tst_app_palettes.moc"
