// The machine id's Linux source.
#include "platform/machine_id.h"

#include <QFile>
#include <QtTest>

using namespace bf::platform;

// Compares the machine id source with the system's own file, read independently by the test. The
// host name must be present on every machine, so it is checked before the skip.
class TestMachineId : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linuxSourceReadsMachineId()
    {
        QFile file(QStringLiteral("/etc/machine-id"));
        const auto source = createMachineIdSource();
        QVERIFY(!source->hostName().isEmpty());
        if (!file.open(QIODevice::ReadOnly) || file.readAll().trimmed().isEmpty())
            QSKIP("this machine has no /etc/machine-id");
        // The emptiness check above has already read to the end; without rewinding, the second
        // readAll() would return nothing.
        file.seek(0);
        QCOMPARE(source->machineGuid(), std::optional(QString::fromLatin1(file.readAll().trimmed())));
    }
};

QTEST_GUILESS_MAIN(TestMachineId)
#include "tst_machine_id.moc"
