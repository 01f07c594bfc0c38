// What the signed-out start-up has loaded when the sign-in page's first frame
// is drawn: its controls and its layout stand on Qt Quick alone and its glow is
// a texture, so neither the controls' templates nor any Qt Quick Controls
// style, no layouts, no shape module and no libcrypto is loaded for it (each
// one is milliseconds of every start).
#include "app_rig.h"

#include "support/coro_test.h"
#include "support/quick_items.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

using namespace bf;

class TestSignInFirstFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppRig> m_rig;
    std::unique_ptr<QQuickView> m_view;
    QByteArray m_maps; // the process's mappings at the sign-in page's first frame

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_rig = std::make_unique<test::AppRig>();
        // Signed out before the root exists, as at a start without a stored
        // sign-in: the gate builds the sign-in page at once.
        test::await(m_rig->auth->restore());
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->resize(900, 620);
        // Direct: read before anything queued after the frame (the update flow) runs.
        QObject::connect(
            m_view.get(), &QQuickWindow::frameSwapped, this,
            [this] {
            if (!m_maps.isEmpty() || !test::findItem(m_view->contentItem(), QStringLiteral("signInPage")))
                return;
            QFile maps(QStringLiteral("/proc/self/maps"));
            if (maps.open(QIODevice::ReadOnly))
                m_maps = maps.readAll();
            },
            Qt::DirectConnection);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quenvale/App.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QTRY_VERIFY(!m_maps.isEmpty());
        QVERIFY(m_maps.contains("libQt6Quick.so")); // the reading itself works
    }
    void cleanupTestCase()
    {
        m_view.reset();
        m_rig.reset();
    }

    void notLoadedAtTheFirstFrame_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("controls' templates") << QByteArray("libQt6QuickTemplates2.so");
        QTest::newRow("layouts") << QByteArray("libQt6QuickLayouts.so");
        QTest::newRow("Basic style") << QByteArray("libqtquickcontrols2basicstyleplugin.so");
        QTest::newRow("Basic style's implementation") << QByteArray("libqtquickcontrols2basicstyleimplplugin.so");
        QTest::newRow("controls' implementation") << QByteArray("libQt6QuickControls2Impl.so");
        QTest::newRow("shapes") << QByteArray("libQt6QuickShapes.so");
        QTest::newRow("libcrypto") << QByteArray("libcrypto.so");
    }
    void notLoadedAtTheFirstFrame()
    {
        QFETCH(QByteArray, library);
        QVERIFY2(!m_maps.contains(library), library.constData());
    }
};

QTEST_MAIN(TestSignInFirstFrame)
#include "tst_sign_in_first_frame.moc"
