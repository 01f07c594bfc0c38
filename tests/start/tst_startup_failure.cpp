// A start-up that fails after the close button was intercepted: the window says
// what failed in one line and closes like any other window.
#include "core/service_locator.h"
#include "core/storage/app_paths.h"
#include "features/arena/cubits/arena_config_cubit.h"
#include "services/account/auth_api.h"
#include "start/app_main.h"
#include "start/host_bridge.h"
#include "start/startup_failure.h"
#include "support/coro_test.h"
#include "support/fake_host.h"
#include "support/quick_items.h"
#include "window_control.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace bf;

namespace {

// The host's view: loads what the application asks for into a real window;
// `brokenRoot` stands in for the root element, `refuseAll` refuses everything.
class TestViewHost final : public host::ViewHost {
public:
    QQuickView view;
    QStringList asked;
    QUrl brokenRoot;
    bool refuseAll = false;

    TestViewHost()
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(900, 620);
        view.show();
    }
    QQmlEngine *engine() override { return view.engine(); }
    QQuickWindow *window() override { return &view; }
    bool setRootUrl(const std::string &url) override
    {
        const QString u = QString::fromStdString(url);
        asked << u;
        if (refuseAll)
            return false;
        view.setSource(!brokenRoot.isEmpty() && u.endsWith(QLatin1String("/App.qml")) ? brokenRoot : QUrl(u));
        return view.status() == QQuickView::Ready;
    }
};

} // namespace

class TestStartupFailure : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;
    test::FakeSecureStore m_secure;
    std::unique_ptr<TestViewHost> m_view;
    WindowControlPlugin *m_window = nullptr;

    void install()
    {
        host::HostServices services;
        services.secureStore = &m_secure;
        services.windowControl = m_window;
        services.view = m_view.get();
        setHostServices(services);
    }
    QQuickItem *line() const
    {
        return test::findItem(m_view->view.contentItem(), QStringLiteral("startupFailureLine"));
    }

    // The failure's line is on screen, alone on its line, and the close button
    // closes the window without asking anyone.
    void checkShownAndClosable(const QString &failure)
    {
        QQuickItem *text = line();
        QVERIFY(text);
        QTRY_VERIFY(text->isVisible() && text->width() > 0);
        QCOMPARE(text->property("text").toString(), startupFailureLine(failure));
        QCOMPARE(text->property("lineCount").toInt(), 1);
        QVERIFY(!m_window->isDestroyed());
        QVERIFY(m_view->view.isVisible());
        m_view->view.close();
        QTRY_VERIFY(!m_view->view.isVisible());
    }

    void saveScreenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("BF_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(400); // the theme's colours settle
        QVERIFY(m_view->view.grabWindow().save(QStringLiteral("%1/startup-failure-%2.png").arg(dir, name)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The per-user data folder lies in the XDG data home.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    }
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QFile::remove(dataDir() + QStringLiteral("/preferences.json"));
        m_view = std::make_unique<TestViewHost>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_view->view, bf::test::kPatienceMs));
        m_window = new WindowControlPlugin(&m_view->view); // the view owns it
        install();
    }
    void cleanup()
    {
        setHostServices(host::HostServices{});
        m_view.reset();
        m_window = nullptr;
        serviceLocator().reset();
    }
    void cleanupTestCase() { qunsetenv("XDG_DATA_HOME"); }

    // A step of the start-up throws (here the registry: a type is already
    // registered), early or once the stored theme was read.
    void aFailedStepLeavesAClosableWindowThatNamesIt_data()
    {
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("storedTheme");
        QTest::addColumn<QString>("background");
        QTest::newRow("first registration, default look") << false << QString() << QStringLiteral("#000000");
        QTest::newRow("after the theme, stored light") << true << QStringLiteral("light") << QStringLiteral("#f5f6f8");
    }
    void aFailedStepLeavesAClosableWindowThatNamesIt()
    {
        QFETCH(bool, late);
        QFETCH(QString, storedTheme);
        QFETCH(QString, background);
        if (!storedTheme.isEmpty()) {
            QFile prefs(dataDir() + QStringLiteral("/preferences.json"));
            QVERIFY(prefs.open(QIODevice::WriteOnly));
            prefs.write(QStringLiteral("{\"theme_mode\": \"%1\"}\n").arg(storedTheme).toUtf8());
        }
        // What the registry will find there already.
        if (late)
            serviceLocator().registerFactory<ArenaConfigCubit>(
                []() -> std::unique_ptr<ArenaConfigCubit> { return {}; });
        else
            serviceLocator().registerSingleton(std::make_unique<AuthApi>(AuthApi::defaultOptions()));
        // The offscreen platform's word on the minimum size.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Запуск прерван: ServiceLocator: registered twice")));

        test::await(appMain());

        QVERIFY(startupFailure());
        const QString failure = startupFailure()->line.mid(startupFailureLine(QString()).size());
        QVERIFY2(failure.startsWith(QLatin1String("ServiceLocator: registered twice")), qPrintable(failure));
        QVERIFY(!m_view->asked.contains(QStringLiteral("qrc:/qt/qml/Quenvale/App.qml")));
        QTRY_COMPARE(m_view->view.rootObject()->property("color").value<QColor>(), QColor(background));
        saveScreenshot(late ? QStringLiteral("light") : QStringLiteral("dark"));
        checkShownAndClosable(failure);
    }

    // The root element does not load (a QML error): the page takes its place.
    void aRootThatDoesNotLoadIsReplacedByTheLine()
    {
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("Broken.qml")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("import QtQuick\nItem { noSuchProperty: 1 }\n");
        broken.close();
        m_view->brokenRoot = QUrl::fromLocalFile(broken.fileName());
        m_window->setPreventClose(true); // as start-up had done
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("non-existent property")));
        QVERIFY(!m_view->setRootUrl("qrc:/qt/qml/Quenvale/App.qml"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Запуск прерван: root element")));
        showStartupFailure(hostServices(), QStringLiteral("root element could not be loaded"));
        checkShownAndClosable(QStringLiteral("root element could not be loaded"));
    }

    // Not even the page loads: the title bar names the failure.
    void withoutThePageTheTitleNamesIt()
    {
        m_window->setPreventClose(true);
        m_view->refuseAll = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Запуск прерван: broken")));
        showStartupFailure(hostServices(), QStringLiteral("broken"));
        QCOMPARE(m_view->view.title(), startupFailureLine(QStringLiteral("broken")));
        m_view->view.close();
        QTRY_VERIFY(!m_view->view.isVisible());
    }
};

QTEST_MAIN(TestStartupFailure)
#include "tst_startup_failure.moc"
