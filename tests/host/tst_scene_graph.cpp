// Which scene graph the launcher's window draws through: the raster one where
// the display can only rasterise OpenGL in software, else Qt's own choice, and
// always what the user asked for.
#include "scene_graph.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

namespace {
bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool raster() { return QQuickWindow::sceneGraphBackend() == QLatin1String("software"); }
} // namespace

class TestSceneGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QQuickWindow::setSceneGraphBackend(QString());
        QVERIFY(!raster());
    }

    void followsTheDisplayAndWhatWasAsked_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("raster"); // under Xvfb, which has no direct rendering
        QTest::addColumn<bool>("rasterOffscreen");
        QTest::newRow("nothing asked") << QByteArray() << QByteArray() << true << false;
        QTest::newRow("Mesa told to rasterise")
            << QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") << QByteArrayLiteral("1") << true << true;
        QTest::newRow("Mesa told not to")
            << QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") << QByteArrayLiteral("0") << true << false;
        QTest::newRow("a Qt Quick backend asked for")
            << QByteArrayLiteral("QT_QUICK_BACKEND") << QByteArrayLiteral("rhi") << false << false;
        QTest::newRow("a graphics API asked for")
            << QByteArrayLiteral("QSG_RHI_BACKEND") << QByteArrayLiteral("opengl") << false << false;
    }
    void followsTheDisplayAndWhatWasAsked()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, raster);
        QFETCH(bool, rasterOffscreen);
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        bf::hostos::chooseSceneGraph();
        const bool chosen = ::raster();
        if (!variable.isEmpty())
            qunsetenv(variable.constData());
        QCOMPARE(chosen, onX11() ? raster : rasterOffscreen);
    }

    // Last: once a window exists the choice is made for the process.
    void theWindowDrawsThroughTheChoice()
    {
        if (!onX11())
            QSKIP("needs an X server");
        bf::hostos::chooseSceneGraph();
        QQuickWindow window;
        window.resize(64, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, bf::test::kPatienceMs));
        QTRY_VERIFY(window.rendererInterface() != nullptr);
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }
};

QTEST_MAIN(TestSceneGraph)
#include "tst_scene_graph.moc"
