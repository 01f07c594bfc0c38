// The device id: its form, and where getId takes it from.
#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "services/account/hardware_id_service.h"

#include "support/coro_test.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace bf;

namespace {
// Stands in for the machine's own id source: a row sets both fields before the service takes
// ownership, and the host name is fixed.
class ScriptedMachineId final : public platform::MachineIdSource {
public:
    std::optional<QString> guid;
    bool unreadable = false;
    std::optional<QString> machineGuid() override
    {
        if (unreadable)
            throw std::runtime_error("registry is not readable");
        return guid;
    }
    QString hostName() override { return QStringLiteral("DESKTOP-42"); }
};
} // namespace

class TestHardwareIdService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void form()
    {
        // The 32 digits are the first half of the SHA-256 of "abc", so a change of hash, cut or
        // prefix fails here. Such a change would give existing machines a new id.
        QCOMPARE(hardwareIdFor(QStringLiteral("abc")), QStringLiteral("hw_ba7816bf8f01cfea414140de5dae2223"));
        // UTF-8 bytes of the text, 35 characters in all.
        const QString id = hardwareIdFor(QStringLiteral("Ünïcode-GUID"));
        // 3 characters of "hw_" plus 32 hex digits.
        QCOMPARE(id.size(), 35);
        QVERIFY(QRegularExpression(QStringLiteral("\\Ahw_[0-9a-f]{32}\\z")).match(id).hasMatch());
        // Folding accented letters to plain ones before hashing would make these two ids equal.
        QVERIFY(id != hardwareIdFor(QStringLiteral("Unicode-GUID")));
    }

    void getId_data()
    {
        // Null and empty are different cases in these columns: getId() tests isNull(), so ""
        // reaches the service as a value that is present but empty.
        QTest::addColumn<QString>("guid"); // null: none
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("stored"); // null: absent
        QTest::addColumn<QString>("expected");
        const QString g1 = hardwareIdFor(QStringLiteral("guid-1"));
        const QString host = hardwareIdFor(QStringLiteral("DESKTOP-42"));
        QTest::newRow("machine id, nothing stored") << "guid-1" << false << QString() << g1;
        QTest::newRow("machine id, same stored") << "guid-1" << false << g1 << g1;
        // The machine id wins over the store: the id of guid-0 is stored, that of guid-1 is
        // returned and must also overwrite it.
        QTest::newRow("changed machine id replaces stored") << "guid-1" << false << hardwareIdFor("guid-0") << g1;
        QTest::newRow("no machine id, stored id") << QString() << false << "hw_stored"
                                                  << "hw_stored";
        QTest::newRow("unreadable machine id, stored id") << QString() << true << "hw_stored"
                                                          << "hw_stored";
        QTest::newRow("empty machine id, stored id") << "" << false << "hw_stored"
                                                     << "hw_stored";
        // Last resort, the host name; the text hashed into host must match what
        // ScriptedMachineId::hostName() returns.
        QTest::newRow("no machine id, nothing stored") << QString() << false << QString() << host;
        QTest::newRow("no machine id, empty stored") << QString() << false << "" << host;
    }
    void getId()
    {
        QFETCH(QString, guid);
        QFETCH(bool, unreadable);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // Runs anew for each row, so no id stored by one row is seen by the next.
        QTemporaryDir dir;
        auto prefs = std::make_shared<PreferencesStore>(dir.filePath(QStringLiteral("preferences.json")));
        // A null row leaves the key unwritten, while "" is written as an empty value.
        if (!stored.isNull())
            prefs->setString(QStringLiteral("hardware_id"), stored);
        StorageService storage(prefs, nullptr);
        auto source = std::make_unique<ScriptedMachineId>();
        if (!guid.isNull())
            source->guid = guid;
        source->unreadable = unreadable;
        // source is null after the move, so the script must be complete by here.
        HardwareIdService service(storage, std::move(source));

        QCOMPARE(test::await(service.getId()), expected);
        // The id in use is the one stored for the next start.
        QCOMPARE(prefs->getString(QStringLiteral("hardware_id")), std::optional(expected));
    }
};

QTEST_GUILESS_MAIN(TestHardwareIdService)
#include "tst_hardware_id_service.moc"
