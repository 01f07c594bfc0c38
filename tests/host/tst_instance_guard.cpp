/*
 * Plays a second claim against an instance that already holds the path, one row for each state the
 * first can be in. secondClaim puts the first into its state on the main thread, then
 * claimWhileServing runs the second on a thread of its own while the main thread keeps handling
 * events. A tick callback changes the first midway in the timed rows, and the outcome and elapsed
 * time are compared with the row.
 */
#include "single_instance.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <optional>
#include <thread>

// The Linux guard of two launchers of one path, in one process: the first answers
// on the event loop while the second claims on a thread of its own.
class TestInstanceGuard : public QObject {
    Q_OBJECT

    QTemporaryDir m_run;

    // Claims for `path` on a thread; the event loop runs meanwhile.
    static SingleInstance::Claim claimWhileServing(const QString &path, const std::function<void(qint64)> &tick,
                                                   qint64 *elapsedMs)
    {
        std::atomic<bool> done = false;
        std::optional<SingleInstance::Claim> claim;
        QElapsedTimer timer;
        timer.start();
        // `claim` is written before `done` is set and read only after the join, so the two threads
        // never touch it together.
        std::thread second([&] {
            SingleInstance instance(path);
            claim = instance.claim();
            done = true;
        });
        // Joining straight away would block the event loop on which the first instance answers.
        // The tick comes about every 20 ms, so a change due at 3500 ms happens at the first tick
        // from then on.
        while (!done) {
            QTest::qWait(20);
            tick(timer.elapsed());
        }
        second.join();
        *elapsedMs = timer.elapsed();
        return *claim;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_run.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_run.path()));
    }

    void secondClaim_data()
    {
        QTest::addColumn<QString>("first"); // what the first does
        QTest::addColumn<int>("claim");
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("shown: hand over at once") << "shown" << int(SingleInstance::Claim::HandedOver) << 0;
        QTest::newRow("shown after 3.5 s: waited for") << "late" << int(SingleInstance::Claim::HandedOver) << 3500;
        QTest::newRow("closing, gone after 1 s: take over") << "closing" << int(SingleInstance::Claim::First) << 1000;
        QTest::newRow("silent: beside after 30 tries") << "silent" << int(SingleInstance::Claim::Beside) << 3000;
    }
    void secondClaim()
    {
        QFETCH(QString, first);
        QFETCH(int, claim);
        QFETCH(int, atLeastMs);
        // Each row claims a path named after its tag, apart from the other rows' claims.
        const QString path = m_run.filePath(QTest::currentDataTag());
        auto instance = std::make_unique<SingleInstance>(path);
        QCOMPARE(instance->claim(), SingleInstance::Claim::First);
        QQuickWindow window;
        if (first != QLatin1String("silent"))
            instance->attachWindow(&window);
        if (first == QLatin1String("shown"))
            instance->windowShown();
        if (first == QLatin1String("closing"))
            instance->beginClose();

        qint64 elapsed = 0;
        const auto got = claimWhileServing(
            path,
            [&](qint64 ms) {
            if (first == QLatin1String("late") && ms >= 3500)
                instance->windowShown();
            // Later ticks reset an already empty pointer, which does nothing.
            if (first == QLatin1String("closing") && ms >= 1000)
                instance.reset(); // the closing launcher ends
            },
            &elapsed);
        QCOMPARE(int(got), claim);
        // Only a lower bound, so a slow machine does not fail the row.
        QVERIFY2(elapsed >= atLeastMs, qPrintable(QString::number(elapsed)));
    }
};

QTEST_MAIN(TestInstanceGuard)
#include "tst_instance_guard.moc"
