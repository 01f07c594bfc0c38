// The bot folder updater on real folders: the manifest checks in order, which
// entries are carried, the swap with user data kept byte for byte, undo after
// failed renames, recovery, discarding, keeping user data aside, and the
// single-executable replacement.
#include "services/updates/bot_folder_updater.h"
#include "services/updates/bot_release_manifest.h"
#include "services/updates/bot_update_exception.h"
#include "services/updates/zip_reader.h"

#include "core/time/manual_clock.h"
#include "platform/path_text.h"

#include "support/bot_release_fixture.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/recording_file_ops.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using platform::pathText;
using platform::toPath;

namespace {

// The installed version and the one being staged. Rows that need a wrong version use 1.1.0, which
// differs from both, so a message cannot match by naming the wrong side.
const QString kOld = QStringLiteral("1.0.0");
const QString kNew = QStringLiteral("1.2.0");

// Turns the QString paths of the tests into the filesystem paths that the updater takes.
fs::path P(const QString &text) { return toPath(text); }

// The message of the BotUpdateException a task throws; empty when it completes.
QString failureOf(QCoro::Task<> task)
{
    // A failure of another type comes back with the "other: " prefix, so it equals neither an
    // expected message nor the empty string that means success.
    try {
        test::await(std::move(task));
        return {};
    } catch (const BotUpdateException &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("other: ") + QString::fromUtf8(e.what());
    }
}

// Runs a task on a manual clock, moving it on in steps until the task ends.
template <typename T>
T awaitAdvancing(QCoro::Task<T> task, ManualClock &clock, Millis step = 100ms)
{
    // Queued events run before the clock moves on. The callback answers false at its 1000th call,
    // which is 100 s of manual time at the default step, as the bound on a task that does not end.
    int steps = 0;
    return test::awaitPumping(std::move(task), [&] {
        QCoreApplication::processEvents();
        clock.advance(step);
        return ++steps < 1000;
    });
}

// Gives a task without a result an int to return, because awaitAdvancing hands back a T. An
// exception of the inner task passes through the co_await unchanged.
QCoro::Task<int> asInt(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return 0;
}

// Three sibling folders in one temporary directory. The updater is told the bot folder alone and
// derives the other two, so the ".staging" and ".backup" suffixes here must stay the ones it uses.
struct Folders {
    QTemporaryDir dir;
    QString bot() const { return dir.filePath("bot"); }
    QString staging() const { return dir.filePath("bot.staging"); }
    QString backup() const { return dir.filePath("bot.backup"); }
    bool exists(const QString &path) const { return QFileInfo::exists(path); }

    // The installed old release with the user's data.
    FileTree installOld()
    {
        // This first manifest does not know old.dll, which is added below, so manifest.json has to
        // be built a second time.
        FileTree old = withManifest(kOld, releaseFiles(kOld));
        old.insert("old.dll", "dropped by the new release");
        // The manifest is computed over the tree without manifest.json, since it cannot hold its
        // own digest. old.dll thereby counts as part of the old release and not as something the
        // user added.
        old.insert("manifest.json", dumpJson(releaseManifest(kOld, without(old, {"manifest.json"}))));
        // User data is merged in after the manifest is final, so no manifest entry covers it. The
        // returned tree is what the undo and recovery tests expect to find again.
        const FileTree all = merged(old, userData());
        writeTree(bot(), all);
        return all;
    }
    // Fills staging directly, without an archive or prepare(), for tests that start at a later
    // stage.
    void stageNew() { writeTree(staging(), withManifest(kNew, releaseFiles(kNew))); }
    QString archive(const FileTree &tree)
    {
        // The name is fixed, so a second call in the same test replaces the first archive. The
        // file is closed when f goes out of scope, before the caller can use the path.
        const QString path = dir.filePath("release.zip");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(zipOf(tree));
        return path;
    }
};

} // namespace

