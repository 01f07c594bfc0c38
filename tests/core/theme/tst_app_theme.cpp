/*
 * Checks the theme built from a palette and a locale: font families per language, text styles,
 * component colours and the monospace style used for the log. Expected colours are mostly read
 * from the palette, so these tests cover the wiring, with literals only where an alpha is derived.
 * Outside Windows, further tests shape real text and so depend on the fonts installed on the
 * machine. Those need the font warning filter, whose matching rule is tested by itself as well.
 */
#include "core/font_warning_filter.h"
#include "core/language/app_language.h"
#include "core/theme/app_palettes.h"
#include "core/theme/app_theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using namespace bf;

namespace {
// Returns an optional because the theme functions accept a missing locale. Script and region left
// out become empty strings, so loc("zh") is Chinese with neither.
std::optional<AppLocale> loc(const QString &language, const QString &script = {}, const QString &region = {})
{
    return AppLocale{language, script, region};
}
} // namespace

class TestAppTheme : public QObject {
    Q_OBJECT
private slots:
    // Lists the named fallback families per locale. For Chinese the script decides and not the
    // region: zh with Hant gets the JhengHei pair, while zh with only TW gets the YaHei pair.
    // Languages without an entry, and a missing locale, get an empty list.
    void fontFallback_data()
    {
        QTest::addColumn<std::optional<AppLocale>>("locale");
        QTest::addColumn<QStringList>("expected");
        const QStringList simplified{"Microsoft YaHei UI", "Microsoft YaHei"};
        QTest::newRow("zh Hant") << loc("zh", "Hant") << QStringList{"Microsoft JhengHei UI", "Microsoft JhengHei"};
        QTest::newRow("zh Hant TW") << loc("zh", "Hant", "TW")
                                    << QStringList{"Microsoft JhengHei UI", "Microsoft JhengHei"};
        QTest::newRow("zh TW without script") << loc("zh", {}, "TW") << simplified;
        QTest::newRow("zh") << loc("zh") << simplified;
        QTest::newRow("ja") << loc("ja") << QStringList{"Yu Gothic UI", "Meiryo UI"};
        QTest::newRow("ko") << loc("ko") << QStringList{"Malgun Gothic"};
        QTest::newRow("hi") << loc("hi") << QStringList{"Nirmala UI"};
        QTest::newRow("en") << loc("en") << QStringList{};
        QTest::newRow("ru") << loc("ru") << QStringList{};
        QTest::newRow("none") << std::optional<AppLocale>() << QStringList{};
    }

    void fontFallback()
    {
        QFETCH(std::optional<AppLocale>, locale);
        QFETCH(QStringList, expected);
        QCOMPARE(AppTheme::fontFallback(locale), expected);
        // The platform's own families only ever come after the named ones.
        const TextStyle body = AppTheme::build(AppPalettes::mono().dark, locale).text.bodyMedium;
        // Takes the first family plus as many as are expected, so for ja the first three must be
        // Geist, Yu Gothic UI and Meiryo UI, and for en only Geist is compared.
        QCOMPARE(body.families().mid(0, expected.size() + 1), QStringList{"Geist"} + expected);
    }

    // Sizes are whole pixels, which lets the test compare them with QFont's integer pixelSize. The
    // two muted rows, bodySmall and labelSmall, take textMuted instead of text.
    void textStyles_data()
    {
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("muted");
        QTest::newRow("headlineSmall") << QByteArray("headlineSmall") << 24.0 << 700 << 1.25 << false;
        QTest::newRow("titleLarge") << QByteArray("titleLarge") << 18.0 << 800 << 1.25 << false;
        QTest::newRow("titleMedium") << QByteArray("titleMedium") << 16.0 << 700 << 1.35 << false;
        QTest::newRow("titleSmall") << QByteArray("titleSmall") << 14.0 << 600 << 1.35 << false;
        QTest::newRow("bodyLarge") << QByteArray("bodyLarge") << 15.0 << 400 << 1.35 << false;
        QTest::newRow("bodyMedium") << QByteArray("bodyMedium") << 14.0 << 400 << 1.35 << false;
        QTest::newRow("bodySmall") << QByteArray("bodySmall") << 12.0 << 400 << 1.35 << true;
        QTest::newRow("labelLarge") << QByteArray("labelLarge") << 14.0 << 600 << 1.2 << false;
        QTest::newRow("labelMedium") << QByteArray("labelMedium") << 12.0 << 500 << 1.2 << false;
        QTest::newRow("labelSmall") << QByteArray("labelSmall") << 11.0 << 500 << 1.2 << true;
    }

