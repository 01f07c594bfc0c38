/*
 * Exercises StorageService and the PreferencesStore under it on a real JSON file in a temporary
 * folder, with a fake secure store holding the channel token. A test usually writes through one
 * service, or puts raw bytes in the file, then reads through a second service from reopen() to see
 * what reached the disk. The folder and the fake store are shared by the whole class, and init()
 * resets the file and the fake before each test. The file tests cover damaged, oversize and
 * unopenable files, where the user's bytes must survive. The token tests cover threads, caching,
 * failures and teardown.
 */
#include "core/async/detached.h"
#include "core/service_locator.h"
#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "support/coro_test.h"
#include "support/fake_host.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <mutex>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace bf;
using bf::test::await;

namespace {

Q_LOGGING_CATEGORY(lcTest, "quenvale.test")

// Notes, in its frame, how far it got and that the frame went.
struct Trail {
    // Set after the second store call, so it stays false if the coroutine is dropped while it
    // waits.
    bool reachedEnd = false;
    // Set by FrameWatch on either way out, a finished body or a destroyed frame. Together the two
    // flags tell finished work from abandoned work and from a leaked frame.
    bool frameFreed = false;
};
// The Trail must outlive the coroutine, because this destructor writes through the pointer.
struct FrameWatch {
    Trail *trail;
    ~FrameWatch() { trail->frameFreed = true; }
};

// Work nobody awaits that gives a second store call once the first ends.
QCoro::Task<> clearTwice(StorageService *storage, Trail *trail)
{
    FrameWatch watch{trail};
    co_await storage->clearBotWsToken();
    co_await storage->setBotWsToken(QStringLiteral("again"));
    trail->reachedEnd = true;
}

// While it lives, the calling thread checks file modes even when it runs as
// root (the override capabilities leave its effective set).
class FileModesApply {
public:
    FileModesApply()
    {
        // When the capabilities can't be read nothing is changed, and m_narrowed stays false so
        // that the destructor leaves them alone too.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct narrowed[2] = {m_saved[0], m_saved[1]};
        // Version 3 of the interface spreads the capability bits over two 32-bit words.
        // CAP_DAC_READ_SEARCH is 2, so it lies in word 0 under the mask 1 << 2 = 4. Only the
        // effective set is cut; the permitted set keeps the bits, and that is what lets the
        // destructor raise them again.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            narrowed[cap / 32].effective &= ~(1u << (cap % 32));
        m_narrowed = ::syscall(SYS_capset, &m_header, narrowed) == 0;
    }
    ~FileModesApply()
    {
        if (m_narrowed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    // Process id 0 means the calling thread, so construction and destruction have to happen on the
    // same thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_narrowed = false;
};

// A file that can't be opened gives empty bytes, so comparing with a non-empty text also shows
// that the file is there and readable.
QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records the thread of every call, so that a test can tell where the store runs.
class ThreadRecordingStore final : public host::SecureStore {
public:
    bool read(const std::string &key, std::string *value) override
    {
        note();
        return inner.read(key, value);
    }
    void write(const std::string &key, const std::string &value) override
    {
        note();
        inner.write(key, value);
    }
    void remove(const std::string &key) override
    {
        note();
        inner.remove(key);
    }

    test::FakeSecureStore inner;
    // One entry per call, repeats included, so the size is also the number of store calls. It is
    // read without the lock, once the awaited calls are over.
    QList<QThread *> threads;

private:
    void note()
    {
        std::lock_guard lock(m_mutex);
        threads << QThread::currentThread();
    }
    // Guards the list, since the calls may arrive on different pool threads.
    std::mutex m_mutex;
};

} // namespace

class TestStorageService : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Lives as long as the test object and is passed by pointer, so a token outlasts the service
    // that wrote it, as it would in a system store.
    test::FakeSecureStore m_secure;