// Each slot works in a temporary directory of its own, so the tests share no state and can run in
// any order or singly.
class TstBotFolderUpdater : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verification_data();
    void verification();
    void verificationRefusesALink();
    void carried_data();
    void carried();
    void swapKeepsUserDataByteForByte();
    void failedFinalRenameRestoresTheOldBot();
    void renameRetriesOnTheClock_data();
    void renameRetriesOnTheClock();
    void recoveryAfterAnInterruptedSwap();
    void recoveryWithNothingToRestore();
    void discardRefusesWithoutTheBotFolder();
    void discardKeepsUserDataAside();
    void prepareRefusesUserDataInTheArchive();
    void prepareRefusesWhatCannotFit();
    void replaceBotExe();
    void replaceBotExeFailureKeepsTheOld();
};

// Each row breaks one valid release in one place and names the message expected. Where a row
// breaks more than one rule, the message also fixes which check comes first.
void TstBotFolderUpdater::verification_data()
{
    QTest::addColumn<FileTree>("folder");
    QTest::addColumn<QString>("message");

    const FileTree files = releaseFiles(kNew);
    const FileTree good = withManifest(kNew, files);
    // An empty tree stands for the plain release files, so most rows change the manifest and leave
    // the files as they are. An existing manifest.json in the tree is overwritten.
    auto withJson = [&](const Json &manifest, FileTree tree = FileTree()) {
        if (tree.isEmpty())
            tree = files;
        tree.insert("manifest.json", dumpJson(manifest));
        return tree;
    };
    const Json manifest = releaseManifest(kNew, files);
    // Edits a copy of the manifest, so one row cannot affect the next.
    auto changed = [&](auto edit) {
        Json m = manifest;
        edit(m);
        return withJson(m);
    };

    {
        FileTree upper = good;
        Json m = manifest;
        // Rewrites each digest in capitals from the file's own bytes. The row expects no failure,
        // so the comparison of digests must ignore case.
        for (auto &f : m["files"])
            f["sha256"] =
                sha256Hex(files.value(QString::fromStdString(f["path"].get<std::string>()))).toUpper().toStdString();
        QTest::newRow("valid, digests in capitals") << withJson(m) << QString();
    }
    // The bare release files hold no manifest.json; withManifest() is what adds it.
    QTest::newRow("no manifest") << files << "в архиве нет manifest.json";
    {
        FileTree broken = files;
        broken.insert("manifest.json", "{\"format\": 1,");
        QTest::newRow("not JSON") << broken << "manifest.json не JSON: ";
    }
    // Valid JSON that is not an object gets the same message as an unknown format, not the one for
    // broken JSON.
    QTest::newRow("an array") << withJson(Json::array()) << "manifest.json: неизвестный формат";
    QTest::newRow("format 2") << changed([](Json &m) { m["format"] = 2; }) << "manifest.json: неизвестный формат";
    // The number has to be a JSON number: "1" as text is not taken for format 1.
    QTest::newRow("format as text") << changed([](Json &m) { m["format"] = "1"; })
                                    << "manifest.json: неизвестный формат";
    QTest::newRow("another product") << changed([](Json &m) { m["product"] = "launcher"; })
                                     << "manifest.json: неизвестный формат";
    QTest::newRow("files not a list") << changed([](Json &m) { m["files"] = Json::object(); })
                                      << "manifest.json: неизвестный формат";
    QTest::newRow("other version") << changed([](Json &m) { m["version"] = "1.1.0"; })
                                   << "версия в архиве 1.1.0, ожидалась 1.2.0";
    // A size given as text makes the entry incomplete instead of being converted.
    QTest::newRow("incomplete entry") << changed([](Json &m) { m["files"][0]["size"] = "3"; })
                                      << "manifest.json: неполная запись ";
    QTest::newRow("unsafe path") << changed([](Json &m) { m["files"][0]["path"] = "../bot.exe"; })
                                 << "недопустимый путь в архиве: \"../bot.exe\"";
    // Windows reserves the name AUX even with an extension, so lib/aux.dll could not be created
    // there as an ordinary file. The row holds on other systems too.
    QTest::newRow("device name") << changed([](Json &m) { m["files"][0]["path"] = "lib/aux.dll"; })
                                 << "недопустимый путь в архиве: \"lib/aux.dll\"";
    // The capital L shows that user data names are matched without regard to case. The listed file
    // does not exist and its digest is no real one, so this check has to come before those of
    // presence and content.
    QTest::newRow("user data listed") << changed([](Json &m) {
        m["files"].push_back(Json{{"path", "Logs/a.txt"}, {"size", 1}, {"sha256", "00"}});
    }) << "в архиве данные пользователя: Logs/a.txt";
    QTest::newRow("listed twice") << changed([](Json &m) { m["files"].push_back(m["files"][0]); })
                                  << "manifest.json: \"bot.exe\" повторяется";
    {
        // The file on disk is still called bot.exe and just its entry is respelled. The exact name
        // is required in the manifest, and that is reported before the listed Bot.exe is found to
        // be absent.
        Json m = manifest;
        for (auto &f : m["files"])
            if (f["path"] == "bot.exe")
                f["path"] = "Bot.exe";
        QTest::newRow("Bot.exe listed, not bot.exe") << withJson(m) << "в архиве нет bot.exe";
        // Two spellings are two entries: Bot.exe passes the check for repeated paths and is then
        // reported as listed but not on disk.
        Json both = manifest;
        both["files"].push_back(Json{{"path", "Bot.exe"}, {"size", 1}, {"sha256", "00"}});
        QTest::newRow("Bot.exe listed beside bot.exe") << withJson(both) << "нет файлов из манифеста: Bot.exe";
    }
    {
        // A key ending in a slash is a folder. Even an empty one has to follow from the manifest,
        // although the manifest lists files and not folders.
        FileTree tree = good;
        tree.insert("extra/", {});
        QTest::newRow("unlisted empty folder") << tree << "каталог вне манифеста: extra/";
        // An empty logs folder is unlisted as well, but the message about user data wins over the
        // one about unlisted folders.
        FileTree logs = good;
        logs.insert("logs/", {});
        QTest::newRow("user data folder") << logs << "в архиве данные пользователя: logs/";
    }
    {
        // Of the seven names the message gives the first five in sorted order, which keeps it
        // short for an archive full of foreign files.
        FileTree tree = good;
        for (int i = 1; i <= 7; ++i)
            tree.insert(QStringLiteral("u%1.txt").arg(i), "x");
        QTest::newRow("seven unlisted files") << tree << "файлы вне манифеста: u1.txt, u2.txt, u3.txt, u4.txt, u5.txt";
    }
    {
        // One added byte changes the length, so the size check answers before any digest is
        // compared.
        FileTree tree = good;
        tree["lib/core.dll"] += "!";
        QTest::newRow("size differs") << tree << "размер lib/core.dll не совпал с манифестом";
        // Replacing the first byte keeps the length, so the size check passes and the digest has
        // to catch the change.
        FileTree same = good;
        same["lib/core.dll"][0] = 'C';
        QTest::newRow("digest differs") << same << "sha256 lib/core.dll не совпал с манифестом";
    }
    {
        // The manifest is built over the changed version.txt, so size and digest agree and the
        // text itself is what fails. It is trimmed first: " 1.1.0 \n" is reported as 1.1.0.
        FileTree tree = files;
        tree["version.txt"] = " 1.1.0 \n";
        QTest::newRow("version.txt differs")
            << withManifest(kNew, tree) << "version.txt в архиве = 1.1.0, ожидалась 1.2.0";
    }
}

