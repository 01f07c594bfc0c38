// The reconnect back-off on the system clock: a bot that refuses every
// handshake sees the first attempts at least 1 and 2 s apart, and not many
// seconds more. The whole schedule is checked on the injected clock
// (tst_ws_service); this shows that the real timers keep it.
#include "support/bot_channel.h"

#include <QTest>

using namespace bf;
using namespace bf::test;

class TstWsBackoffLive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstWaitsAgainstARefusingBot();
};

void TstWsBackoffLive::firstWaitsAgainstARefusingBot()
{
    BotChannel c;
    c.bot.writeScenario(Json{{"reject_handshake", true}});
    QVERIFY(c.bot.startBundled(c.process));
    c.ws.connect();
    const QList<qint64> waits{1000, 2000};
    QVERIFY(c.bot.waitForReport("handshake", kPatienceMs, {}, int(waits.size())));
    const QList<Json> handshakes = c.bot.report("handshake");
    for (int i = 0; i < waits.size(); ++i) {
        const qint64 gap = handshakes[i + 1].value("t_ms", qint64(0)) - handshakes[i].value("t_ms", qint64(0));
        // The wait runs from the refusal, which follows the handshake closely;
        // a loaded machine may take seconds more, so the limit is far above
        // the wait (tst_ws_service holds the exact schedule on its own clock).
        QVERIFY2(gap >= waits[i] && gap < waits[i] + 10000,
                 qPrintable(QStringLiteral("attempt %1: %2 ms apart, expected %3").arg(i + 1).arg(gap).arg(waits[i])));
    }
}

QTEST_GUILESS_MAIN(TstWsBackoffLive)
#include "tst_ws_backoff_live.moc"
