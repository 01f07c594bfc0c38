#include "bot_channel.h"

#include "coro_test.h"

#include <QTest>

namespace bf::test {

BotChannel::BotChannel(Time time)
    : ws(process, time == Time::manual ? static_cast<Clock &>(clock) : systemClock(), bot.url())
{
}

BotChannel::~BotChannel() { await(process.stop()); }

bool BotChannel::up()
{
    if (!bot.startBundled(process))
        return false;
    ws.connect();
    // A bot slow to listen under load meets the channel's back-off (1, 2, 4,
    // 8 s): 20 s covers a bot that listens up to 7 s late.
    if (QTest::qWaitFor([&] { return ws.status() == WsStatus::connected; }, bf::test::kPatienceMs))
        return true;
    qWarning("channel not up: running %d, listening %d, channel %d", process.running(),
             int(!bot.report("listening").isEmpty()), int(ws.status()));
    return false;
}

} // namespace bf::test
