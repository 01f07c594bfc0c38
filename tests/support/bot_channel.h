#pragma once

#include "fake_bot_harness.h"

#include "core/time/manual_clock.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_service.h"

namespace bf::test {

// The fake bot started by its own process service and the channel to it. The
// channel's reconnects wait on real time, or on `clock` for a manual channel.
// The bot is stopped when the channel goes away.
struct BotChannel {
    enum class Time { real, manual };

    explicit BotChannel(Time time = Time::real);
    ~BotChannel();

    TestStorage store;
    FakeBotHarness bot;
    BotProcessService process{*store.storage};
    ManualClock clock;
    WsService ws;

    // Starts the bundled bot and connects; true once the channel is connected.
    bool up();
};

} // namespace bf::test
