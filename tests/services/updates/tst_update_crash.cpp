// Crash safety by measurement: a fresh process runs swapIn or replaceBotExe
// and is ended before and after each of its disk changes; a second fresh
// process recovers (and for every distinct state left behind, is ended at each
// of its own changes, then a third recovers). At every point the bot folder
// comes back wholly old or wholly new, with the user's data byte for byte.
#include "support/bot_release_fixture.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace bf::test;

namespace {

// The exit code that shows a child was ended at the requested change; a child that runs to its end
// gives 0.
constexpr int kCrashed = 86;

// One line of a child's record, split at tabs. The target stays empty when the line has no third
// field.
struct Change {
    QString op;
    QString path;
    QString target;
};

// The code stays -1 unless the process exited normally, which keeps it apart from both 0 and
// kCrashed.
struct Run {
    int code = -1;
    QList<Change> changes;
    QString errors;
};

// With crash at -1 the child runs through and writes its record. Otherwise crash is the index of
// the change to end at, and after picks the side of it.
struct Job {
    QString op;
    QString root;
    int crash = -1;
    bool after = false;
};

// The record lies beside the root, not in it, so recording adds nothing to the tree that is read
// back and compared.
QString recordPath(const QString &root) { return root + ".record"; }

// Runs the jobs, a few at a time (each in its own folder), in job order.
QList<Run> runAll(const QList<Job> &jobs)
{
    constexpr int kParallel = 4;
    QList<Run> runs(jobs.size());
    std::vector<std::unique_ptr<QProcess>> processes(jobs.size());
    qsizetype next = 0;
    qsizetype done = 0;
    // Waits for one job and collects its result. Jobs told to crash get no record path, so the
    // file is missing for them and their list of changes stays empty.
    auto finish = [&](qsizetype i) {
        QProcess &process = *processes[i];
        if (!process.waitForFinished(60000))
            process.kill();
        Run &run = runs[i];
        run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.errors = QString::fromUtf8(process.readAllStandardError());
        QFile file(recordPath(jobs[i].root));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty()) {
                    const QList<QByteArray> parts = line.split('\t');
                    run.changes.append({QString::fromUtf8(parts.value(0)), QString::fromUtf8(parts.value(1)),
                                        QString::fromUtf8(parts.value(2))});
                }
        file.remove();
        processes[i].reset();
        ++done;
    };
    while (done < jobs.size()) {
        // Jobs start and are collected in order, so done is also the index of the oldest one still
        // held. With four at a time, jobs 0 to 3 start, job 0 is collected, and only then does job
        // 4 start.
        while (next < jobs.size() && next - done < kParallel) {
            const Job &job = jobs[next];
            processes[next] = std::make_unique<QProcess>();
            processes[next]->start(QStringLiteral(BF_CRASH_CHILD),
                                   {job.op, job.root, QString::number(job.crash), job.after ? "after" : "before",
                                    job.crash < 0 ? recordPath(job.root) : QString()});
            ++next;
        }
        finish(done);
    }
    return runs;
}

Run child(const QString &op, const QString &root, int crash = -1, bool after = false)
{
    return runAll({Job{op, root, crash, after}}).first();
}

// The bytes 0 and 1 close each path and each content. Without them a file "a" holding "bc" and a
// file "ab" holding "c" would feed the hash the same bytes.
QByteArray fingerprint(const FileTree &tree)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        hash.addData(it.key().toUtf8());
        hash.addData(QByteArray(1, '\0'));
        hash.addData(it.value());
        hash.addData(QByteArray(1, '\1'));
    }
    return hash.result();
}

// The setup fills a fresh root with the starting state; oldBot and newBot are the only two bot
// folders accepted after a recovery.
struct Scenario {
    QString op;
    std::function<void(const QString &root)> setup;
    FileTree oldBot;
    FileTree newBot;
};

Scenario swapScenario()
{
    FileTree oldRelease = releaseFiles("1.0.0");
    // Only the old release has this file, so the new bot must not contain it and its presence
    // tells a mixed folder from a new one.
    oldRelease.insert("old.dll", "dropped by the new release");
    const FileTree old = merged(withManifest("1.0.0", oldRelease), userData());
    const FileTree staged = withManifest("1.2.0", releaseFiles("1.2.0"));
    Scenario s;
    s.op = "swap";
    s.oldBot = old;
    s.newBot = merged(staged, userData());
    // The trees are captured by value, because the setup runs many times after this function has
    // returned.
    s.setup = [old, staged](const QString &root) {
        writeTree(root + "/bot", old);
        writeTree(root + "/bot.staging", staged);
        // A backup left by an earlier update whose clean-up did not finish.
        writeTree(root + "/bot.backup", {{"stale.dll", "stale"}, {"lib/", {}}, {"lib/x.dll", "x"}});
    };
    return s;
}

