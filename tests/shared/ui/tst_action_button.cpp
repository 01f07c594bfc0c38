// A button's label and icon share one centre line in every script: measured
// on the rendered ink of each, in Latin, Devanagari and Japanese. A disabled
// icon button looks off and stays readable.
#include "support/contrast.h"
#include "support/harness_view.h"
#include "support/quick_items.h"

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
                                   QSize(480, 400));
        QVERIFY(m_view);
    }
    void cleanupTestCase() { m_view.reset(); }

    void labelAndIconShareTheirCentre_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        for (const char *language : {"en", "de", "hi", "ja"})
            for (const char *kind : {"filled", "text", "outlined", "solid"})
                QTest::addRow("%s-%s", language, kind) << QString::fromLatin1(language) << QString::fromLatin1(kind);
    }
    void labelAndIconShareTheirCentre()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QQuickView *view = m_view.get();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        if (view->rootObject()->property("language").toString() != language) {
            view->rootObject()->setProperty("language", language);
            QTest::qWait(100);
        }
        QQuickItem *button = test::findItem(view->contentItem(), QStringLiteral("button_") + kind);
        QVERIFY(button);
        auto *row = button->property("contentItem").value<QQuickItem *>();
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
        const QRect area = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).toAlignedRect();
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