    void textStyles()
    {
        QFETCH(QByteArray, style);
        QFETCH(bool, muted);
        const AppPalette &p = AppPalettes::gold().light;
        const TextTheme t = AppTheme::build(p, loc("ja")).text;
        // The map points into t, so t must stay a local that outlives it. An unknown style name
        // makes at() throw instead of silently adding a null entry.
        const std::map<QByteArray, const TextStyle *> styles = {
            {"headlineSmall", &t.headlineSmall}, {"titleLarge", &t.titleLarge}, {"titleMedium", &t.titleMedium},
            {"titleSmall", &t.titleSmall},       {"bodyLarge", &t.bodyLarge},   {"bodyMedium", &t.bodyMedium},
            {"bodySmall", &t.bodySmall},         {"labelLarge", &t.labelLarge}, {"labelMedium", &t.labelMedium},
            {"labelSmall", &t.labelSmall},
        };
        const TextStyle &s = *styles.at(style);
        QTEST(s.size, "size");
        QFETCH(int, weight);
        // The style holds an optional weight while the column is a plain int. QTEST needs equal
        // types, so the value is fetched and wrapped.
        QCOMPARE(s.weight, std::optional<int>(weight));
        QTEST(s.height, "height");
        QCOMPARE(s.color, std::optional<quint32>(muted ? p.textMuted : p.text));
        QCOMPARE(s.family, QStringLiteral("Geist"));
        QCOMPARE(s.fallback, QStringList({"Yu Gothic UI", "Meiryo UI"}));
        // QFont has no line height, so height is checked on the style alone, and size, weight and
        // families again after conversion.
        const QFont font = s.toFont();
        QCOMPARE(font.pixelSize(), int(s.size));
        QCOMPARE(int(font.weight()), *s.weight);
        QCOMPARE(font.families().mid(0, 3), QStringList({"Geist", "Yu Gothic UI", "Meiryo UI"}));
    }

