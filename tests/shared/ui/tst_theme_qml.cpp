/*
 * Builds small QML snippets in a fresh engine for each test and reads the theme and the themed
 * controls back through their properties, as no C++ type of theirs is used here. init() makes the
 * engine and a probe that hands over the singleton; a test then sets a mode or a palette on it and
 * compares colours, sizes or grabbed pixels. Timing decides what a test sees: before the first
 * turn of the event loop a change applies at once, after it the colours fade. Tests of the fade
 * therefore call settle() first and recordTransition() afterwards.
 */
#include "support/contrast.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The theme singleton as views see it, through the QML engine alone.
class TestThemeQml : public QObject {
    Q_OBJECT
private:
    // Declared first and so destroyed last: the probe and whatever create() returns live in this
    // engine.
    std::unique_ptr<QQmlEngine> m_engine;
    // Exists to give C++ a hold on the singleton through its `theme` property.
    std::unique_ptr<QObject> m_probe;
    // Borrowed from the engine, not owned; valid between init() and cleanup().
    QObject *m_theme = nullptr;

    // The theme groups its values in objects such as "palette" and "text". The name has to be one
    // of those, as any other yields null.
    QObject *sub(const char *name) const { return m_theme->property(name).value<QObject *>(); }
    QColor paletteColor(const char *role) const { return sub("palette")->property(role).value<QColor>(); }

    // Builds an object from QML source and hands it to the caller, who must let go of it before
    // cleanup() destroys the engine. Returns null when the source doesn't compile or the object
    // can't be made.
    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        QQmlComponent component(m_engine.get());
        component.setData(qml, QUrl("qrc:/test/Probe.qml"));
        std::unique_ptr<QObject> object(component.create());
        // The warning carries the reason into the test log, and as init() makes warnings fail the
        // test, a broken snippet can't pass unnoticed.
        if (!object)
            qWarning().noquote() << component.errorString();
        return object;
    }

    // Lets the first turn of the event loop pass, after which changes animate.
    void settle() { QTest::qWait(1); }

    // The bg values published until the theme stops animating.
    QList<QColor> recordTransition()
    {
        QList<QColor> seen;
        QObject *palette = sub("palette");
        // Connected by signal name, since the palette is known here only as a QObject.
        QSignalSpy spy(palette, SIGNAL(changed()));
        QElapsedTimer guard;
        guard.start();
        // The five-second guard ends the loop if the animation never does; a caller that needs it
        // finished checks `animating` again afterwards.
        while (m_theme->property("animating").toBool() && guard.elapsed() < 5000) {
            const qsizetype before = spy.size();
            // Short slices of at most 5 ms catch the values on the way. Several changes within one
            // slice are recorded once, with the last colour.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (spy.size() != before)
                seen << paletteColor("bg");
        }
        return seen;
    }