    QString prefsPath() const { return m_dir.filePath(QStringLiteral("preferences.json")); }
    // A fresh store on the same file, as the next launcher run would have.
    std::unique_ptr<StorageService> reopen()
    {
        // The new PreferencesStore has nothing in memory from the earlier one, so what it returns
        // comes from the file.
        return std::make_unique<StorageService>(std::make_shared<PreferencesStore>(prefsPath()), &m_secure);
    }
    // Call this before the store's first read; the store reads the file then and answers from what
    // it found.
    void writeRaw(const QByteArray &text)
    {
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private Q_SLOTS:
    // Removes the preferences file but not the copies set aside as unreadable, so a test that
    // causes such a copy deletes it itself. The read counter starts at zero for the tests that
    // count store reads.
    void init()
    {
        QFile::remove(prefsPath());
        m_secure.entries.clear();
        m_secure.reads = 0;
    }

    void everyKeyRoundTrips()
    {
        {
            // The inner block ends this service before the second one opens, so the values below
            // can't come from its memory.
            auto s = reopen();
            await(s->setThemeMode(QStringLiteral("light")));
            await(s->setPaletteId(QStringLiteral("teal")));
            await(s->setLocaleCode(QStringLiteral("zh-Hant")));
            await(s->setCaptchaNoticeHidden());
            await(s->setHardwareId(QStringLiteral("hw_0123")));
            // The flag says whether the email is verified, while the getter asks the opposite:
            // false here reads back as unverified true.
            await(s->setAccount(QStringLiteral("a@b.c"), false));
            await(s->setPendingLauncherUpdate(Json{{"version", "1.2.0"}, {"attempt", 1}}));
            await(s->setNewsSeenAt(UtcTime{1767268800123456}));
            await(s->setNewsPopupShown({QStringLiteral("p1"), QStringLiteral("p2")}));
            await(s->setBotWsToken(QStringLiteral("ws-secret")));
        }
        auto s = reopen();
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>(QStringLiteral("light")));
        QCOMPARE(await(s->getPaletteId()), std::optional<QString>(QStringLiteral("teal")));
        QCOMPARE(await(s->getLocaleCode()), std::optional<QString>(QStringLiteral("zh-Hant")));
        QCOMPARE(await(s->getCaptchaNoticeHidden()), true);
        QCOMPARE(await(s->getHardwareId()), std::optional<QString>(QStringLiteral("hw_0123")));
        QCOMPARE(await(s->getAccountEmail()), std::optional<QString>(QStringLiteral("a@b.c")));
        QCOMPARE(await(s->getEmailUnverified()), true);
        const auto pending = await(s->getPendingLauncherUpdate());
        QVERIFY(pending.has_value());
        // The text comparison also fixes the member order: version was given first and must stay
        // ahead of attempt, where sorted keys would swap them.
        QCOMPARE(QByteArray::fromStdString(pending->dump()), QByteArray(R"({"version":"1.2.0","attempt":1})"));
        QCOMPARE(await(s->getNewsSeenAt()), std::optional<UtcTime>(UtcTime{1767268800123456}));
        QCOMPARE(await(s->getNewsPopupShown()), QStringList({QStringLiteral("p1"), QStringLiteral("p2")}));
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>(QStringLiteral("ws-secret")));
        await(s->clearBotWsToken());
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>());
    }

    // init() has removed the file, so this is the first start: flags read as false, the list as
    // empty and the rest as no value.
    void absentValuesReadAsDefaults()
    {
        auto s = reopen();
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>());
        QCOMPARE(await(s->getCaptchaNoticeHidden()), false);
        QCOMPARE(await(s->getEmailUnverified()), false);
        QCOMPARE(await(s->getPendingLauncherUpdate()), std::optional<Json>());
        QCOMPARE(await(s->getNewsSeenAt()), std::optional<UtcTime>());
        QCOMPARE(await(s->getNewsPopupShown()), QStringList());
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>());
    }

    // Only a JSON object counts as a pending update. An array or a number is valid JSON and still
    // reads as none, just as cut-off or empty text does.
    void pendingUpdateDecoding_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("present");
        QTest::newRow("object") << R"({"version":"1.2.0"})" << true;
        QTest::newRow("array") << R"([{"version":"1.2.0"}])" << false;
        QTest::newRow("truncated") << "{\"version\":\"1.2" << false;
        QTest::newRow("number") << "42" << false;
        QTest::newRow("empty") << "" << false;
    }
    void pendingUpdateDecoding()
    {
        QFETCH(QString, stored);
        QFETCH(bool, present);
        QCOMPARE(decodePendingLauncherUpdate(stored).has_value(), present);
    }

    void newsSeenAtText_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<QString>("text");
        // The fraction has three digits when the microseconds come to whole milliseconds, zero
        // included, and six otherwise: 123000 gives .123 and 123456 gives .123456.
        QTest::newRow("millis") << qint64(1767268800123000) << "2026-01-01T12:00:00.123Z";
        QTest::newRow("micros") << qint64(1767268800123456) << "2026-01-01T12:00:00.123456Z";
        QTest::newRow("whole second") << qint64(1767268800000000) << "2026-01-01T12:00:00.000Z";
        // The split into seconds and fraction must round down: -1 is second -1 plus 999999
        // microseconds. Rounding toward zero would land in 1970.
        QTest::newRow("before 1970") << qint64(-1) << "1969-12-31T23:59:59.999999Z";
        // What fromDateTime clamps the earliest times to.
        QTest::newRow("first instant") << std::numeric_limits<qint64>::min() << "-290308-12-21T19:59:05.224192Z";
        // ISO's year 0000 is 1 BC, -0001 is 2 BC.
        QTest::newRow("year 0000") << qint64(-62167219200000000) << "0000-01-01T00:00:00.000Z";
        // 5097600 seconds after the start of year 0000, which is 59 days: 31 of January and 28 of
        // February, so the next day is the 29th.
        QTest::newRow("leap day of year 0000") << qint64(-62162121600000000) << "0000-02-29T00:00:00.000Z";
        // The whole seconds are -62184495477 and the fraction is 5 microseconds, which checks the
        // zero padding as well as the rounding down.
        QTest::newRow("year -0001") << qint64(-62184495476999995) << "-0001-06-15T01:02:03.000005Z";
        QTest::newRow("leap day of year -0004") << qint64(-62288352000000000) << "-0004-02-29T00:00:00.000Z";
    }
    void newsSeenAtText()
    {
        QFETCH(qint64, micros);
        QFETCH(QString, text);
        // Both directions are checked on the same row, so the text form must lose nothing of the
        // count.
        QCOMPARE(formatIso8601(UtcTime{micros}), text);
        QCOMPARE(parseIso8601(text), std::optional<UtcTime>(UtcTime{micros}));
    }

    void newsSeenAtParsing_data()
    {
        QTest::addColumn<QString>("text");
        // With -1 standing for no result, a row here can't expect a time before 1970;
        // newsSeenAtText covers those.
        QTest::addColumn<qint64>("micros"); // -1: none
        // 14:00 at two hours ahead of UTC is 12:00 UTC, so the offset is subtracted.
        QTest::newRow("offset") << "2026-01-01T14:00:00+02:00" << qint64(1767268800000000);
        // The digits past the sixth are cut, not rounded: .123456789 gives 123456, where rounding
        // would give 123457.
        QTest::newRow("nanos kept to micros") << "2026-01-01T12:00:00.123456789Z" << qint64(1767268800123456);
        QTest::newRow("not a time") << "yesterday" << qint64(-1);
        QTest::newRow("bad month") << "2026-13-01T12:00:00Z" << qint64(-1);
        QTest::newRow("trailing text") << "2026-01-01T12:00:00Zjunk" << qint64(-1);
        // Only instants that the 64-bit microsecond count holds; a wrapped one
        // would read in the opposite era.
        QTest::newRow("year 9999") << "9999-12-31T23:59:59Z" << qint64(253402300799000000);
        QTest::newRow("year 10000") << "10000-01-01T00:00:00Z" << qint64(253402300800000000);
        QTest::newRow("year 292277") << "292277-01-01T00:00:00Z" << qint64(9161204112000000000);
        QTest::newRow("year 292278") << "292278-01-01T00:00:00Z" << qint64(9161235648000000000);
        // The largest 64-bit count ends in 775807, so this text is the last that fits, and the
        // next row, one microsecond later, must be refused.
        QTest::newRow("last instant") << "294247-01-10T04:00:54.775807Z" << std::numeric_limits<qint64>::max();
        QTest::newRow("past the last instant") << "294247-01-10T04:00:54.775808Z" << qint64(-1);
        QTest::newRow("before the first instant") << "-290308-12-21T19:59:05.224191Z" << qint64(-1);
        QTest::newRow("year 300000") << "300000-01-01T00:00:00Z" << qint64(-1);
        QTest::newRow("year -300000") << "-300000-01-01T00:00:00Z" << qint64(-1);
        QTest::newRow("year +999999") << "+999999-01-01T00:00:00Z" << qint64(-1);
        QTest::newRow("year +999999 with an offset") << "+999999-01-01T00:00:00+05:00" << qint64(-1);
    }
    void newsSeenAtParsing()
    {
        QFETCH(QString, text);
        QFETCH(qint64, micros);
        const auto parsed = parseIso8601(text);
        if (micros < 0)
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed, std::optional<UtcTime>(UtcTime{micros}));
    }

    void storedNonTimeReadsAsNone_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not a time") << QByteArray(R"({"news_seen_at":"not a time"})");
        // A well-formed date, but its count doesn't fit in 64 bits, so it must read as none and
        // not as a wrapped time.
        QTest::newRow("past the microsecond count") << QByteArray(R"({"news_seen_at":"300000-01-01T00:00:00Z"})");
    }
    void storedNonTimeReadsAsNone()
    {
        QFETCH(QByteArray, file);
        writeRaw(file);
        // The temporary service lives until the end of the full expression, so it is still there
        // while await runs.
        QCOMPARE(await(reopen()->getNewsSeenAt()), std::optional<UtcTime>());
    }

    void setAccountWithEmptyEmailKeepsEarlierEmail()
    {
        auto s = reopen();
        await(s->setAccount(QStringLiteral("first@x.y"), true));
        // An empty email leaves the stored one in place, yet the flag is still taken over:
        // verified turns into unverified.
        await(s->setAccount(QString(), false));
        auto again = reopen();
        QCOMPARE(await(again->getAccountEmail()), std::optional<QString>(QStringLiteral("first@x.y")));
        QCOMPARE(await(again->getEmailUnverified()), true);
        await(again->clearAccount());
        QCOMPARE(await(reopen()->getAccountEmail()), std::optional<QString>());
        QCOMPARE(await(reopen()->getEmailUnverified()), false);
    }

    void emptyBotDirIsReturnedAsIs()
    {
        writeRaw(R"({"bot_dir":""})");
        // The executable's folder would be searched if the key were absent.
        auto s = std::make_unique<StorageService>(std::make_shared<PreferencesStore>(prefsPath()), &m_secure,
                                                  StorageServiceOptions{m_dir.path()});
        // Compares with a value that is present and empty; an absent value would mean that the
        // folder search had run and found nothing.
        QCOMPARE(await(s->getBotDir()), std::optional<QString>(QString()));
    }

    void wrongTypeReadsAsAbsent()
    {
        writeRaw(R"({"theme_mode":true,"captcha_notice_hidden":"yes","news_popup_shown":[1,2],"locale_code":"de"})");
        auto s = reopen();
        // Has to be registered before the read that causes the warning. It also makes the test
        // fail if the warning doesn't come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("theme_mode")));
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("captcha_notice_hidden")));
        QCOMPARE(await(s->getCaptchaNoticeHidden()), false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("news_popup_shown")));
        QCOMPARE(await(s->getNewsPopupShown()), QStringList());
        // A wrong type affects its own key only; a sound neighbour in the same file is still read.
        QCOMPARE(await(s->getLocaleCode()), std::optional<QString>(QStringLiteral("de")));
        // A write elsewhere keeps the foreign values as they were.
        await(s->setPaletteId(QStringLiteral("ruby")));
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The raw text had no space after the colon, so this match shows that the file was
        // rewritten as well as that the value stayed a boolean.
        QVERIFY(text.contains("\"theme_mode\": true"));
        QVERIFY(text.contains("\"theme_palette\": \"ruby\""));
    }

    void unreadableFileIsKeptAside()
    {
        writeRaw("{\"theme_mode\": \"light\", trunc");
        auto s = reopen();
        // Registered after reopen() and still met, so the file is read at the first get and not
        // when the store is made.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("preferences.json.unreadable-")));
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>());
        // The damaged file has moved away by now, so this write creates a new file under the usual
        // name.
        await(s->setThemeMode(QStringLiteral("dark")));
        const QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("preferences.json.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(m_dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"theme_mode\": \"light\", trunc"));
        QCOMPARE(await(reopen()->getThemeMode()), std::optional<QString>(QStringLiteral("dark")));
        // The folder is shared, and a copy left here would be counted by the other tests that list
        // the set-aside files.
        QFile::remove(m_dir.filePath(aside.first()));
    }

    // A file far larger than any the launcher writes is set aside unread, as a
    // damaged one is, and the start goes on with the defaults.
    void oversizeFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        // Gives valid JSON of exactly the wanted size: head and tail take 27 and 2 bytes, so a
        // size of 100 gets 71 letters between them.
        const auto padded = [](qint64 size) {
            const QByteArray head = "{\"theme_mode\":\"light\",\"x\":\"";
            const QByteArray tail = "\"}";
            return head + QByteArray(size - head.size() - tail.size(), 'a') + tail;
        };
        // Valid JSON as well, but made of many small members instead of one long string, so the
        // bound must hold for either shape.
        QByteArray keys = R"({"theme_mode":"light")";
        for (int i = 0; keys.size() < 2000000; ++i)
            keys += ",\"key" + QByteArray::number(i) + "\":\"value\"";
        keys += "}";
        // The 64 spare bytes leave room for the palette written later, which adds 23 bytes as a
        // compact member, so that write isn't refused for size.
        QTest::newRow("within the bound") << padded(kMaxPreferencesFileBytes - 64) << true;
        QTest::newRow("one byte past it") << padded(kMaxPreferencesFileBytes + 1) << false;
        QTest::newRow("2 MB of keys") << keys << false;
    }
    void oversizeFileIsSetAside()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        writeRaw(text);
        auto s = reopen();
        if (!read)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("не прочитан.*preferences.json.unreadable-")));
        QCOMPARE(await(s->getThemeMode()), read ? std::optional<QString>(QStringLiteral("light")) : std::nullopt);
        await(s->setPaletteId(QStringLiteral("ruby")));
        QCOMPARE(await(reopen()->getPaletteId()), std::optional<QString>(QStringLiteral("ruby")));
        const QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("preferences.json.unreadable-*")});
        QCOMPARE(aside.size(), read ? 0 : 1);
        if (!read) {
            // The copy must be the original byte for byte, though the launcher went on without its
            // values.
            QCOMPARE(contentsOf(m_dir.filePath(aside.first())), text);
            QFile::remove(m_dir.filePath(aside.first()));
        }
    }

    // A change that would make the file too large to be read at the next start
    // is refused, and the file stays as it was.
    void aWriteThatWouldPassTheBoundChangesNothing()
    {
        const QByteArray head = "{\"theme_mode\":\"light\",\"x\":\"";
        // The text is 6 bytes under the bound: the 8 left free less the 2 that close the string
        // and the object. It can be read, but the palette's 23 bytes no longer fit.
        const QByteArray text = head + QByteArray(kMaxPreferencesFileBytes - head.size() - 8, 'a') + "\"}";
        writeRaw(text);
        auto s = reopen();
        QVERIFY_THROWS_EXCEPTION(std::exception, await(s->setPaletteId(QStringLiteral("ruby"))));
        // The refused value must not stay in memory either, or this run would show a setting that
        // the next start has lost.
        QCOMPARE(await(s->getPaletteId()), std::optional<QString>());
        QCOMPARE(contentsOf(prefsPath()), text);
        QCOMPARE(await(reopen()->getThemeMode()), std::optional<QString>(QStringLiteral("light")));
    }

    // Many keys come only from a file the launcher did not write. Reading and
    // writing cost the same per key however many there are; a write keeps them
    // in their order, foreign values as they were, and a repeated key's last
    // value in the place of its first.
    void manyKeysAreReadAndWrittenInOrder()
    {
        // The key twice stands here with its first value and once more at the end of the file with
        // its last.
        QByteArray members = R"("theme_mode":"light","twice":"first")";
        for (int i = 0; i < 45000; ++i)
            members += ",\"k" + QByteArray::number(i) + "\":\"v" + QByteArray::number(i) + "\"";
        QByteArray foreign = "{";
        // A nested object of numbers under a key the launcher doesn't know; a write has to carry
        // it through unchanged.
        for (int i = 0; i < 15000; ++i)
            foreign += (i ? ",\"m" : "\"m") + QByteArray::number(i) + "\":" + QByteArray::number(i);
        foreign += "}";
        writeRaw("{" + members + ",\"foreign\":" + foreign + ",\"twice\":\"last\"}");
        // A precondition: the text comes to roughly 990,000 bytes, and past the bound the file
        // would be set aside and the order checks would test nothing.
        QVERIFY(QFileInfo(prefsPath()).size() < kMaxPreferencesFileBytes);
        auto s = reopen();
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>(QStringLiteral("light")));
        await(s->setPaletteId(QStringLiteral("ruby")));
        // The new key goes to the end, and the second twice is gone because its value has moved up
        // to the first one's place.
        QByteArray expected = "{" + members + ",\"foreign\":" + foreign + ",\"theme_palette\":\"ruby\"}\n";
        expected.replace("\"twice\":\"first\"", "\"twice\":\"last\"");
        // Past the bound when indented, so written compact.
        QCOMPARE(contentsOf(prefsPath()), expected);
        auto again = reopen();
        QCOMPARE(await(again->getPaletteId()), std::optional<QString>(QStringLiteral("ruby")));
        QCOMPARE(await(again->getThemeMode()), std::optional<QString>(QStringLiteral("light")));
    }

    void fileThatCannotBeOpenedIsNeverReplaced()
    {
        const QByteArray original = R"({"theme_mode":"light","account_email":"a@b.c","pending_launcher_update":"{}"})";
        writeRaw(original);
        // Takes away all access, the owner's included. Root would still get in, which is why
        // FileModesApply follows.
        QFile::setPermissions(prefsPath(), QFileDevice::Permissions());
        FileModesApply modes;
        // Confirms that the file is really closed to this process; if the capabilities couldn't be
        // dropped, the test would prove nothing.
        if (QFile(prefsPath()).open(QIODevice::ReadOnly))
            QSKIP("file modes do not apply to this user");
        test::LogCapture log;
        auto s = reopen();
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>());
        // None of these three changes may throw, though nothing can be saved: the run goes on with
        // the values in memory.
        await(s->setThemeMode(QStringLiteral("dark")));
        await(s->setPaletteId(QStringLiteral("teal")));
        await(s->clearAccount());
        // This run goes on with its own values; the file is left alone.
        QCOMPARE(await(s->getThemeMode()), std::optional<QString>(QStringLiteral("dark")));
        QCOMPARE(await(s->getPaletteId()), std::optional<QString>(QStringLiteral("teal")));
        // Three changes were made and the notice that the file won't be overwritten comes once,
        // not once per change.
        QCOMPARE(log.countContaining(QStringLiteral("quenvale.storage"), QStringLiteral("не будет перезаписан")), 1);
        QVERIFY(log.countContaining(QStringLiteral("quenvale.storage"), QStringLiteral("theme_mode")) >= 1);
        QFile::setPermissions(prefsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Checked before the next call on the service, since that call may already bring the
        // waiting changes into the file.
        QCOMPARE(contentsOf(prefsPath()), original);

        // Once it can be read, the changes of this run go over the file's values.
        QCOMPARE(await(s->getPaletteId()), std::optional<QString>(QStringLiteral("teal")));
        auto next = reopen();
        QCOMPARE(await(next->getThemeMode()), std::optional<QString>(QStringLiteral("dark")));
        QCOMPARE(await(next->getPaletteId()), std::optional<QString>(QStringLiteral("teal")));
        // A removal is carried over like a new value: the file still had the email, and
        // clearAccount() takes it out.
        QCOMPARE(await(next->getAccountEmail()), std::optional<QString>());
        // A key this run didn't touch keeps the value the file had.
        QVERIFY(next->prefs().getString(QStringLiteral("pending_launcher_update")).has_value());
    }

    void damagedFileThatCannotBeSetAsideIsKept()
    {
        // The aside name would be longer than a file name may be, so the rename fails.
        QTemporaryDir dir;
        // 240 characters make a valid name, but the .unreadable- mark brings it to 252, and the
        // suffix after it passes the 255 bytes that common Linux file systems allow.
        const QString path = dir.filePath(QString(240, QLatin1Char('p')));
        const QByteArray damaged = "{\"theme_mode\": \"light\", trunc";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        test::LogCapture log;
        PreferencesStore store(path);
        QCOMPARE(store.getString(QStringLiteral("theme_mode")), std::optional<QString>());
        // Changes the value in memory only. Writing it out would destroy the one copy of the
        // damaged text.
        store.setString(QStringLiteral("theme_mode"), QStringLiteral("dark"));
        QCOMPARE(store.getString(QStringLiteral("theme_mode")), std::optional<QString>(QStringLiteral("dark")));
        QCOMPARE(contentsOf(path), damaged);
        QCOMPARE(log.countContaining(QStringLiteral("quenvale.storage"), QStringLiteral("оставлен как есть")), 1);
        // Still a single file, so neither the failed rename nor the change has left a partial or
        // temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void secureStoreRunsOffTheCallingThread()
    {
        // Declared outside the block so that it outlives the service, which holds a plain pointer
        // to it.
        ThreadRecordingStore secure;
        {
            StorageService s(std::make_shared<PreferencesStore>(prefsPath()), &secure);
            await(s.setBotWsToken(QStringLiteral("t1")));
            await(s.clearBotWsToken());
            QCOMPARE(await(s.getBotWsToken()), std::optional<QString>());
        }
        // The write and the removal make two calls; the get after them is answered from what the
        // service remembers and doesn't reach the store.
        QCOMPARE(secure.threads.size(), 2);
        for (QThread *t : std::as_const(secure.threads))
            QVERIFY(t != QThread::currentThread());
    }

    void channelTokenIsReadOnce()
    {
        // Put straight into the fake, as if an earlier run had left it, so the first get has to
        // ask the store.
        m_secure.entries["bot_ws_token"] = "earlier-run";
        auto s = reopen();
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>(QStringLiteral("earlier-run")));
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>(QStringLiteral("earlier-run")));
        QCOMPARE(m_secure.reads, 1);
        // Afterwards the answer follows the service's own writes.
        await(s->setBotWsToken(QStringLiteral("this-run")));
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>(QStringLiteral("this-run")));
        await(s->clearBotWsToken());
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>());
        QCOMPARE(m_secure.reads, 1);

        // A failure is not remembered: the next read asks the store again.
        m_secure.failNext = true;
        // The throw must also drop what was remembered. The store is empty after the clear, so the
        // next get finds no token, and the read count going from 1 to 2 shows that it really
        // asked.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(s->setBotWsToken(QStringLiteral("lost"))));
        QCOMPARE(await(s->getBotWsToken()), std::optional<QString>());
        QCOMPARE(m_secure.reads, 2);
    }

    void tokensNeverReachThePreferencesFile()
    {
        auto s = reopen();
        // An ordinary setting makes sure that the preferences file exists; otherwise there would
        // be nothing to open and search below.
        await(s->setThemeMode(QStringLiteral("dark")));
        await(s->setBotWsToken(QStringLiteral("channel-token-XYZ")));
        QFile f(prefsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("channel-token-XYZ"));
        QCOMPARE(m_secure.entries.at("bot_ws_token"), std::string("channel-token-XYZ"));
    }

    void workLeftWaitingEndsBeforeTheServicesGo()
    {
        // Declared outside the block because the coroutine writes to it during the teardown.
        Trail trail;
        {
            ServiceLocator l;
            l.registerSingleton(
                std::make_unique<StorageService>(std::make_shared<PreferencesStore>(prefsPath()), &m_secure));
            // The coroutine starts here and is left waiting on its first store call. reset() then
            // has to let it run through the second call while the service still exists.
            runDetached(clearTwice(&l.get<StorageService>(), &trail), QStringLiteral("не удалось:"), lcTest);
            // No turn of the loop before the teardown, as when a window closes.
            l.reset();
        }
        QVERIFY(trail.reachedEnd);
        QVERIFY(trail.frameFreed);
        // The value of the second call, so that call reached the store and wasn't merely resumed
        // and dropped.
        QCOMPARE(m_secure.entries.at("bot_ws_token"), std::string("again"));
    }

    void secureStoreFailureReachesTheCaller()
    {
        auto s = reopen();
        m_secure.failNext = true;
        // An error in the store must come out of the awaited getter with its type kept, and not
        // pass for a missing token.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(s->getBotWsToken()));
    }
};

QTEST_GUILESS_MAIN(TestStorageService)
#include "tst_storage_service.moc"
