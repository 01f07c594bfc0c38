/*
 * Checks a store that keeps named secrets in one file inside a private folder, using a fresh
 * temporary folder for each run. Values written through one store object must be readable through
 * a second one on the same folder, and the folder and file must end with modes 0700 and 0600.
 * Files that do not parse are planted to show that a read throws, while a write or removal first
 * moves the damaged bytes aside under a new name.
 */
#include "platform/linux/file_secure_store.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace bf::platform;

class TestFileSecureStore : public QObject {
    Q_OBJECT

    static mode_t modeOf(const QString &path)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return 0;
        // Drops the file type bits, so a folder compares with 0700 and a file with 0600. The 0 of
        // a failed stat equals neither.
        return st.st_mode & 0777;
    }

private Q_SLOTS:
    void entriesPersistInAPrivateFile()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("secure"));
        {
            // Ends with its block, so what the second store reads must come from the disk.
            FileSecureStore store(folder);
            std::string v;
            QVERIFY(!store.read("bot_token", &v));
            store.write("bot_token", "bearer-1");
            store.write("bot_ws_token", "channel-1");
            store.write("bot_token", "bearer-2");
        }
        FileSecureStore again(folder);
        std::string v;
        QVERIFY(again.read("bot_token", &v));
        QCOMPARE(v, std::string("bearer-2"));
        again.remove("bot_token");
        QVERIFY(!again.read("bot_token", &v));
        QVERIFY(again.read("bot_ws_token", &v));
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(again.filePath()), mode_t(0600));
    }

    void wideFolderIsNarrowed()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("secure"));
        // Made before the store exists, so the store meets an existing folder with mode 0755.
        QVERIFY(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        FileSecureStore store(folder);
        store.write("k", "v");
        QCOMPARE(modeOf(folder), mode_t(0700));
    }

    void damagedFileIsSetAsideByAChange_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<bool>("write"); // else a removal
        QTest::newRow("not JSON, write") << QByteArray("not json") << true;
        QTest::newRow("not an object, write") << QByteArray("[\"bot_token\"]") << true;
        QTest::newRow("empty, write") << QByteArray() << true;
        QTest::newRow("not JSON, remove") << QByteArray("{\"bot_token\": \"cut") << false;
    }

    void damagedFileIsSetAsideByAChange()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(bool, write);
        QTemporaryDir tmp;
        FileSecureStore store(tmp.path());
        {
            QFile f(store.filePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        std::string v;
        // A read cannot tell what the file held: it fails and changes nothing.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, store.read("bot_token", &v));

        // Starts after the failed read, so the one expected line belongs to the change.
        bf::test::LogCapture log;
        if (write)
            store.write("bot_token", "bearer-new");
        else
            store.remove("bot_token");
        QCOMPARE(log.countContaining(QStringLiteral("quenvale.storage"), QStringLiteral("secrets.json.damaged-")), 1);
        const QStringList aside = QDir(tmp.path()).entryList({QStringLiteral("secrets.json.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(tmp.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);

        // After a removal the read returns false instead of throwing, since the damaged file is
        // out of the way.
        QCOMPARE(store.read("bot_token", &v), write);
        if (write) {
            QCOMPARE(v, std::string("bearer-new"));
            QCOMPARE(modeOf(store.filePath()), mode_t(0600));
        }
    }
};

QTEST_GUILESS_MAIN(TestFileSecureStore)
#include "tst_file_secure_store.moc"
