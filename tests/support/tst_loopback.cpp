// The ports the tests give their peers: free, and out of the system's reach.
#include "support/loopback.h"

#include <QTest>

class TestLoopback : public QObject {
    Q_OBJECT

private slots:
    void aClosedPortIsFreeAndNeverEphemeral()
    {
        const int ephemeral = bf::test::ephemeralPortsStart();
        if (ephemeral < 2024)
            QSKIP("the system's ephemeral ports leave no room below them");
        for (int i = 0; i < 20; ++i) {
            const quint16 port = bf::test::closedLoopbackPort();
            QVERIFY2(port >= 1024 && port < ephemeral, qPrintable(QString::number(port)));
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost, port));
        }
    }
};

QTEST_GUILESS_MAIN(TestLoopback)
#include "tst_loopback.moc"