void TstBotFolderUpdater::verification()
{
    // Each row is checked against kNew as the expected version, whatever its manifest says.
    QFETCH(FileTree, folder);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeTree(dir.filePath("r"), folder);
    const QString got = failureOf(verifyBotFolder(P(dir.filePath("r")), kNew));
    // A message ending in a blank is followed by a text of the parser or the entry.
    if (message.endsWith(QLatin1Char(' ')))
        QVERIFY2(got.startsWith(message), qPrintable(got));
    else
        QCOMPARE(got, message);
}

void TstBotFolderUpdater::verificationRefusesALink()
{
    QTemporaryDir dir;
    writeTree(dir.filePath("r"), withManifest(kNew, releaseFiles(kNew)));
    // The link points at a listed, valid file of the same folder and is still refused: the kind of
    // the entry counts, not what it leads to.
    QVERIFY(QFile::link(dir.filePath("r/bot.exe"), dir.filePath("r/lib/link")));
    QCOMPARE(failureOf(verifyBotFolder(P(dir.filePath("r")), kNew)), "в архиве не файл: lib/link");
}

void TstBotFolderUpdater::carried_data()
{
    QTest::addColumn<FileTree>("old");
    QTest::addColumn<QStringList>("carried");

    // old.dll is in the old manifest but not in the new release. It must not be carried, or files
    // dropped by a release would pile up from update to update.
    const FileTree oldRelease = withManifest(
        kOld,
        FileTree{{"bot.exe", "old"}, {"version.txt", "1.0.0"}, {"old.dll", "gone"}, {"lib/", {}}, {"lib/x.dll", "x"}});
    // Four additions, three of them expected: .update-carried.json is the updater's own list and
    // stays behind. Folders are named once, without a trailing slash, and move as a whole.
    FileTree user = oldRelease;
    user.insert("config.json", "{}");
    user.insert("logs/", {});
    user.insert("shots/", {});
    user.insert(".update-carried.json", "[]");
    QTest::newRow("user data and added entries") << user << QStringList{"config.json", "logs", "shots"};

    // Without a readable manifest nothing tells that old.dll came with the old release, so it is
    // treated as the user's and kept. Keeping one file too many is the harmless side of that
    // doubt.
    FileTree unreadable = user;
    unreadable["manifest.json"] = "not json";
    QTest::newRow("old manifest unreadable") << unreadable << QStringList{"config.json", "logs", "old.dll", "shots"};

    // BOT.EXE.txt and LIB2 merely begin like bot.exe and lib. Whole names are compared, and the
    // list gives them in the spelling found on disk.
    FileTree cases = oldRelease;
    cases.insert("BOT.EXE.txt", "mine");
    cases.insert("LIB2/", {});
    cases.insert("Travel_State.json", "{}");
    QTest::newRow("own case kept, sorted by code") << cases << QStringList{"BOT.EXE.txt", "LIB2", "Travel_State.json"};

    // Names differ by case on this file system: the user's Lib is not the
    // release's lib, nor the user's Old.dll the old release's old.dll.
    FileTree byCase = oldRelease;
    byCase.insert("Lib/", {});
    byCase.insert("Lib/notes.txt", "mine");
    byCase.insert("Old.dll", "mine too");
    QTest::newRow("another case is another entry") << byCase << QStringList{"Lib", "Old.dll"};
}

