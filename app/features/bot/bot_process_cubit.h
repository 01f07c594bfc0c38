#pragma once

#include "bot_process_state.h"
#include "bot_restart_policy.h"
#include "launch_target.h"

#include "core/async/value_notifier.h"
#include "core/constants.h"
#include "core/cubit.h"
#include "core/time/clock.h"
#include "services/bot/launch_result.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace bf {

class AuthService;
class BotProcessService;
class LocalizationCubit;
class StorageService;
class WsService;
struct WsEvent;

struct BotProcessCubitOptions {
    // Where the bundled bot is looked for; the running launcher's folder when empty.
    QString launcherDir;
    int port = kWsPort;
};

// Supervises the bot process for the bot screen: launches it on request
// (finding the program, renewing the session token first, waiting out a bot
// folder swap), stops it, reports launch errors, watches a running bot for
// hangs, and restarts a bot that crashed or hung (three attempts after 5, 20
// and 60 s), resuming its work when it was working. Closing it never stops
// the bot process.
class BotProcessCubit : public Cubit<BotProcessState> {
    Q_OBJECT
public:
    static constexpr Millis kTokenRenewalLimit{5'000};
    static constexpr Millis kSwapWaitLimit{120'000};
    static constexpr Millis kSwapRetry{5'000};
    static constexpr Millis kHangTick{15'000};
    static constexpr Millis kHangThreshold{180'000};
    // A tick this late means the computer slept; it does not count as silence.
    static constexpr Millis kSleepGap{45'000};
    static constexpr Millis kPortProbeLimit{1'000};

    // `botSwapInProgress` may be null: no bot folder swap ever runs.
    BotProcessCubit(BotProcessService &botProcess, StorageService &storage, AuthService &auth,
                    LocalizationCubit &localization, WsService &ws, const BoolNotifier *botSwapInProgress,
                    Clock &clock = systemClock(), BotProcessCubitOptions options = {}, QObject *parent = nullptr);
    ~BotProcessCubit() override;

    // The Launch button: nothing while a launch is in flight.
    QCoro::Task<> launch();
    // The Stop and Cancel restart buttons.
    QCoro::Task<> terminate();
    void clearError();
    // One tick of the hang watch.
    QCoro::Task<> checkHang();
    void close() override;

    const BotRestartPolicy &policy() const { return m_policy; }

private:
    QCoro::Task<> _launch();
    QCoro::Task<std::optional<LaunchTarget>> _resolveTarget();
    QCoro::Task<> _refreshToken();
    QCoro::Task<> _launchProcess(LaunchTarget target, int snapshot);
    QCoro::Task<bool> _swapEnded();
    void _handleResult(const LaunchResult &result);
    void _onRunning(bool running);
    void _watchStart();
    void _onBotEvent(const WsEvent &event);
    void _onProcessExit(int exitCode);
    void _afterDeath(bool hung, bool wasRunning);
    void _scheduleRestart(bool hung, bool wasRunning, bool launchFailed);
    void _startRestartTimer(Millis delay, int attempt, bool hung, bool wasRunning);
    QCoro::Task<> _restart(int attempt, bool hung, bool wasRunning);
    void _cancelRestart();

    void publish(BotProcessState::Changes changes);
    bool swapInProgress() const;
    bool restartPending() const;
    qint64 now() const;

    BotProcessService &m_botProcess;
    StorageService &m_storage;
    AuthService &m_auth;
    LocalizationCubit &m_localization;
    WsService &m_ws;
    const BoolNotifier *m_botSwapInProgress;
    Clock &m_clock;
    BotProcessCubitOptions m_options;

    bool m_launchInFlight = false;
    bool m_botRunning = false;
    std::optional<QString> m_stopReason;
    bool m_resumePending = false;
    int m_generation = 0;
    std::unique_ptr<Timer> m_restartTimer;
    std::unique_ptr<Timer> m_hangTimer;
    qint64 m_origin;
    std::optional<qint64> m_firstEventAt;
    qint64 m_lastEventAt = 0;
    qint64 m_lastTickAt = 0;
    BotRestartPolicy m_policy;
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace bf