private slots:
    void init()
    {
        // Set before the engine exists, so that warnings from loading the module count too.
        QTest::failOnWarning(QRegularExpression(".*"));
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath("qrc:/qt/qml");
        // The singleton is reached through a plain QtObject: no window or visual item is needed to
        // read the theme.
        m_probe = create("import QtQml\nimport Quenvale\nQtObject { readonly property QtObject theme: Theme }");
        QVERIFY(m_probe);
        m_theme = m_probe->property("theme").value<QObject *>();
        QVERIFY(m_theme);
    }

    void cleanup()
    {
        // Order matters: the borrowed pointer goes first, then the probe, then the engine that
        // both depend on.
        m_theme = nullptr;
        m_probe.reset();
        m_engine.reset();
    }

    // The icon font is found by its family, with no file path: an icon's name
    // shapes into one glyph of the icon's size, not into its letters.
    void iconsRenderFromTheIconFont()
    {
        const QString family = m_theme->property("iconFontFamily").toString();
        // Checked on its own because a font asked for by a missing family is silently replaced,
        // while QFont::family() goes on reporting the name asked for.
        QVERIFY(QFontDatabase::hasFamily(family));
        auto icon = create("import QtQuick\nimport Quenvale\nMaterialIcon { name: \"cloud_off\"; size: 24 }");
        QVERIFY(icon);
        auto *item = qobject_cast<QQuickItem *>(icon.get());
        QVERIFY(item);
        QCOMPARE(item->property("font").value<QFont>().family(), family);
        // One glyph at size 24 is about 24 wide. The nine characters of "cloud_off" drawn as
        // letters would run well past 36.
        QVERIFY2(item->implicitWidth() > 12 && item->implicitWidth() < 36,
                 qPrintable(QString::number(item->implicitWidth())));
    }

    // Other tests build on this starting state: basicControlsUseTheTheme() expects these dark
    // colours without setting a mode or a palette.
    void startsMonoDark()
    {
        QCOMPARE(m_theme->property("dark").toBool(), true);
        QCOMPARE(paletteColor("bg"), QColor("#000000"));
        QCOMPARE(paletteColor("accent"), QColor("#E8E8EE"));
        QCOMPARE(sub("palette")->property("paletteId").toString(), QStringLiteral("mono"));
        QCOMPARE(sub("scheme")->property("primary").value<QColor>(), QColor("#E8E8EE"));
    }

    // What the root sets while it is built shows at once: no fade at start-up.
    void firstValuesShowAtOnce()
    {
        // No settle() beforehand: both values have to arrive before the event loop first turns, as
        // they do while a root is being built.
        m_theme->setProperty("themeMode", "light");
        m_theme->setProperty("paletteId", "gold");
        QCOMPARE(m_theme->property("animating").toBool(), false);
        QCOMPARE(paletteColor("accent"), QColor("#A16207"));
        QCOMPARE(paletteColor("bg"), QColor("#F5F6F8"));
    }

    void modeChangeAnimates()
    {
        // Without this the change would count as a first value and apply at once, leaving no fade
        // to record.
        settle();
        m_theme->setProperty("themeMode", "light");
        // The mode itself flips immediately; only the colours take time to follow.
        QCOMPARE(m_theme->property("dark").toBool(), false);
        QVERIFY(m_theme->property("animating").toBool());
        const QList<QColor> seen = recordTransition();
        QCOMPARE(m_theme->property("animating").toBool(), false);
        QCOMPARE(paletteColor("bg"), QColor("#F5F6F8"));
        // The background goes from #000000 to #F5F6F8, so its red runs from 0 to 0xF5. A sample
        // strictly between the two shows that it passed through the middle.
        const auto between =
            std::count_if(seen.begin(), seen.end(), [](const QColor &c) { return c.red() > 0 && c.red() < 0xF5; });
        QVERIFY2(between >= 1, "the colours jumped instead of fading");
        // Samples may repeat but not fall back, so the fade runs one way without flicker.
        for (qsizetype i = 1; i < seen.size(); ++i)
            QVERIFY(seen[i].red() >= seen[i - 1].red());
    }

    void paletteChangeAnimatesToTheSet_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("accent");
        QTest::newRow("gold") << "gold" << QColor("#F2B84B");
        QTest::newRow("sakura") << "sakura" << QColor("#F9A8D4");
        // Ids are case-sensitive: "Gold" is not "gold", and an unknown id gets the mono accent.
        QTest::newRow("unknown") << "Gold" << QColor("#E8E8EE");
    }

    void paletteChangeAnimatesToTheSet()
    {
        QFETCH(QString, id);
        QFETCH(QColor, accent);
        settle();
        // Going through teal first makes every row a real change. The unknown id ends on mono, the
        // palette the theme starts with, and would otherwise match without anything having
        // happened.
        m_theme->setProperty("paletteId", "teal");
        recordTransition();
        m_theme->setProperty("paletteId", id);
        recordTransition();
        QCOMPARE(paletteColor("accent"), accent);
        QCOMPARE(m_theme->property("animating").toBool(), false);
    }

    void systemModeFollowsTheDesktop()
    {
        // The application's palette outlives this test and its engine, so it is kept here and put
        // back at the end.
        const QPalette original = QGuiApplication::palette();
        m_theme->setProperty("themeMode", "system");
        QPalette darkDesktop = original;
        darkDesktop.setColor(QPalette::Window, QColor("#202020"));
        QGuiApplication::setPalette(darkDesktop);
        // Waits, because the desktop's change may reach the theme only through the event loop. A
        // window colour of #202020 counts as dark, #F0F0F0 as light.
        QTRY_COMPARE(m_theme->property("dark").toBool(), true);
        QPalette lightDesktop = original;
        lightDesktop.setColor(QPalette::Window, QColor("#F0F0F0"));
        QGuiApplication::setPalette(lightDesktop);
        QTRY_COMPARE(m_theme->property("dark").toBool(), false);
        // An explicit mode wins over the desktop, which is still light at this point.
        m_theme->setProperty("themeMode", "dark");
        QCOMPARE(m_theme->property("dark").toBool(), true);
        QGuiApplication::setPalette(original);
    }

    void localeSwapsFallbackFonts()
    {
        QObject *body = sub("text")->property("bodyMedium").value<QObject *>();
        QVERIFY(body);
        QSignalSpy changed(body, SIGNAL(changed()));
        m_theme->setProperty("localeTag", "zh-Hant");
        // Counted with no event loop turn in between, so the style must announce its new font
        // while the locale is being set.
        QVERIFY(changed.size() >= 1);
        const QFont font = body->property("font").value<QFont>();
        // Order matters, as families are tried in turn for a glyph: Geist stays first and the
        // fonts for Traditional Chinese follow it.
        QCOMPARE(font.families().mid(0, 3), QStringList({"Geist", "Microsoft JhengHei UI", "Microsoft JhengHei"}));
        QCOMPARE(font.pixelSize(), 14);
        // The line height is in pixels and grows with the font: 14 * 1.35 is 18.9.
        QCOMPARE(body->property("lineHeightPx").toReal(), 14 * 1.35);
        QVERIFY(m_theme->property("monoLineHeight").toReal() == 1.4);
    }

    // Basic controls and popups in the root's window take the theme's colours, and follow it.
    void basicControlsUseTheTheme()
    {
        // Declared before the root and so destroyed after it. A parent item shows the root in this
        // window but doesn't own it.
        QQuickWindow window;
        auto root = create(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            import Quenvale
            ThemeRoot {
                width: 200; height: 100
                property alias button: button
                property alias field: field
                property alias tip: tip
                Button { id: button; text: "Start" }
                TextField { id: field }
                ToolTip { id: tip; text: "Hint" }
            }
        )");
        QVERIFY(root);
        auto *item = qobject_cast<QQuickItem *>(root.get());
        // Has to come before the tip is opened, since a popup needs a window to open in.
        item->setParentItem(window.contentItem());
        // A popup takes the window's colours while it is shown.
        QMetaObject::invokeMethod(root->property("tip").value<QObject *>(), "open");
        QVERIFY(root->property("tip").value<QObject *>()->property("visible").toBool());
        // Reads a colour from the control's own palette, that is, what has reached the control
        // rather than what the theme holds.
        auto role = [&root](const char *control, const char *name) {
            QObject *object = root->property(control).value<QObject *>();
            return object->property("palette").value<QObject *>()->property(name).value<QColor>();
        };
        QCOMPARE(role("button", "button"), QColor("#14141B"));
        QCOMPARE(role("button", "buttonText"), QColor("#F3F3F8"));
        QCOMPARE(role("button", "dark"), QColor("#E8E8EE"));
        QCOMPARE(role("field", "base"), QColor("#1A1A23"));
        QCOMPARE(role("field", "highlight"), QColor("#E8E8EE"));
        // Tool tips are inverted: their base is the colour of the button's text and their text is
        // the page's black.
        QCOMPARE(role("tip", "toolTipBase"), QColor("#F3F3F8"));
        QCOMPARE(role("tip", "toolTipText"), QColor("#000000"));
        QCOMPARE(root->property("color").value<QColor>(), QColor("#000000"));
        // The event loop hasn't turned yet, so the light colours can be compared straight away.
        m_theme->setProperty("themeMode", "light");
        QCOMPARE(role("button", "buttonText"), QColor("#15171C"));
        QCOMPARE(role("tip", "toolTipBase"), QColor("#15171C"));
        QCOMPARE(root->property("color").value<QColor>(), QColor("#F5F6F8"));
    }

    // The focus ring stands out at 3:1 at least from the page, a card on it
    // and a dialog's surface, in both variants of every palette.
    void theFocusRingStandsOutInEveryPalette_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("mode");
        // Nine palettes in two modes make 18 rows, which theFocusRingStandsOffAnAccentFill() uses
        // too. A new palette has to be added here by hand to be covered.
        for (const char *id : {"mono", "gold", "teal", "ruby", "emerald", "sapphire", "amber", "sakura", "ice"})
            for (const char *mode : {"dark", "light"})
                QTest::addRow("%s %s", id, mode) << QString::fromLatin1(id) << QString::fromLatin1(mode);
    }
    void theFocusRingStandsOutInEveryPalette()
    {
        QFETCH(QString, palette);
        QFETCH(QString, mode);
        m_theme->setProperty("paletteId", palette);
        m_theme->setProperty("themeMode", mode);
        auto root = create("import QtQuick\nimport Quenvale\nItem { property alias ring: ring\n"
                           "FocusRing { id: ring; shown: true } }");
        QVERIFY(root);
        auto *item = root->property("ring").value<QQuickItem *>();
        QVERIFY(item);
        // QObject::property() can't follow a dotted path; QQmlProperty can read into the border
        // group.
        const QColor colour = QQmlProperty::read(item, QStringLiteral("border.color")).value<QColor>();
        const QColor bg = paletteColor("bg");
        // A card's colour can be translucent, as the dark one of alpha 0x09 is, so the ring is
        // compared with what is seen: that colour laid over the page.
        const QColor card = bf::test::over(sub("components")->property("cardColor").value<QColor>(), bg);
        for (const auto &[name, surface] :
             {std::pair{"page", bg}, std::pair{"card", card}, std::pair{"dialog", paletteColor("surfaceHigh")}})
            QVERIFY2(bf::test::contrast(colour, surface) >= 3.0,
                     qPrintable(QStringLiteral("%1 on the %2: %3:1")
                                    .arg(colour.name(), QLatin1String(name))
                                    .arg(bf::test::contrast(colour, surface), 0, 'f', 2)));
    }

    // Around an on switch and a checked box, filled with the accent, the ring
    // stands off the fill by a band of the surface, so that it is seen
    // against the surface (3:1, above) and never merges into the fill.
    void theFocusRingStandsOffAnAccentFill_data() { theFocusRingStandsOutInEveryPalette_data(); }
    void theFocusRingStandsOffAnAccentFill()
    {
        QFETCH(QString, palette);
        QFETCH(QString, mode);
        m_theme->setProperty("paletteId", palette);
        m_theme->setProperty("themeMode", mode);
        // Both controls are checked, as it is then that their indicators are filled with the
        // accent.
        auto root = create("import QtQuick\nimport Quenvale\nColumn { property alias toggle: toggle\n"
                           "property alias box: box\nAppSwitch { id: toggle; checked: true }\n"
                           "AppCheckBox { id: box; checked: true } }");
        QVERIFY(root);
        for (const char *name : {"toggle", "box"}) {
            auto *indicator = root->property(name).value<QObject *>()->property("indicator").value<QQuickItem *>();
            QVERIFY(indicator);
            auto *ring = indicator->findChild<QQuickItem *>(QStringLiteral("focusRing"));
            QVERIFY(ring);
            // The ring starts left of the indicator, at a negative x, and its border is drawn
            // inside its own edge. At x = -4 with a border of 2, a band of 4 - 2 = 2 px is left
            // between ring and fill.
            const qreal band = -ring->x() - QQmlProperty::read(ring, QStringLiteral("border.width")).toReal();
            const QColor colour = QQmlProperty::read(ring, QStringLiteral("border.color")).value<QColor>();
            const QColor fill = indicator->property("color").value<QColor>();
            // Only the band's width is required. The contrast between ring and fill is given in
            // the message to help judge a failure.
            QVERIFY2(band >= 2,
                     qPrintable(QStringLiteral("%1: a band of %2 px between the ring and the fill (%3:1 on it)")
                                    .arg(QLatin1String(name))
                                    .arg(band)
                                    .arg(bf::test::contrast(colour, fill), 0, 'f', 2)));
        }
    }

    // The root shows the theme's background over its area and nothing of it
    // beyond; filling its window, through the window's own colour, which a
    // renderer clears for next to nothing instead of filling every pixel.
    void rootShowsTheBackgroundOverItsArea_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addRow("filling its window") << QSize(200, 100);
        QTest::addRow("smaller than its window") << QSize(300, 160);
    }
    void rootShowsTheBackgroundOverItsArea()
    {
        QFETCH(QSize, windowSize);
        // Unlike the background of either mode, so any pixel the root leaves alone can be told
        // apart.
        const QColor windowColor("#336699");
        QQuickWindow window;
        window.setColor(windowColor);
        window.resize(windowSize);
        auto root = create("import QtQuick\nimport Quenvale\nThemeRoot { width: 200; height: 100 }");
        QVERIFY(root);
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, bf::test::kPatienceMs));
        const bool fills = windowSize == QSize(200, 100);
        for (const char *mode : {"dark", "light"}) {
            m_theme->setProperty("themeMode", mode);
            // The window is on show and the event loop has run, so a change of mode now fades; a
            // grab before the end would catch a colour in between.
            QTRY_VERIFY(!m_theme->property("animating").toBool());
            const QColor bg = paletteColor("bg");
            const QImage shown = window.grabWindow();
            // One point inside and the root's very last pixel, which shows that the background
            // reaches the far corner. Item and image positions agree at a device pixel ratio of 1.
            QCOMPARE(shown.pixelColor(10, 10), bg);
            QCOMPARE(shown.pixelColor(199, 99), bg);
            if (fills) {
                // When the root fills the window, the background has to be the window's own colour
                // too, not just a rectangle drawn over it.
                QCOMPARE(window.color(), bg);
            } else {
                // One point to the right of the 200 x 100 root and one below it: neither these
                // pixels nor the window's colour may change.
                QCOMPARE(shown.pixelColor(250, 50), windowColor);
                QCOMPARE(shown.pixelColor(100, 130), windowColor);
                QCOMPARE(window.color(), windowColor);
            }
        }
    }

    void sectionCardLaysOutTitleAndChild()
    {
        auto card = create(R"(
            import QtQuick
            import Quenvale
            SectionCard {
                title: "Bot"
                width: 300
                Rectangle { implicitWidth: 100; implicitHeight: 40 }
            }
        )");
        QVERIFY(card);
        auto *item = qobject_cast<QQuickItem *>(card.get());
        QCOMPARE(item->property("radius").toReal(), 12.0);
        // White at alpha 9 of 255. fromRgba() keeps the alpha, which the QColor constructor taking
        // a QRgb would drop.
        QCOMPARE(item->property("color").value<QColor>(), QColor::fromRgba(0x09FFFFFF));
        // The test walks the card's structure: a single column holding the title first and the
        // body second. An extra item at either level breaks it.
        const QList<QQuickItem *> columns = item->childItems();
        QCOMPARE(columns.size(), 1);
        const QList<QQuickItem *> parts = columns.front()->childItems();
        QCOMPARE(parts.size(), 2);
        QQuickItem *title = parts.at(0);
        QQuickItem *body = parts.at(1);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Bot"));
        QCOMPARE(columns.front()->x(), 16.0);
        QCOMPARE(columns.front()->y(), 16.0);
        QCOMPARE(body->y(), title->height() + 12);
        // Padding above, title, gap, the child's 40 and padding below: 84 plus the title's height,
        // which is read from the item because it depends on the font.
        QCOMPARE(item->implicitHeight(), 16 + title->height() + 12 + 40 + 16);
    }

    void themedControls()
    {
        QQuickWindow window;
        // The "text" and "elevated" buttons have no alias: for them it is enough that they are
        // built without a warning.
        auto root = create(R"(
            import QtQuick
            import Quenvale
            ThemeRoot {
                width: 400; height: 300
                property alias filled: filled
                property alias outlined: outlined
                property alias field: field
                property alias toggle: toggle
                property alias box: box
                Column {
                    AppButton { id: filled; text: "Start" }
                    AppButton { id: outlined; text: "Edit"; kind: "outlined" }
                    AppButton { text: "More"; kind: "text" }
                    AppButton { text: "Go"; kind: "elevated" }
                    AppTextField { id: field; placeholderText: "E-mail"; error: true }
                    AppSwitch { id: toggle; text: "Auto"; checked: true }
                    AppCheckBox { id: box; text: "Remember"; checked: true }
                }
            }
        )");
        QVERIFY(root);
        qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
        // Set once the controls exist, so the colours below also show that they follow a change of
        // palette.
        m_theme->setProperty("paletteId", "gold");
        auto control = [&root](const char *name) { return root->property(name).value<QObject *>(); };
        auto background = [&](const char *name) { return control(name)->property("background").value<QQuickItem *>(); };
        auto indicator = [&](const char *name) { return control(name)->property("indicator").value<QQuickItem *>(); };
        QCOMPARE(background("filled")->property("color").value<QColor>(), QColor("#F2B84B"));
        QCOMPARE(background("filled")->property("radius").toReal(), 8.0);
        // Text on the accent fill gets a dark colour of its own, while an outlined button has no
        // fill and takes the accent for its text.
        QCOMPARE(control("filled")->property("foregroundColor").value<QColor>(), QColor("#241600"));
        QCOMPARE(control("filled")->property("implicitHeight").toReal() >= 40, true);
        QCOMPARE(background("outlined")->property("color").value<QColor>(), QColor(Qt::transparent));
        QCOMPARE(control("outlined")->property("foregroundColor").value<QColor>(), QColor("#F2B84B"));
        QCOMPARE(background("field")->property("color").value<QColor>(), QColor("#1A1A23"));
        // `error: true` alone turns the border red; the field is neither focused nor edited here.
        QCOMPARE(background("field")->property("border").value<QObject *>()->property("color").value<QColor>(),
                 QColor("#F44336"));
        QCOMPARE(indicator("toggle")->property("color").value<QColor>(), QColor("#F2B84B"));
        QCOMPARE(indicator("box")->property("color").value<QColor>(), QColor("#F2B84B"));
        QCOMPARE(indicator("box")->property("radius").toReal(), 4.0);
    }

    void markHasTheGivenEdge()
    {
        auto mark = create(R"(
            import Quenvale
            QuenvaleMark { size: 56 }
        )");
        QVERIFY(mark);
        // The one `size` has to set both sides, as nothing else in the snippet gives the mark a
        // width or a height.
        auto *item = qobject_cast<QQuickItem *>(mark.get());
        QCOMPARE(item->width(), 56.0);
        QCOMPARE(item->height(), 56.0);
    }
};

// Creates the GUI application before the tests run; fonts, palettes and windows all need one.
QTEST_MAIN(TestThemeQml)
#include "tst_theme_qml.moc"