Scenario exeScenario()
{
    Scenario s;
    s.op = "exe";
    s.oldBot = merged({{"bot.exe", "old single executable"}, {"version.txt", "1.0.0"}}, userData());
    // The file new.exe carries just the program, so the new version.txt has to be written by the
    // step itself.
    s.newBot = merged({{"bot.exe", "new single executable, longer"}, {"version.txt", "2.0.0"}}, userData());
    const FileTree old = s.oldBot;
    s.setup = [old](const QString &root) {
        writeTree(root + "/bot", old);
        writeTree(root, {{"new.exe", "new single executable, longer"}});
    };
    return s;
}

} // namespace

class TstUpdateCrash : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Numbers the roots, so that jobs running side by side never share a folder.
    int m_serial = 0;

    QString freshRoot()
    {
        const QString root = m_dir.filePath(QStringLiteral("r%1").arg(++m_serial));
        QDir().mkpath(root);
        return root;
    }
    QString freshRoot(const Scenario &scenario)
    {
        const QString root = freshRoot();
        scenario.setup(root);
        return root;
    }
    QString rootWith(const FileTree &state)
    {
        const QString root = freshRoot();
        writeTree(root, state);
        return root;
    }

    // The bot folder is the old or the new one and nothing half-done is left.
    void checkRecovered(const Scenario &scenario, const QString &root, const QString &where)
    {
        // A failing check returns from this helper alone. The test goes on until it asks
        // currentTestFailed().
        const FileTree bot = readTree(root + "/bot");
        QVERIFY2(bot == scenario.oldBot || bot == scenario.newBot,
                 qPrintable(where + ": mixed bot folder: " + QStringList(bot.keys()).join(", ")));
        QVERIFY2(!QFileInfo::exists(root + "/bot.staging"), qPrintable(where + ": bot.staging left"));
    }

    // Recovery in a fresh process from each state a crash left; recovery
    // depends on nothing but that state, so each distinct one is tried once.
    // Gives each recovery's changes.
    QList<QList<Change>> recoverFrom(const Scenario &scenario, const QList<std::pair<FileTree, QString>> &states)
    {
        QList<Job> jobs;
        for (const auto &[state, where] : states)
            jobs.append(Job{"recover", rootWith(state)});
        const QList<Run> runs = runAll(jobs);
        QList<QList<Change>> changes;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QString &where = states[i].second;
            // The checks return on failure, which a function with a result cannot do, so they sit
            // in a lambda called at once. After a failure the loop still cleans up and goes on to
            // the next state.
            [&] {
                QVERIFY2(runs[i].code == 0, qPrintable(where + ": " + runs[i].errors));
                checkRecovered(scenario, jobs[i].root, where);
                }();
            QDir(jobs[i].root).removeRecursively();
            // Added for a failed recovery as well, so that the list keeps the same indexes as the
            // states.
            changes.append(runs[i].changes);
        }
        return changes;
    }

    // Crashes each job and keeps the states not seen before.
    QList<std::pair<FileTree, QString>> crashStates(const QList<Job> &jobs, const QStringList &wheres,
                                                    QSet<QByteArray> &seen)
    {
        QList<std::pair<FileTree, QString>> fresh;
        const QList<Run> runs = runAll(jobs);
        for (qsizetype i = 0; i < runs.size(); ++i) {
            // A code of 0 would mean the child finished without reaching the change it was to end
            // at, and its tree would not be a crash state.
            [&] { QVERIFY2(runs[i].code == kCrashed, qPrintable(wheres[i] + ": " + runs[i].errors)); }();
            FileTree state = readTree(jobs[i].root);
            QDir(jobs[i].root).removeRecursively();
            const QByteArray print = fingerprint(state);
            // The caller hands the same set to both rounds, so a state already recovered after the
            // first crash is not tried again after the second.
            if (seen.contains(print))
                continue;
            seen.insert(print);
            fresh.append({std::move(state), wheres[i]});
        }
        return fresh;
    }

