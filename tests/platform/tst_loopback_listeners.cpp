// The system's TCP table as the channel's peer check reads it: the table's
// lines, and live listeners of this test process.
#include "platform/linux/proc_net_tcp.h"
#include "platform/loopback_listeners.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace bf::platform;

Q_DECLARE_METATYPE(std::vector<std::uint64_t>)

namespace {

// One line of /proc/net/tcp or tcp6 (x86: every address word in little-endian
// order), with the state and inode given.
QByteArray line(const char *local, const char *state, int inode)
{
    // The inode lands in the tenth whitespace-separated field, after the uid 1000 and the timeout
    // 0. Starting from a QByteArray makes each + a concatenation rather than pointer arithmetic.
    return QByteArray("   0: ") + local + " 00000000:0000 " + state
        + " 00000000:00000000 00:00000000 00000000  1000        0 " + QByteArray::number(inode)
        + " 1 0000000000000000 100 0 0 10 0\n";
}

const QByteArray kHeader =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";

} // namespace

class TstLoopbackListeners : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableLines_data()
    {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("counted");

        // Port 8765 is 0x223D.
        QTest::newRow("127.0.0.1") << false << line("0100007F:223D", "0A", 11) << true;
        QTest::newRow("every IPv4 address") << false << line("00000000:223D", "0A", 11) << true;
        QTest::newRow("127.0.0.2") << false << line("0200007F:223D", "0A", 11) << false;
        QTest::newRow("a LAN address") << false << line("0501A8C0:223D", "0A", 11) << false;
        QTest::newRow("another port") << false << line("0100007F:223E", "0A", 11) << false;
        // State 0A is a listening socket and 01 an established connection; address and port match
        // here, so the state alone rules the row out.
        QTest::newRow("a connection, not a listener") << false << line("0100007F:223D", "01", 11) << false;
        QTest::newRow("no inode") << false << line("0100007F:223D", "0A", 0) << false;
        QTest::newRow("::") << true << line("00000000000000000000000000000000:223D", "0A", 11) << true;
        // Byte order is swapped within each 32-bit word, not across the whole address: the third
        // word's bytes 00 00 FF FF print as FFFF0000, and the fourth is 0100007F as in the IPv4
        // table.
        QTest::newRow("::ffff:127.0.0.1") << true << line("0000000000000000FFFF00000100007F:223D", "0A", 11) << true;
        QTest::newRow("::1 takes no IPv4") << true << line("00000000000000000000000001000000:223D", "0A", 11) << false;
        QTest::newRow("an IPv4 form in the IPv6 table") << true << line("0100007F:223D", "0A", 11) << false;
        // Address, port and state all match, but the row ends before its inode, so it must be
        // dropped rather than misread.
        QTest::newRow("a cut line") << false << QByteArray("   0: 0100007F:223D 00000000:0000 0A\n") << false;
    }
    void tableLines()
    {
        QFETCH(bool, ipv6);
        QFETCH(QByteArray, row);
        QFETCH(bool, counted);
        const QByteArray table = kHeader + line("0100007F:0050", "0A", 99) + row;
        const auto inodes =
            loopbackListenerInodes(std::string_view(table.constData(), std::size_t(table.size())), ipv6, 8765);
        QCOMPARE(inodes, counted ? std::vector<std::uint64_t>{11} : std::vector<std::uint64_t>{});
    }

    // Which of a port's sockets a connection to 127.0.0.1 reaches: "l" bound to
    // 127.0.0.1, "4" to 0.0.0.0, "6" to ::, each followed by its holder.
    void reachedFromLoopback_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<bool>("ipv6OnlyByDefault");
        QTest::addColumn<QString>("reached");
        QTest::newRow("127.0.0.1 before 0.0.0.0") << "l100 4300" << false << "100";
        QTest::newRow("127.0.0.1 before ::") << "l100 6300" << true << "100";
        QTest::newRow("Windows: :: beside 0.0.0.0 is IPv6-only") << "4100 6300" << true << "100";
        QTest::newRow("Windows: :: alone may be dual-stack") << "6300" << true << "300";
        QTest::newRow("Linux: :: is dual-stack by default") << "4100 6300" << false << "100 300";
        QTest::newRow("every exact one") << "l100 l300 4400" << true << "100 300";
        QTest::newRow("nothing") << "" << true << "";
    }
    void reachedFromLoopback()
    {
        QFETCH(QString, bound);
        QFETCH(bool, ipv6OnlyByDefault);
        QFETCH(QString, reached);
        std::vector<BoundListener> listeners;
        for (const QString &one : bound.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const ListenerBinding binding = one[0] == QLatin1Char('l') ? ListenerBinding::loopback
                : one[0] == QLatin1Char('4')                           ? ListenerBinding::anyIPv4
                                                                       : ListenerBinding::anyIPv6;
            // "l100" becomes a loopback binding with the single holder 100; at(0) below relies on
            // that one holder.
            listeners.push_back(BoundListener{binding, LoopbackListener{{one.mid(1).toLongLong()}}});
        }
        QStringList got;
        for (const LoopbackListener &listener : listenersReachedFromLoopback(listeners, ipv6OnlyByDefault))
            got.append(QString::number(listener.holders.at(0)));
        // The joined text also fixes the order: "100 300" fails if the holders come back as 300,
        // 100.
        QCOMPARE(got.join(QLatin1Char(' ')), reached);
    }

    void liveListenersOfThisProcess_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("expected");
        QTest::newRow("127.0.0.1") << "127.0.0.1" << 1;
        QTest::newRow("every address (dual stack)") << "::" << 1;
        QTest::newRow("::1") << "::1" << 0;
    }
    void liveListenersOfThisProcess()
    {
        QFETCH(QString, address);
        QFETCH(int, expected);
        QTcpServer server;
        // QHostAddress::Any listens on IPv4 and IPv6 together, while an address parsed from "::"
        // would be IPv6 only and might not be reached from 127.0.0.1.
        const QHostAddress host = address == QLatin1String("::") ? QHostAddress(QHostAddress::Any)
                                                                 : QHostAddress(address);
        // Port 0 lets the system pick a free port, so parallel runs don't collide; serverPort()
        // then tells which one to look up.
        if (!server.listen(host, 0))
            QSKIP("this address cannot be listened on here");
        const auto listeners = loopbackListeners(server.serverPort());
        // A lookup without a result differs from an empty list: the ::1 row needs a result that
        // holds no listeners.
        QVERIFY(listeners);
        QCOMPARE(int(listeners->size()), expected);
        // front() is valid only on a list with an entry, so the row expecting none skips the
        // holder check.
        if (expected)
            QCOMPARE(listeners->front().holders, std::vector<std::int64_t>{::getpid()});
    }

    void processFacts()
    {
        QCOMPARE(parentProcessId(::getpid()), std::int64_t(::getppid()));
        // Process id 0 has no parent to report and gives 0.
        QCOMPARE(parentProcessId(0), std::int64_t(0));
        const QString self = QCoreApplication::applicationFilePath();
        QVERIFY(processRunsProgram(::getpid(), QFile::encodeName(self).toStdString()));
        // A copy of the same program is another file.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy"));
        QVERIFY(QFile::copy(self, copy));
        QVERIFY(!processRunsProgram(::getpid(), QFile::encodeName(copy).toStdString()));
        QVERIFY(!processRunsProgram(1, QFile::encodeName(self).toStdString()));
    }
};

QTEST_GUILESS_MAIN(TstLoopbackListeners)
#include "tst_loopback_listeners.moc"
