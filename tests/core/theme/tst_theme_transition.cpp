#include "core/theme/app_palettes.h"
#include "core/theme/theme_transition.h"

#include <QtTest>

using namespace bf;

class TestThemeTransition : public QObject {
    Q_OBJECT
private slots:
    void runsFromShownToTarget()
    {
        const AppPalette &dark = AppPalettes::mono().dark;
        const AppPalette &light = AppPalettes::mono().light;
        ThemeTransition transition(dark);
        QVERIFY(!transition.running());
        QVERIFY(transition.retarget(light));
        QVERIFY(transition.running());
        QCOMPARE(transition.current(), dark);
        transition.setProgress(0.5);
        QCOMPARE(transition.current(), dark.lerp(&light, 0.5));
        transition.setProgress(1.0);
        QVERIFY(!transition.running());
        QCOMPARE(transition.current(), light);
        QVERIFY(!transition.retarget(light));
    }

    // Turning back half-way starts from the colours on screen, not from either end.
    void retargetMidwayStartsFromTheScreen()
    {
        const AppPalette &dark = AppPalettes::gold().dark;
        const AppPalette &light = AppPalettes::gold().light;
        ThemeTransition transition(dark);
        transition.retarget(light);
        transition.setProgress(0.25);
        const AppPalette shown = transition.current();
        QVERIFY(transition.retarget(dark));
        QCOMPARE(transition.current(), shown);
        transition.setProgress(0.5);
        QCOMPARE(transition.current().bg, lerpArgb(shown.bg, dark.bg, 0.5));
        transition.setProgress(1.0);
        QCOMPARE(transition.current(), dark);
    }

    void jumpShowsAtOnce()
    {
        ThemeTransition transition(AppPalettes::mono().dark);
        transition.retarget(AppPalettes::ice().dark);
        transition.setProgress(0.3);
        transition.jumpTo(AppPalettes::teal().light);
        QVERIFY(!transition.running());
        QCOMPARE(transition.current(), AppPalettes::teal().light);
    }
};

QTEST_GUILESS_MAIN(TestThemeTransition)
#include "tst_theme_transition.moc"
