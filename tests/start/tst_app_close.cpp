// The restart after a rolled-back install against the host's single-instance
// guard: the launcher it starts becomes the running launcher.
#include "core/time/clock.h"
#include "single_instance.h"
#include "start/app_close.h"
#include "start/app_state.h"
#include "support/fake_host.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

using namespace bf;

class TestAppClose : public QObject {
    Q_OBJECT

    QTemporaryDir m_run;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_run.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_run.path()));
    }

    // The bot's stop takes 1.5 s; the window is destroyed after it, and the
    // process ends a moment later. The successor, whenever it starts, must not
    // hand over to this launcher and end with it.
    void successorOfARestartBecomesTheRunningLauncher()
    {
        const QString path = m_run.filePath(QStringLiteral("launcher_bf"));
        auto first = std::make_unique<SingleInstance>(path);
        QCOMPARE(first->claim(), SingleInstance::Claim::First);
        QQuickWindow shown;
        first->attachWindow(&shown);
        first->windowShown();

        test::FakeWindowControl window;
        QObject context;
        // As the host wires it: the window marks the guard closing when it is
        // destroyed, and the process ends soon after.
        window.onDestroy = [&] {
            first->beginClose();
            QTimer::singleShot(300, &context, [&] { first.reset(); });
        };
        AppState app(&window, []() -> QCoro::Task<> { co_await systemClock().sleep(Millis(1500)); });
        app.initState();

        std::atomic<bool> claimed = false;
        std::optional<SingleInstance::Claim> claim;
        std::thread successor;
        bool restarted = false;
        auto start = [&](const QString &, const QStringList &, const QString &) {
            successor = std::thread([&] {
                SingleInstance second(path);
                claim = second.claim();
                claimed = true;
            });
            return true;
        };
        QCoro::connect(restartForRecoveredInstall(start), &context, [&] { restarted = true; });
        QTRY_VERIFY_WITH_TIMEOUT(claimed, 40000);
        successor.join();
        QCOMPARE(int(*claim), int(SingleInstance::Claim::First));
        QTRY_VERIFY(restarted);
        QCOMPARE(window.destroyCount, 1);
    }
};

QTEST_MAIN(TestAppClose)
#include "tst_app_close.moc"