private Q_SLOTS:
    void crashAtEveryStep_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("swapIn") << 0;
        QTest::newRow("replaceBotExe") << 1;
    }
    void crashAtEveryStep()
    {
        QFETCH(int, which);
        const Scenario scenario = which == 0 ? swapScenario() : exeScenario();

        // An undisturbed run comes first: it proves the step itself works, and its record gives
        // the number of points to crash at.
        const QString clean = freshRoot(scenario);
        const Run full = child(scenario.op, clean);
        QVERIFY2(full.code == 0, qPrintable(full.errors));
        QCOMPARE(readTree(clean + "/bot"), scenario.newBot);
        const int steps = int(full.changes.size());
        // With an empty or very short record the loops below would test next to nothing and still
        // pass.
        QVERIFY(steps > 5);

        // Before and after every change of the step.
        QList<Job> jobs;
        QStringList wheres;
        for (int i = 0; i < steps; ++i)
            for (const bool after : {false, true}) {
                // Each change gives two jobs, so 10 changes make 20 roots. Ending after change 2
                // and before change 3 can leave the same tree, and the fingerprints fold such
                // pairs into one.
                jobs.append(Job{scenario.op, freshRoot(scenario), i, after});
                wheres.append(QStringLiteral("%1 crash %2 %3 %4 %5")
                                  .arg(scenario.op)
                                  .arg(i)
                                  .arg(after ? "after" : "before")
                                  .arg(full.changes[i].op, full.changes[i].path));
            }
        QSet<QByteArray> seen;
        const auto firstStates = crashStates(jobs, wheres, seen);
        // The helpers cannot stop this test themselves, so each stage is followed by this question
        // before its results are used.
        QVERIFY(!QTest::currentTestFailed());
        const QList<QList<Change>> recoveries = recoverFrom(scenario, firstStates);
        QVERIFY(!QTest::currentTestFailed());

        // A second crash after each change of each of those recoveries, then a
        // third process recovers.
        jobs.clear();
        wheres.clear();
        for (qsizetype s = 0; s < firstStates.size(); ++s)
            for (qsizetype j = 0; j < recoveries[s].size(); ++j) {
                // The index j comes from an earlier recovery of the same state, so it fits only
                // while recovery makes the same changes each time. Crashing after a change is
                // enough here, since the state before the first one has been recovered already.
                jobs.append(Job{"recover", rootWith(firstStates[s].first), int(j), true});
                wheres.append(
                    firstStates[s].second
                    + QStringLiteral(", recovery crash after %1 %2").arg(recoveries[s][j].op, recoveries[s][j].path));
            }
        // Taken here for the summary: it counts the crashes tried, while seen counts the distinct
        // states over both rounds.
        const int secondCrashes = int(jobs.size());
        const auto secondStates = crashStates(jobs, wheres, seen);
        QVERIFY(!QTest::currentTestFailed());
        recoverFrom(scenario, secondStates);
        QVERIFY(!QTest::currentTestFailed());
        qInfo("%s: %d changes, %d second crashes, %d distinct states recovered", qPrintable(scenario.op), steps,
              secondCrashes, int(seen.size()));
    }

    void extractedFilesReachTheDiskBeforeTheFirstRename()
    {
        const Scenario scenario = swapScenario();
        const QString root = freshRoot(scenario);
        const Run run = child("swap", root);
        QCOMPARE(run.code, 0);
        qsizetype firstRename = -1;
        for (qsizetype i = 0; i < run.changes.size() && firstRename < 0; ++i)
            if (run.changes[i].op == "renameNoReplace")
                firstRename = i;
        // A rename has to exist, and something has to come before it; -1 and 0 both fail.
        QVERIFY(firstRename > 0);
        QSet<QString> synced;
        // Syncs after the first rename do not count, because by then the folder could already be
        // in place with its contents not yet on the disk.
        for (qsizetype i = 0; i < firstRename; ++i)
            if (run.changes[i].op == "syncFile" || run.changes[i].op == "syncFolder")
                synced.insert(run.changes[i].path);
        const FileTree staged = withManifest("1.2.0", releaseFiles("1.2.0"));
        for (auto it = staged.cbegin(); it != staged.cend(); ++it) {
            QString path = root + "/bot.staging/" + it.key();
            // Folders in a tree end with a slash, while the recorded paths do not.
            if (path.endsWith('/'))
                path.chop(1);
            QVERIFY2(synced.contains(path), qPrintable(path + " not synced before the first rename"));
        }
        // Syncing a file does not make its name in the folder durable, so the staging folder and
        // the root that holds it must be synced too.
        QVERIFY(synced.contains(root + "/bot.staging"));
        QVERIFY(synced.contains(root));
        // The marker is on the disk before the first carried entry moves.
        qsizetype marker = -1;
        qsizetype firstCarried = -1;
        for (qsizetype i = 0; i < run.changes.size(); ++i) {
            if (run.changes[i].op == "replaceFile" && run.changes[i].target.endsWith("/.update-carried.json"))
                marker = i;
            // The slash at the end of the prefix leaves out a rename of the backup folder itself;
            // only entries taken out of it count as carried.
            if (firstCarried < 0 && run.changes[i].op == "renameNoReplace"
                && run.changes[i].path.startsWith(root + "/bot.backup/"))
                firstCarried = i;
        }
        // The loop keeps the last marker and the first carried entry, so the order holds for every
        // one of them. A marker above 0 also makes the index on the next line valid.
        QVERIFY(marker > 0 && firstCarried > marker);
        QCOMPARE(run.changes[marker - 1].op, "writeNew");
    }
};

QTEST_GUILESS_MAIN(TstUpdateCrash)
#include "tst_update_crash.moc"
