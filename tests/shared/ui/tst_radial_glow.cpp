// The accent glow as drawn: a small texture of the whole circle stretched over
// the item, of which only the part over the item shows.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <cmath>
#include <memory>

class TestRadialGlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    // A white glow centred on the top edge of a 200 x 100 item, radius 100, over
    // black: a pixel's level falls off linearly with its distance from the centre.
    void levelFallsOffWithDistance_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("at the centre") << QPoint(100, 0);
        QTest::newRow("a quarter out") << QPoint(100, 25);
        QTest::newRow("half out, below") << QPoint(100, 50);
        QTest::newRow("half out, aside") << QPoint(50, 0);
        QTest::newRow("on a diagonal") << QPoint(140, 30);
        QTest::newRow("at the radius") << QPoint(100, 99);
        QTest::newRow("beyond it") << QPoint(2, 97);
    }
    void levelFallsOffWithDistance()
    {
        QFETCH(QPoint, pixel);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::black);
        view.resize(200, 100);
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick\nimport Quenvale\n"
            "RadialGlow { width: 200; height: 100; color: \"white\"; centerX: 100; centerY: 0; radius: 100 }",
            QUrl());
        std::unique_ptr<QQuickItem> glow(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(glow, qPrintable(component.errorString()));
        glow->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, bf::test::kPatienceMs));
        const QImage image = view.grabWindow();
        const double distance = std::hypot(pixel.x() + 0.5 - 100, pixel.y() + 0.5);
        const double expected = 255 * std::max(0.0, 1 - distance / 100);
        // Four texels a hundred pixels wide round a little, and the centre's peak is flattened.
        QVERIFY2(std::abs(qRed(image.pixel(pixel)) - expected) <= 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(qRed(image.pixel(pixel))).arg(expected)));
    }
};

QTEST_MAIN(TestRadialGlow)
#include "tst_radial_glow.moc"
