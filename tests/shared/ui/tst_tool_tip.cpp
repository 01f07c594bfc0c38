// The one tool tip of the controls offscreen: on the inverse surface, rounded
// 8, shown while the pointer rests on its control and never reaching left of it.
#include "support/harness_view.h"
#include "support/quick_items.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

using namespace bf;

// m_view is a member so that tip() can read it on each poll of a wait. Each data row puts a new
// harness window in it and drops that window at its end.
class TestToolTip : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;

    // The tip's popup item, once it is fully shown.
    QQuickItem *tip() const
    {
        // The overlay is found by class name through the meta-object, so the test needs no private
        // Qt Quick header.
        for (QQuickItem *overlay : m_view->contentItem()->childItems()) {
            if (!overlay->inherits("QQuickOverlay"))
                continue;
            // Asking for opacity of exactly 1.0 leaves out a tip that is still fading. It also
            // means a tip counts as gone as soon as its opacity drops, before the item is hidden.
            for (QQuickItem *child : overlay->childItems())
                if (child->isVisible() && child->opacity() == 1.0)
                    return child;
        }
        return nullptr;
    }

private Q_SLOTS:
    void tipOnTheInverseSurface_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        // The dark and light palettes' `text` and `bg`.
        QTest::newRow("dark") << "dark" << QColor(0xFFF3F3F8) << QColor(0xFF000000);
        QTest::newRow("light") << "light" << QColor(0xFF15171C) << QColor(0xFFF5F6F8);
    }
    void tipOnTheInverseSurface()
    {
        QFETCH(QString, mode);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_view = test::showHarness(QStringLiteral("tests/shared/ui/ToolTipHarness.qml"), mode, QSize(480, 240));
        QVERIFY(m_view);
        QQuickItem *button = test::findItem(m_view->contentItem(), QStringLiteral("button"));
        QVERIFY(button);
        QTest::mouseMove(m_view.get(), button->mapToScene(QPointF(10, 10)).toPoint());
        QQuickItem *shown = nullptr;
        // The assignment sits inside the polled expression, so `shown` ends up holding the item
        // from the poll that succeeded.
        QTRY_VERIFY_WITH_TIMEOUT((shown = tip()), bf::test::kPatienceMs);
        // Both rectangles are mapped to scene coordinates, since each item's own position is
        // relative to its parent.
        const QRectF tipRect = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(tipRect.left() >= buttonRect.left(), qPrintable(QString::number(tipRect.left())));
        // Scene y grows downwards, so this holds only when the whole tip is above the button;
        // touching edges pass.
        QVERIFY(tipRect.bottom() <= buttonRect.top());

        QQuickItem *fill = nullptr;
        QQuickItem *label = nullptr;
        for (QQuickItem *child : shown->childItems()) {
            if (child->inherits("QQuickRectangle"))
                fill = child;
            if (child->inherits("QQuickText"))
                label = child;
        }
        QVERIFY(fill && label);
        // Colour, radius and text are read as named properties, because the items are known here
        // only as QQuickItem.
        QCOMPARE(fill->property("color").value<QColor>(), background);
        QCOMPARE(fill->property("radius").toReal(), 8.0);
        QCOMPARE(label->property("color").value<QColor>(), text);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Refresh the list of requests from the server"));

        // Gone when the pointer leaves.
        QTest::mouseMove(m_view.get(), QPoint(400, 200));
        QTRY_VERIFY_WITH_TIMEOUT(!tip(), bf::test::kPatienceMs);
        m_view.reset();
    }
};

QTEST_MAIN(TestToolTip)
#include "tst_tool_tip.moc"