void TstBotFolderUpdater::carried()
{
    QFETCH(FileTree, old);
    QFETCH(QStringList, carried);
    Folders f;
    writeTree(f.bot(), old);
    // The new release has to be staged before the question is asked. In the row with the
    // unreadable manifest, bot.exe, version.txt and lib are left out because the new release
    // brings them.
    f.stageNew();
    BotFolderUpdater updater(P(f.bot()));
    QCOMPARE(test::await(updater.carriedEntries(P(f.bot()))), carried);
}

void TstBotFolderUpdater::swapKeepsUserDataByteForByte()
{
    Folders f;
    f.installOld();
    RecordingFileOps ops;
    BotFolderUpdater updater(P(f.bot()), ops);
    // prepare() unpacks and checks the archive in staging, and swapIn() then exchanges the
    // folders. The second relies on what the first left on disk.
    test::await(updater.prepare(P(f.archive(withManifest(kNew, releaseFiles(kNew)))), kNew));
    test::await(updater.swapIn());

    // The expected tree has no old.dll, so equality proves both that user data came along and that
    // the dropped file did not.
    const FileTree expected = merged(withManifest(kNew, releaseFiles(kNew)), userData());
    QCOMPARE(readTree(f.bot()), expected);
    QVERIFY(!f.exists(f.staging()));
    QVERIFY(!f.exists(f.backup()));
    // The new release is exactly its manifest once the user's entries are left out.
    writeTree(f.dir.filePath("check"), without(readTree(f.bot()), userData().keys()));
    QCOMPARE(failureOf(verifyBotFolder(P(f.dir.filePath("check")), kNew)), QString());
}