    // Each component colour is compared with the palette role it must come from, using sapphire
    // dark with its accent 0xFF60A5FA and border 0xFF1E1E28.
    void themeFromPalette()
    {
        const AppPalette &p = AppPalettes::sapphire().dark;
        const ThemeData t = AppTheme::build(p, loc("en"));
        QCOMPARE(t.brightness, Brightness::dark);
        QCOMPARE(t.background, p.bg);
        QCOMPARE(t.scheme, p.toColorScheme());
        QCOMPARE(paletteOf(t), p);
        const ComponentThemes &c = t.components;
        QCOMPARE(c.card.color, p.card);
        QCOMPARE(c.card.borderColor, p.border);
        QCOMPARE(c.card.radius, 12.0);
        QCOMPARE(c.card.borderWidth, 1.0);
        QCOMPARE(c.elevatedButton.background, std::optional<quint32>(p.accent));
        QCOMPARE(c.elevatedButton.foreground, p.onAccent);
        QCOMPARE(c.outlinedButton.border, std::optional<quint32>(p.borderStrong));
        QCOMPARE(c.filledButton.label->weight, std::optional<int>(600));
        QCOMPARE(c.input.fill, p.surfaceHighest);
        QCOMPARE(c.input.border, p.border);
        // The border colour at half alpha: 0.5 of 255 is 127.5, rounded to 128 or 0x80.
        QCOMPARE(c.input.borderDisabled, 0x801E1E28u);
        QCOMPARE(c.input.borderFocused, p.accent);
        QCOMPARE(c.input.borderFocusedWidth, 1.6);
        QCOMPARE(c.input.hint.color, std::optional<quint32>(p.textMuted));
        // The three overlays share the accent's RGB and differ in alpha alone; the segmented
        // button must use the same set.
        QCOMPARE(c.iconButtonOverlay, (OverlayColors{0x2960A5FAu, 0x1460A5FAu, 0x1A60A5FAu}));
        QCOMPARE(c.segmentedButton.overlay, c.iconButtonOverlay);
        QCOMPARE(c.switchTheme.thumb, p.textMuted);
        QCOMPARE(c.switchTheme.thumbSelected, p.onAccent);
        QCOMPARE(c.switchTheme.thumbDisabled, p.borderStrong);
        QCOMPARE(c.switchTheme.trackSelected, p.accent);
        QCOMPARE(c.switchTheme.trackOutline, p.border);
        // Zero is fully transparent, so a selected switch shows no outline.
        QCOMPARE(c.switchTheme.trackOutlineSelected, 0u);
        QCOMPARE(c.navigationRail.background, p.surfaceLow);
        QCOMPARE(c.navigationRail.indicator, p.accentSoft);
        QCOMPARE(c.navigationRail.labelSelected.color, std::optional<quint32>(p.accent));
        QCOMPARE(c.navigationRail.labelSelected.weight, std::optional<int>(600));
        QCOMPARE(c.scrollBar.thumb, p.borderStrong);
        QCOMPARE(c.scrollBar.thumbHovered, 0x9960A5FAu);
        // Tooltips are inverted against the page: text colour as background and page background as
        // text.
        QCOMPARE(c.toolTip.background, p.text);
        QCOMPARE(c.toolTip.text, p.bg);
    }

    void paletteOfThemeWithoutPalette()
    {
        for (Brightness b : {Brightness::dark, Brightness::light}) {
            ThemeData t = AppTheme::build(AppPalettes::ruby().variant(b), std::nullopt);
            // Without its palette the theme still knows its brightness, and that picks the mono
            // variant. Building from ruby makes sure the result can't be a leftover of the
            // original palette.
            t.palette.reset();
            QCOMPARE(paletteOf(t), AppPalettes::mono().variant(b));
        }
    }

    // The general monospace names come before the language's own families, so Latin log text keeps
    // a fixed-pitch face and the language families fill in what it lacks. Weight stays unset.
    void mono()
    {
        const TextStyle s = AppTheme::mono(loc("zh", "Hant"), 0xFFCCCCCCu, 12.5);
        QCOMPARE(s.family, QStringLiteral("Consolas"));
        QCOMPARE(s.fallback, QStringList({"Menlo", "monospace", "Microsoft JhengHei UI", "Microsoft JhengHei"}));
        QCOMPARE(s.height, 1.4);
        QCOMPARE(s.size, 12.5);
        QCOMPARE(s.color, std::optional<quint32>(0xFFCCCCCCu));
        QCOMPARE(s.weight, std::optional<int>());
        QCOMPARE(AppTheme::mono(std::nullopt, 0, 12).fallback, QStringList({"Menlo", "monospace"}));
    }

#ifndef Q_OS_WIN
    // The installed fonts cover every UI language's own name in every UI
    // language, and the log's face is a monospace one.
    void linuxFontsRenderEveryLanguage()
    {
        for (const AppLanguage &ui : appLanguages()) {
            const QStringList families =
                AppTheme::build(AppPalettes::mono().dark, ui.locale).text.bodyMedium.families();
            QList<QRawFont> installed;
            for (const QString &family : families) {
                // Asking for a missing family would make Qt substitute another font, whose
                // coverage would then count for the wrong name.
                if (!QFontDatabase::hasFamily(family))
                    continue;
                QFont f(family);
                f.setPixelSize(14);
                QRawFont raw = QRawFont::fromFont(f);
                // The second guard against substitution: the face that was loaded must carry the
                // requested name.
                if (raw.isValid() && raw.familyName() == family)
                    installed << raw;
            }
            QVERIFY2(!installed.isEmpty(), qPrintable(ui.code));
            for (const AppLanguage &shown : appLanguages()) {
                // Goes by UTF-16 unit, which equals a character as long as the names stay within
                // the Basic Multilingual Plane.
                for (const QChar ch : shown.nativeName) {
                    const bool covered = std::any_of(installed.begin(), installed.end(),
                                                     [&](const QRawFont &raw) { return raw.supportsCharacter(ch); });
                    QVERIFY2(covered, qPrintable(QStringLiteral("%1 in %2: %3").arg(shown.nativeName, ui.code, ch)));
                }
            }
        }
    }

