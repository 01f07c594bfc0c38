#include "window_control.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
struct Listener : bf::host::WindowListener {
    QStringList events;
    void onWindowEvent(const std::string &name) override { events << QString::fromStdString(name); }
};
} // namespace

class TestWindowControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizesAndTitle()
    {
        QQuickView view;
        view.setGeometry(10, 10, 1280, 720);
        view.show();
        WindowControlPlugin control(&view);
        control.setTitle("Quenvale");
        control.setMinimumSize(800, 560);
        control.setSize(900, 620);
        QCOMPARE(view.title(), QStringLiteral("Quenvale"));
        QCOMPARE(view.minimumSize(), QSize(800, 560));
        QCOMPARE(view.size(), QSize(900, 620));
        QCOMPARE(view.position(), QPoint(10, 10));
    }

    void interceptedCloseTellsListenersAndKeepsTheWindow()
    {
        QQuickView view;
        view.show();
        WindowControlPlugin control(&view);
        Listener listener;
        control.addListener(&listener);
        control.setPreventClose(true);
        QVERIFY(!view.close());
        QVERIFY(view.isVisible());
        QCOMPARE(listener.events, QStringList{QStringLiteral("close")});

        control.removeListener(&listener);
        QVERIFY(!view.close()); // still intercepted, now nobody is told
        QCOMPARE(listener.events.size(), 1);
    }

    // The single-instance mark goes as soon as the window is on its way out.
    void closingIsToldOnce_data()
    {
        QTest::addColumn<bool>("prevent");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("destroy");
        QTest::addColumn<int>("told");
        QTest::newRow("intercepted close, a listener stops the app") << true << true << false << 1;
        QTest::newRow("intercepted close nobody hears") << true << false << false << 0;
        QTest::newRow("close not intercepted") << false << false << false << 1;
        QTest::newRow("close, then destroy") << true << true << true << 1;
    }
    void closingIsToldOnce()
    {
        QFETCH(bool, prevent);
        QFETCH(bool, listening);
        QFETCH(bool, destroy);
        QFETCH(int, told);
        QQuickView view;
        view.show();
        WindowControlPlugin control(&view);
        Listener listener;
        if (listening)
            control.addListener(&listener);
        control.setPreventClose(prevent);
        int closing = 0;
        control.setClosingHandler([&closing] { ++closing; });
        view.close();
        view.close();
        if (destroy)
            control.destroy();
        QCOMPARE(closing, told);
    }

    void destroyEndsTheLoop()
    {
        QQuickView view;
        view.show();
        WindowControlPlugin control(&view);
        control.setPreventClose(true);
        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        bool ran = false;
        QTimer::singleShot(0, [&] { control.destroy(); });
        QTimer::singleShot(5000, [&] { QCoreApplication::exit(2); });
        ran = QCoreApplication::exec() == 0;
        QVERIFY(ran);
        QVERIFY(!view.isVisible());
        QVERIFY(control.isDestroyed());
    }

    // As the host has it: the view owns its control and goes last. The filter still
    // sees events while ~QQuickWindow runs (undefined behaviour under the sanitizers
    // when the view was recognised through a pointer of its own type).
    void viewGoesWithTheControlItOwns()
    {
        auto *view = new QQuickView;
        view->show();
        QPointer<WindowControlPlugin> control = new WindowControlPlugin(view);
        control->setPreventClose(true);
        control->destroy();
        delete view;
        QVERIFY(control.isNull());
    }
};

QTEST_MAIN(TestWindowControl)
#include "tst_window_control.moc"