void TstBotFolderUpdater::failedFinalRenameRestoresTheOldBot()
{
    Folders f;
    const FileTree old = f.installOld();
    f.stageNew();
    RecordingFileOps ops;
    int failures = 0;
    const fs::path staging = P(f.staging());
    // Just the rename that starts from staging fails, which is the step that puts the new release
    // in place. By then the old folder has been moved aside and user entries carried, so the undo
    // has real work to do.
    ops.setPlan([&](const FileOpRecord &op, int) {
        if (op.op == "renameNoReplace" && op.path == staging) {
            ++failures;
            return FaultAction::fail;
        }
        return FaultAction::none;
    });
    // The 10 is the number of attempts, as the count below confirms. With 1 ms the retries can run
    // on the real clock without slowing the test.
    BotFolderUpdater updater(P(f.bot()), ops, systemClock(), {10, 1ms});
    const QString message = failureOf(updater.swapIn());
    QCOMPARE(failures, 10);
    // The outer message wraps the inner one with its type and both paths. It is compared as a
    // prefix because the text of the failed operation follows the last colon.
    QVERIFY2(message.startsWith(QStringLiteral("подмена отменена, старая версия на месте: BotUpdateException: "
                                               "не удалось переименовать ")
                                + f.staging() + QStringLiteral(" → ") + f.bot() + QStringLiteral(": ")),
             qPrintable(message));
    // Equality with the whole old tree includes the user data, so the entries carried into staging
    // have been moved back as well.
    QCOMPARE(readTree(f.bot()), old);
    QVERIFY(!f.exists(f.backup()));
    // The staged release is still there, without the carried entries.
    QCOMPARE(without(readTree(f.staging()), {".update-carried.json"}), withManifest(kNew, releaseFiles(kNew)));
}

// The attempt counts below fit equal pauses of 500 ms. Attempts then fall at 0, 500 and so on: the
// seventh at 3000 succeeds when the lock ends at 3000, while the tenth at 4500 is still inside a
// lock of 4600.
void TstBotFolderUpdater::renameRetriesOnTheClock_data()
{
    QTest::addColumn<int>("lockedMs");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("locked for 3 s") << 3000 << true;
    QTest::newRow("locked for all nine pauses") << 4600 << false;
}

void TstBotFolderUpdater::renameRetriesOnTheClock()
{
    QFETCH(int, lockedMs);
    QFETCH(bool, succeeds);
    Folders f;
    writeTree(f.bot(), {{"a.txt", "a"}});
    ManualClock clock;
    RecordingFileOps ops;
    int attempts = 0;
    // Whether a rename fails depends on the manual clock and not on the number of tries, so the
    // count of attempts measures the pauses. Other operations are left alone and not counted.
    ops.setPlan([&](const FileOpRecord &op, int) {
        if (op.op != "renameNoReplace")
            return FaultAction::none;
        ++attempts;
        return clock.monotonicMs() < lockedMs ? FaultAction::fail : FaultAction::none;
    });
    // No options are passed: the default number of attempts and the default pauses are what this
    // test pins down.
    BotFolderUpdater updater(P(f.bot()), ops, clock);
    const fs::path from = P(f.bot() + "/a.txt");
    const fs::path to = P(f.bot() + "/b.txt");
    try {
        // The clock moves in steps of 100 ms. Much larger steps could jump past the end of the
        // lock and change the number of attempts.
        awaitAdvancing(asInt(updater._rename(from, to)), clock);
        // Reaching this line means that the rename worked, so the row that must fail is caught
        // here; the handler below does the same for the other row.
        QVERIFY(succeeds);
        QCOMPARE(attempts, 7);
        QVERIFY(f.exists(f.bot() + "/b.txt"));
    } catch (const BotUpdateException &e) {
        QVERIFY(!succeeds);
        QCOMPARE(attempts, 10);
        QVERIFY(e.message().startsWith(QStringLiteral("не удалось переименовать ") + pathText(from)
                                       + QStringLiteral(" → ") + pathText(to) + ": "));
    }
}

