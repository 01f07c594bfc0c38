// Who may hold the channel's port: the verdict over a described process table.
#include "services/bot/bot_peer_check.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace bf;

// Makes the enum usable in a QVariant, which is how the test table stores its columns and QFETCH
// reads them. The macro must stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(bf::PeerVerdict)

namespace {

constexpr std::uint16_t kPort = 8765;
const std::filesystem::path kBundled = "/opt/quenvale/bot/bot";
const std::filesystem::path kScript = "/home/dev/BOT_BF/main_ws.py";

// "100|300,100": two listeners, the first held by 100, the second by 300 and
// 100; "-" an unreadable table, "" nothing listening, "()" a listener held by
// nobody visible.
std::optional<std::vector<platform::LoopbackListener>> listeners(const QString &text)
{
    // nullopt and an empty vector are different answers: the first must lead to the verdict
    // unreadable, the second to nobodyListens.
    if (text == QLatin1String("-"))
        return std::nullopt;
    std::vector<platform::LoopbackListener> out;
    // Splitting an empty string yields one empty part, so without this return "" would become a
    // listener held by pid 0 instead of an empty table.
    if (text.isEmpty())
        return out;
    for (const QString &listener : text.split(QLatin1Char('|'))) {
        platform::LoopbackListener l;
        // For "()" the holders stay empty but the listener is still added: the port is taken,
        // though no holder can be seen.
        if (listener != QLatin1String("()"))
            for (const QString &pid : listener.split(QLatin1Char(',')))
                l.holders.push_back(pid.toLongLong());
        out.push_back(l);
    }
    return out;
}

// "102:101 101:100": child to parent.
QMap<qint64, qint64> parents(const QString &text)
{
    QMap<qint64, qint64> out;
    // Empty parts are skipped so that "" gives an empty map.
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.insert(pair.section(QLatin1Char(':'), 0, 0).toLongLong(),
                   pair.section(QLatin1Char(':'), 1, 1).toLongLong());
    return out;
}

} // namespace

// Each row describes a process table as short strings. verdict() parses them and wraps them in a
// PeerProbe whose callbacks answer from that data, so judgeChannelPeer() runs without real sockets
// or processes.
class TstBotPeerCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<QString>("listeners");
        QTest::addColumn<QString>("parents");
        // Pids that are the bundled bot; "d:" before those that are the development script bot.
        QTest::addColumn<QString>("runningBots");
        QTest::addColumn<qint64>("startedBot");
        QTest::addColumn<PeerVerdict>("expected");

        QTest::newRow("the bot this launcher started") << "100"
                                                       << "100:1"
                                                       << "" << qint64(100) << PeerVerdict::trusted;
        // Trust reaches down the tree: from 102 the parents lead over 101 to 100, the started bot.
        QTest::newRow("a descendant of it") << "102"
                                            << "102:101 101:100 100:1"
                                            << "" << qint64(100) << PeerVerdict::trusted;
        // A started pid of 0 means that this launcher has no bot of its own here, so the verdict
        // rests on isBot alone.
        QTest::newRow("the bundled bot of an earlier run") << "200"
                                                           << "200:1"
                                                           << "200" << qint64(0) << PeerVerdict::trusted;
        QTest::newRow("the development script bot of an earlier run") << "200"
                                                                      << "200:1"
                                                                      << "d:200" << qint64(0) << PeerVerdict::trusted;
        QTest::newRow("another program") << "300"
                                         << "300:1"
                                         << "" << qint64(100) << PeerVerdict::foreign;
        // The walk goes from the holder upwards only: 50 leads to 1 and never meets 100.
        QTest::newRow("the bot's parent is not the bot") << "50"
                                                         << "100:50 50:1"
                                                         << "" << qint64(100) << PeerVerdict::foreign;
        QTest::newRow("an orphan of an ended bot") << "102"
                                                   << "102:1"
                                                   << "" << qint64(0) << PeerVerdict::foreign;
        QTest::newRow("held by nobody visible") << "()"
                                                << ""
                                                << "" << qint64(100) << PeerVerdict::foreign;
        // Each listener has to be acceptable by itself; 100 doesn't vouch for the socket that 300
        // holds. In the next row both pids hold the same socket, and there one acceptable holder
        // is enough.
        QTest::newRow("one of two listeners foreign") << "100|300"
                                                      << "100:1 300:1"
                                                      << "" << qint64(100) << PeerVerdict::foreign;
        QTest::newRow("a shared socket the bot holds") << "300,100"
                                                       << "100:1 300:1"
                                                       << "" << qint64(100) << PeerVerdict::trusted;
        // 5 and 6 name each other as parent, so the walk has to stop by its own limit and not by
        // reaching a root.
        QTest::newRow("a parent loop ends") << "5"
                                            << "5:6 6:5"
                                            << "" << qint64(100) << PeerVerdict::foreign;
        QTest::newRow("nothing listens") << ""
                                         << ""
                                         << "" << qint64(100) << PeerVerdict::nobodyListens;
        QTest::newRow("unreadable table") << "-"
                                          << ""
                                          << "" << qint64(100) << PeerVerdict::unreadable;
    }
    void verdict()
    {
        QFETCH(QString, listeners);
        QFETCH(QString, parents);
        QFETCH(QString, runningBots);
        QFETCH(qint64, startedBot);
        QFETCH(PeerVerdict, expected);

        // The :: is needed because QFETCH has declared locals with the names of the two helper
        // functions, which hide them here.
        const auto table = ::listeners(listeners);
        const auto parentOf = ::parents(parents);
        QSet<qint64> bundled;
        QSet<qint64> scripts;
        for (QString pid : runningBots.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (pid.startsWith(QLatin1String("d:")))
                scripts.insert(pid.mid(2).toLongLong());
            else
                bundled.insert(pid.toLongLong());
        }
        int lookups = 0;
        PeerProbe probe;
        probe.listeners = [&](std::uint16_t port) {
            // On failure QCOMPARE leaves with a plain return, which a callback that returns a
            // value can't contain. The inner lambda returns nothing and takes it; the failure is
            // recorded and the probe still answers.
            [&] { QCOMPARE(port, kPort); }();
            return table;
        };
        // A pid that the row doesn't list gets parent 0, which marks the top of the tree.
        probe.parentOf = [&](std::int64_t pid) {
            ++lookups;
            return std::int64_t(parentOf.value(pid, 0));
        };
        // Path and kind must both fit: a pid marked "d:" is no bot when asked about the bundled
        // file, and a bundled one none when asked about the script.
        probe.isBot = [&](std::int64_t pid, const platform::BotFile &bot) {
            if (bot.developmentScript)
                return bot.path == kScript && scripts.contains(pid);
            return bot.path == kBundled && bundled.contains(pid);
        };
        QCOMPARE(judgeChannelPeer(probe, kPort, startedBot, {{kBundled}, {kScript, true}}), expected);
        // Guards the cost of the walk, above all in the loop row: parents may be looked up fewer
        // than 200 times for a verdict.
        QVERIFY(lookups < 200);
    }
};

QTEST_GUILESS_MAIN(TstBotPeerCheck)
#include "tst_bot_peer_check.moc"
