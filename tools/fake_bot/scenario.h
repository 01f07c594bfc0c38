#pragma once

#include <nlohmann/json.hpp>

#include <QString>

namespace fakebot {

using Json = nlohmann::ordered_json;

// What the test harness asks of this run. Read from fake_bot_scenario.json in
// the bot's folder at start-up and changed live through the control port;
// never taken from the environment the launcher builds. Every key is optional:
//   hang: "silent"|"handshake"   accept but stay mute / never answer the handshake
//   reject_handshake             answer every handshake with 401
//   spawn_grandchild             start a child of its own that outlives nothing
//   spawn_tree                   start a child that starts a grandchild in the
//                                bot's group and one in a session of its own
//   orphan_tree                  with spawn_tree: that child then ends, its two orphaned
//   flood_bytes, flood_exit      write that much mixed stdout/stderr, then maybe exit 0
//   config_delay_ms, config_silent  answer config late / not at all
//   alive_ms                     how often an idle bot reports its state (default 30000)
//   refuse_keys                  keys of set_config refused with a reason
//   config_write_fails           keep changes in memory, report config.json unwritten
//   legacy_config, omit_sections, omit_fields   behave as an older bot (config_store.h)
// The control port takes {"do": ...} with exit (code, after_ms), drop, send
// (text | binary | event), garbage, set (scenario), spawn_grandchild,
// spawn_tree, crash (killed by SIGSEGV), flood (bytes), print (stream, text), log_flood (rate, duration_ms: "log"
// events a second over the channel), stop_listening and listen.
class Scenario {
public:
    static Scenario load(const QString &folder);

    void merge(const Json &overrides);

    bool flag(const char *key) const;
    qint64 number(const char *key, qint64 fallback) const;
    QString text(const char *key) const;
    const Json &value(const char *key) const;

    static QString fileName() { return QStringLiteral("fake_bot_scenario.json"); }

private:
    Json m_values = Json::object();
};

} // namespace fakebot
