/*
 * Writes, reads and removes named secrets in the live Secret Service of the session, first through
 * SecretServiceStore alone and then through createSecureStore, which also looks at a fallback file
 * under the data folder. The fallback tests prepare that file before they create the store, then
 * check which of the two places holds the value afterwards. The keyring is shared by the tests and
 * outlives their temporary folders, so each test removes the entry it wrote.
 */
#include "platform/linux/secret_service_store.h"
#include "platform/secure_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bf::platform;

// Runs inside a private D-Bus session with its own unlocked keyring (see the
// wrapper script); skips when started without one.
class TestSecretServiceStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so no test touches the user's real
        // keyring.
        if (qEnvironmentVariable("BF_TEST_KEYRING") != QLatin1String("1"))
            QSKIP("no private keyring session");
        QVERIFY(SecretServiceStore::isAvailable());
    }

    void roundTrip()
    {
        SecretServiceStore store("com.brackenforge.launcher_bf.test");
        std::string v;
        // An entry left by an aborted run would make the first read succeed.
        store.remove("bot_token");
        QVERIFY(!store.read("bot_token", &v));
        store.write("bot_token", "bearer-abc");
        QVERIFY(store.read("bot_token", &v));
        QCOMPARE(v, std::string("bearer-abc"));
        store.write("bot_token", "bearer-def");
        QVERIFY(store.read("bot_token", &v));
        QCOMPARE(v, std::string("bearer-def"));
        store.remove("bot_token");
        QVERIFY(!store.read("bot_token", &v));
    }

    void applicationStoreUsesTheServiceAndLeavesNoFile()
    {
        QTemporaryDir data;
        auto store = createSecureStore(data.path());
        store->write("bot_ws_token", "channel-xyz");
        std::string v;
        QVERIFY(store->read("bot_ws_token", &v));
        QCOMPARE(v, std::string("channel-xyz"));
        // The Secret Service holds it: no fallback file was written.
        QVERIFY(!QFile::exists(data.filePath(QStringLiteral("secure/secrets.json"))));
        store->remove("bot_ws_token");
    }

    void entryLeftInTheFileIsFoundAndMoves()
    {
        QTemporaryDir data;
        // The file store is a temporary, gone at the end of this statement; what it wrote stays on
        // disk for the store created next.
        createFileSecureStore(data.filePath(QStringLiteral("secure")))->write("bot_token", "from-file");
        auto store = createSecureStore(data.path());
        std::string v;
        QVERIFY(store->read("bot_token", &v));
        QCOMPARE(v, std::string("from-file"));
        store->write("bot_token", "renewed");
        // A new file store sees what is on disk now: the write to the service has also taken the
        // old entry out of the file.
        QVERIFY(!createFileSecureStore(data.filePath(QStringLiteral("secure")))->read("bot_token", &v));
        QVERIFY(store->read("bot_token", &v));
        QCOMPARE(v, std::string("renewed"));
        store->remove("bot_token");
    }

    // The Secret Service stores the value; the old copy in the fallback file
    // cannot be removed. The write still succeeds.
    void writeSucceedsWhenTheFallbackCannotBeCleared_data()
    {
        QTest::addColumn<bool>("folderIsAFile"); // else the fallback file is damaged
        QTest::newRow("fallback file damaged") << false;
        QTest::newRow("fallback folder unusable") << true;
    }

    void writeSucceedsWhenTheFallbackCannotBeCleared()
    {
        QFETCH(bool, folderIsAFile);
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("secure"));
        if (!folderIsAFile)
            QVERIFY(QDir().mkpath(folder));
        // One path serves both rows: a plain file where the folder should be, or a secrets.json
        // inside a real folder.
        QFile f(folderIsAFile ? folder : folder + QStringLiteral("/secrets.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text stops inside a string, so it cannot be parsed as JSON.
        f.write("{\"bot_token\": \"cut");
        f.close();

        auto store = createSecureStore(data.path());
        store->write("bot_token", "bearer-new");
        std::string v;
        QVERIFY(store->read("bot_token", &v));
        QCOMPARE(v, std::string("bearer-new"));
        // Removed directly under the application's service name, past the fallback that is still
        // unusable.
        SecretServiceStore("com.brackenforge.launcher_bf").remove("bot_token");
    }
};

QTEST_GUILESS_MAIN(TestSecretServiceStore)
#include "tst_secret_service_store.moc"
