// A button's label and icon share one centre line in every script, on the
// controls' template and on Qt Quick alone: measured on the rendered ink of
// each, in Latin, Devanagari and Japanese. The button on Qt Quick alone is
// clicked as the template's is, and shows its focus only when it came by the
// keyboard. A disabled icon button looks off and stays readable.
#include "support/contrast.h"
#include "support/harness_view.h"
#include "support/keyboard_focus.h"
#include "support/quick_items.h"

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>
#include <optional>

using namespace bf;

namespace {

// The vertical centre of what `shown` draws over `bare` inside `area`, in
// pixels: the middle of the rows the ink touches.
std::optional<double> inkCentre(const QImage &shown, const QImage &bare, const QRect &area)
{
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = bare.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0)
        return std::nullopt;
    return (top + bottom + 1) / 2.0;
}

} // namespace

class TestActionButton : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;

private Q_SLOTS:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_view = test::showHarness(QStringLiteral("tests/shared/ui/ActionButtonHarness.qml"), QStringLiteral("dark"),
                                   QSize(560, 480));
        QVERIFY(m_view);
    }
    void cleanupTestCase() { m_view.reset(); }

    void labelAndIconShareTheirCentre_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        for (const char *language : {"en", "de", "hi", "ja"})
            for (const char *base : {"button", "tap"})
                for (const char *kind : {"filled", "text", "outlined", "solid"})
                    QTest::addRow("%s-%s-%s", language, base, kind)
                        << QString::fromLatin1(language)
                        << QStringLiteral("%1_%2").arg(QLatin1String(base), QLatin1String(kind));
    }
    void labelAndIconShareTheirCentre()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QQuickView *view = m_view.get();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        if (view->rootObject()->property("language").toString() != language) {
            view->rootObject()->setProperty("language", language);
            QTest::qWait(100);
        }
        QQuickItem *control = test::findItem(view->contentItem(), button);
        QVERIFY(control);
        // The template's content item, or the label that the button on Qt Quick alone lays out itself.
        auto *row = control->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : control->childItems())
            if (!row && child->metaObject()->indexOfProperty("centred") >= 0)
                row = child;
        QVERIFY(row);
        QQuickItem *icon = nullptr;
        QQuickItem *label = nullptr;
        for (QQuickItem *child : row->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->metaObject()->indexOfProperty("name") >= 0)
                icon = child;
            else if (child->metaObject()->indexOfProperty("text") >= 0)
                label = child;
        }
        QVERIFY(icon && label);
        const QRect area = control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).toAlignedRect();
        icon->setOpacity(0);
        const QImage textOnly = view->grabWindow();
        label->setOpacity(0);
        const QImage bare = view->grabWindow();
        icon->setOpacity(1);
        const QImage iconOnly = view->grabWindow();
        label->setOpacity(1);
        const auto textCentre = inkCentre(textOnly, bare, area);
        const auto iconCentre = inkCentre(iconOnly, bare, area);
        QVERIFY(textCentre && iconCentre);
        QVERIFY2(std::abs(*textCentre - *iconCentre) <= 1.0,
                 qPrintable(QStringLiteral("text %1, icon %2").arg(*textCentre).arg(*iconCentre)));
    }

    // Each way of pressing a button, on Qt Quick alone and on the controls'
    // template, and whether it clicks it and shows its focus ring after.
    void aButtonOnQtQuickAloneIsPressedAsTheControlsAre_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("ringShown");
        for (const char *probe : {"tapProbe", "templateProbe", "iconProbe"}) {
            const QString p = QString::fromLatin1(probe);
            QTest::addRow("%s: left click", probe) << p << "click" << true << 1 << false;
            QTest::addRow("%s: released outside", probe) << p << "release outside" << true << 0 << false;
            QTest::addRow("%s: right click", probe) << p << "right click" << true << 0 << false;
            QTest::addRow("%s: Space after Tab", probe) << p << "space" << true << 1 << true;
            QTest::addRow("%s: Return after Tab", probe) << p << "return" << true << 1 << true;
            QTest::addRow("%s: keypad Enter after Tab", probe) << p << "enter" << true << 1 << true;
            QTest::addRow("%s: disabled, left click", probe) << p << "click" << false << 0 << false;
            QTest::addRow("%s: disabled, Space", probe) << p << "space" << false << 0 << false;
        }
        // The template answers an assistive tool through Qt's own bridge.
        QTest::newRow("tapProbe: an assistive tool's press") << "tapProbe"
                                                             << "press action" << true << 1 << false;
    }
    void aButtonOnQtQuickAloneIsPressedAsTheControlsAre()
    {
        QFETCH(QString, probe);
        QFETCH(QString, how);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QFETCH(bool, ringShown);
        QQuickView *view = m_view.get();
        QQuickItem *button = test::findItem(view->contentItem(), probe);
        QVERIFY(button);
        button->nextItemInFocusChain()->forceActiveFocus(Qt::TabFocusReason);
        button->setProperty("clicks", 0);
        button->setEnabled(enabled);
        const auto restore = qScopeGuard([button] { button->setEnabled(true); });
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        if (how == QLatin1String("click")) {
            QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        } else if (how == QLatin1String("right click")) {
            QTest::mouseClick(view, Qt::RightButton, {}, centre);
        } else if (how == QLatin1String("release outside")) {
            QTest::mousePress(view, Qt::LeftButton, {}, centre);
            QTest::mouseMove(view, centre + QPoint(int(button->width()), 0));
            QTest::mouseRelease(view, Qt::LeftButton, {}, centre + QPoint(int(button->width()), 0));
        } else if (how == QLatin1String("space") || how == QLatin1String("return") || how == QLatin1String("enter")) {
            // Tab from the button before it, as the keyboard reaches it.
            button->nextItemInFocusChain(false)->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(view, Qt::Key_Tab);
            QCOMPARE(button->hasActiveFocus(), enabled);
            if (how == QLatin1String("enter"))
                QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(view, how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        } else {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible && accessible->actionInterface());
            QCOMPARE(accessible->role(), QAccessible::Button);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Probe"));
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(button->property("clicks").toInt(), clicks);
        QCOMPARE(button->property("down").toBool(), false);
        QCOMPARE(test::showsFocusRing(button), ringShown);
        if (how == QLatin1String("click"))
            QCOMPARE(button->hasActiveFocus(), enabled); // taken by the press, not shown
    }

    void aDisabledIconButtonLooksOff_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void aDisabledIconButtonLooksOff()
    {
        QFETCH(QString, mode);
        QVERIFY(test::applyLook(m_view->engine(), mode, QStringLiteral("mono")));
        QTest::mouseMove(m_view.get(), QPoint(1, 1));
        const double on =
            test::renderedContrast(m_view.get(), test::findItem(m_view->contentItem(), QStringLiteral("iconOn")));
        const double off =
            test::renderedContrast(m_view.get(), test::findItem(m_view->contentItem(), QStringLiteral("iconOff")));
        QVERIFY2(off >= 3 && off < on * 0.8, qPrintable(QStringLiteral("on %1, off %2").arg(on).arg(off)));
    }
};

QTEST_MAIN(TestActionButton)
#include "tst_action_button.moc"