void TstBotFolderUpdater::recoveryAfterAnInterruptedSwap()
{
    Folders f;
    const FileTree old = f.installOld();
    f.stageNew();
    // As a crash leaves it: the old folder moved aside, two entries carried.
    QVERIFY(QDir().rename(f.bot(), f.backup()));
    // Written over the staged release, which stays. The list names shots too, although it has not
    // been moved yet: recovery has to accept a listed entry that is not in staging.
    writeTree(f.staging(), {{".update-carried.json", R"(["config.json","logs","shots"])"}});
    QVERIFY(QDir().rename(f.backup() + "/config.json", f.staging() + "/config.json"));
    QVERIFY(QDir().rename(f.backup() + "/logs", f.staging() + "/logs"));

    // A new updater knows nothing of the swap, as after a restart, so it must work out the state
    // from the three folders and the list.
    BotFolderUpdater updater(P(f.bot()));
    QVERIFY(test::await(updater.recoverInterrupted()));
    // The two moved entries are back among the rest, and neither the list nor any file of the new
    // release has slipped in.
    QCOMPARE(readTree(f.bot()), old);
    QVERIFY(!f.exists(f.staging()));
    QVERIFY(!f.exists(f.backup()));
}

void TstBotFolderUpdater::recoveryWithNothingToRestore()
{
    Folders f;
    f.stageNew();
    BotFolderUpdater updater(P(f.bot()));
    // With neither a bot folder nor a backup there is nothing to put back. The answer is false and
    // staging stays as it was, since it may be all that is left.
    QVERIFY(!test::await(updater.recoverInterrupted()));
    QCOMPARE(readTree(f.staging()), withManifest(kNew, releaseFiles(kNew)));

    writeTree(f.bot(), {{"bot.exe", "x"}});
    // Once a bot folder exists, staging is a leftover and is removed. That counts as work done,
    // hence true; the next call finds nothing and answers false.
    QVERIFY(test::await(updater.recoverInterrupted()));
    QVERIFY(!f.exists(f.staging()));
    QVERIFY(!test::await(updater.recoverInterrupted()));
}

void TstBotFolderUpdater::discardRefusesWithoutTheBotFolder()
{
    Folders f;
    f.stageNew();
    // After a broken swap staging can hold the sole copy of the user's data. That is the state set
    // up here, and why discarding is refused while the bot folder is absent.
    writeTree(f.staging(), userData());
    BotFolderUpdater updater(P(f.bot()));
    QCOMPARE(failureOf(updater.discardStaging()), "нет папки бота, bot.staging не удаляю (нужно восстановление)");
    QCOMPARE(readTree(f.staging()), merged(withManifest(kNew, releaseFiles(kNew)), userData()));
}

void TstBotFolderUpdater::discardKeepsUserDataAside()
{
    Folders f;
    writeTree(f.bot(), {{"bot.exe", "x"}, {"config.json", "the live one"}});
    f.stageNew();
    // The list marks a swap that had begun. It leaves out logs, yet logs is expected back too:
    // known user data names are rescued from staging even when unlisted.
    writeTree(f.staging(),
              {{".update-carried.json", R"(["config.json","shots"])"},
               {"config.json", "carried one"},
               {"shots/", {}},
               {"shots/a.png", "png"},
               {"logs/", {}},
               {"logs/x.log", "log"}});
    LogCapture log;
    BotFolderUpdater updater(P(f.bot()));
    test::await(updater.discardStaging());
    QVERIFY(!f.exists(f.staging()));
    // Missing names move back; a user-data name the bot folder has again is
    // kept under another name, never deleted.
    const FileTree expected{{"bot.exe", "x"},     {"config.json", "the live one"}, {"config.json.kept", "carried one"},
                            {"shots/", {}},       {"shots/a.png", "png"},          {"logs/", {}},
                            {"logs/x.log", "log"}};
    QCOMPARE(readTree(f.bot()), expected);
    // One line for the one clash, config.json; entries that simply move back are not reported this
    // way.
    QCOMPARE(log.countContaining("quenvale.update", "[update] данные пользователя сохранены как "), 1);
}

void TstBotFolderUpdater::prepareRefusesUserDataInTheArchive()
{
    Folders f;
    f.installOld();
    FileTree release = withManifest(kNew, releaseFiles(kNew));
    // Added after the manifest was built, so config.json is refused as an unlisted file before it
    // could replace the user's own settings.
    release.insert("config.json", "{\"evil\":1}");
    BotFolderUpdater updater(P(f.bot()));
    QCOMPARE(failureOf(updater.prepare(P(f.archive(release)), kNew)), "файлы вне манифеста: config.json");
    // Without a begun swap nothing in staging counts as carried.
    test::await(updater.discardStaging());
    // Without .update-carried.json in staging, a config.json there belongs to the archive. It
    // neither replaces the user's file nor is kept beside it.
    QCOMPARE(readTree(f.bot())["config.json"], userData()["config.json"]);
    QVERIFY(!f.exists(f.bot() + "/config.json.kept"));
}