    // Shaping every native name warns about nothing once the skipped faces'
    // lines are dropped, and Latin text keeps a Latin face.
    void linuxShapingFindsEachScriptFirst_data()
    {
        QTest::addColumn<bool>("mono");
        QTest::newRow("body") << false;
        QTest::newRow("mono") << true;
    }

    void linuxShapingFindsEachScriptFirst()
    {
        QFETCH(bool, mono);
        // From here on, a warning that reaches Qt Test fails the test, so this comes before the
        // first text is shaped.
        QTest::failOnWarning(QRegularExpression(".*"));
        installFontWarningFilter();
        for (const AppLanguage &ui : appLanguages()) {
            const QFont font = mono ? AppTheme::mono(ui.locale, 0, 12).toFont()
                                    : AppTheme::build(AppPalettes::mono().dark, ui.locale).text.bodyMedium.toFont();
            for (const AppLanguage &shown : appLanguages()) {
                // The digits in front put Latin-style text next to the native script, so one
                // layout has to serve both.
                QTextLayout layout(QStringLiteral("12:00 ") + shown.nativeName, font);
                layout.beginLayout();
                // No width is set, so this single line takes the whole text. Glyph runs exist only
                // once the layout has been completed.
                layout.createLine();
                layout.endLayout();
                const QList<QGlyphRun> runs = layout.glyphRuns();
                QVERIFY(!runs.isEmpty());
                // Only the English text is Latin throughout, so only there must all runs share one
                // face. The expected names presume a machine where Latin text ends up in the Noto
                // fonts and not in an earlier family such as Geist or Consolas.
                if (shown.code == QLatin1String("en")) {
                    for (const QGlyphRun &run : runs)
                        QCOMPARE(run.rawFont().familyName(),
                                 mono ? QStringLiteral("Noto Sans Mono") : QStringLiteral("Noto Sans"));
                }
            }
        }
    }

    // The phrase counts only at the start of the message, after optional indentation. The same
    // words further in, or another font warning, must still get through, or
    // linuxShapingFindsEachScriptFirst would miss real problems.
    void skippedFaceWarning_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("indented") << QByteArray("  OpenType support missing for \"Noto Sans\", script 11") << true;
        QTest::newRow("plain") << QByteArray("OpenType support missing for \"X\", script 20") << true;
        QTest::newRow("other") << QByteArray("QFont::setPixelSize: Pixel size <= 0 (0)") << false;
        QTest::newRow("inside") << QByteArray("note: OpenType support missing for") << false;
    }

    void skippedFaceWarning()
    {
        QFETCH(QByteArray, message);
        QTEST(isSkippedFaceWarning(message.constData()), "dropped");
    }

    void linuxMonoFaceIsFixedPitch()
    {
        const QFont font = AppTheme::mono(AppLocale{"ru", {}, {}}, 0, 12).toFont();
        const QFontMetricsF metrics(font);
        // Narrow and wide letters take the same width only in a fixed-pitch face. On failure the
        // message names the family that was picked.
        QVERIFY2(metrics.horizontalAdvance("iiii") == metrics.horizontalAdvance("WWWW"),
                 qPrintable(QFontInfo(font).family()));
        // A raw font is a single face without fallback, so this shows that the monospace face
        // itself covers Cyrillic.
        QVERIFY(QRawFont::fromFont(font).supportsCharacter(QChar(0x0416))); // Cyrillic capital Zhe
    }
#endif
};

// Fonts and text layout need a GUI application, unlike the palette tests.
QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
