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
    return QTest::qWaitFor([&] { return ws.status() == WsStatus::connected; }, 10000);
}

} // namespace bf::test