void TstBotFolderUpdater::prepareRefusesWhatCannotFit()
{
    Folders f;
    f.installOld();
    const FileTree release = withManifest(kNew, releaseFiles(kNew));
    // Sums the unpacked sizes. Keys ending in a slash are folders and add nothing.
    qint64 total = 0;
    for (auto it = release.cbegin(); it != release.cend(); ++it)
        if (!it.key().endsWith('/'))
            total += it.value().size();
    const QString archive = f.archive(release);
    QCOMPARE(zipDeclaredSize(P(archive)), total);

    fs::path asked;
    // Captured by reference, so the same updater sees the new value when the test raises it below.
    qint64 free = total - 1;
    BotFolderUpdaterOptions options;
    options.freeSpace = [&](const fs::path &folder) {
        asked = folder;
        return free;
    };
    BotFolderUpdater updater(P(f.bot()), platform::systemFileOps(), systemClock(), options);
    QCOMPARE(failureOf(updater.prepare(P(archive), kNew)),
             QStringLiteral("не хватает места для распаковки: архив занимает %1 байт, свободно %2")
                 .arg(total)
                 .arg(total - 1));
    // The free space is asked for the parent folder: staging will lie there but does not exist
    // yet.
    QCOMPARE(asked, P(f.dir.path()));
    // The refusal comes before anything is unpacked, so no half-filled staging has to be cleared.
    QVERIFY(!f.exists(f.staging()));

    // Exactly the declared size is enough: total - 1 is refused and total passes. The earlier
    // refusal does not hinder the second call.
    free = total;
    QCOMPARE(failureOf(updater.prepare(P(archive), kNew)), QString());
    QCOMPARE(readTree(f.staging()), release);
}

void TstBotFolderUpdater::replaceBotExe()
{
    Folders f;
    // A bot installed as a single executable has no manifest.json, and the replacement has to work
    // without one.
    writeTree(f.bot(), merged({{"bot.exe", "old exe"}, {"version.txt", "1.0.0"}}, userData()));
    writeTree(f.dir.filePath("dl"), {{"new.exe", "new exe"}});
    BotFolderUpdater updater(P(f.bot()));
    test::await(updater.replaceBotExe(P(f.dir.filePath("dl/new.exe")), kNew));
    // Two files change, bot.exe and version.txt. The latter holds the bare version without a line
    // end, and the user data is untouched.
    QCOMPARE(readTree(f.bot()), merged({{"bot.exe", "new exe"}, {"version.txt", "1.2.0"}}, userData()));
}

void TstBotFolderUpdater::replaceBotExeFailureKeepsTheOld()
{
    Folders f;
    const FileTree old = merged({{"bot.exe", "old exe"}, {"version.txt", "1.0.0"}}, userData());
    writeTree(f.bot(), old);
    writeTree(f.dir.filePath("dl"), {{"new.exe", "new exe"}});
    RecordingFileOps ops;
    // Fails the replacement of the executable itself and lets the other operations through.
    ops.setPlan(
        [](const FileOpRecord &op, int) { return op.op == "replaceFile" ? FaultAction::fail : FaultAction::none; });
    BotFolderUpdater updater(P(f.bot()), ops, systemClock(), {10, 1ms});
    const QString message = failureOf(updater.replaceBotExe(P(f.dir.filePath("dl/new.exe")), kNew));
    QVERIFY2(message.startsWith("bot.exe не подменён, старый на месте: replaceFile (injected)"), qPrintable(message));
    // version.txt must still say 1.0.0. A new version beside the old executable would make the
    // update look installed.
    QCOMPARE(readTree(f.bot()), old);
}

// Runs the tests with a QCoreApplication and no display. The .moc include below is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstBotFolderUpdater)
#include "tst_bot_folder_updater.moc"
