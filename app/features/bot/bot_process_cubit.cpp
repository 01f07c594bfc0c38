/*
 * Launches and ends the bot process and brings it back when it dies. An exit or a long silence
 * leads to _afterDeath, which either reports why no restart follows or sets a timer; _restart then
 * goes through the same _launch as the user's command. Launch, terminate, a stop request and close
 * raise m_generation, and a coroutine that finds its snapshot outdated after a wait gives up. Bot
 * events feed the silence clock and the flags that decide whether work is resumed. As the object
 * can be destroyed during a wait, coroutines test a QPointer to it before touching members again.
 */
#include "bot_process_cubit.h"

#include "port_probe.h"

#include "core/async/await_within.h"
#include "core/async/detached.h"
#include "core/async/ready_signal.h"
#include "core/async/value_notifier.h"
#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"
#include "core/storage/storage_service.h"
#include "services/account/auth_exception.h"
#include "services/account/auth_service.h"
#include "services/bot/bot_command.h"
#include "services/bot/bot_environment.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_service.h"
#include "services/web/error_type_name.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace bf {

namespace {

const QString kRefreshFailed = QStringLiteral("Продление bot_token перед запуском не удалось: ");

// The stop reasons after which the bot waits for the user: a restart would not help.
bool blocksRestart(const std::optional<QString> &reason)
{
    static const QStringList blocking = {QStringLiteral("update_required"), QStringLiteral("bad_resolution"),
                                         QStringLiteral("token_revoked"), QStringLiteral("no_tasks")};
    // No reason at all does not block, so a bot that died without naming one is restarted.
    return reason && blocking.contains(*reason);
}

// Stops a timer and frees it later: it may be the one whose signal is running.
void discard(std::unique_ptr<Timer> &timer)
{
    // The member is null from here on, so the caller can store a new timer in it at once, and
    // discarding twice does no harm.
    if (auto t = std::move(timer)) {
        t->stop();
        t.release()->deleteLater();
    }
}

} // namespace

BotProcessCubit::BotProcessCubit(BotProcessService &botProcess, StorageService &storage, AuthService &auth,
                                 LocalizationCubit &localization, WsService &ws, const BoolNotifier *botSwapInProgress,
                                 Clock &clock, BotProcessCubitOptions options, QObject *parent)
    : Cubit<BotProcessState>(BotProcessState(botProcess.running()), parent), m_botProcess(botProcess),
      m_storage(storage), m_auth(auth), m_localization(localization), m_ws(ws), m_botSwapInProgress(botSwapInProgress),
      m_clock(clock), m_options(std::move(options)), m_origin(clock.monotonicMs())
{
    if (m_options.launcherDir.isEmpty())
        m_options.launcherDir = QCoreApplication::applicationDirPath();
    m_subscriptions << connect(&m_botProcess, &BotProcessService::runningStream, this, &BotProcessCubit::_onRunning);
    // A bot can be running before this object exists, and its start signal is then long past, so
    // the silence watch is begun by hand.
    if (m_botProcess.running())
        _watchStart();
    m_subscriptions << connect(&m_botProcess, &BotProcessService::exitStream, this, &BotProcessCubit::_onProcessExit)
                    << connect(&m_ws, &WsService::events, this, &BotProcessCubit::_onBotEvent)
                    // Delivered inside BotProcessService::stop, before anything is killed.
                    << connect(&m_botProcess, &BotProcessService::stopRequests, this, [this] {
                           if (!isClosed())
                               _cancelRestart();
                       });
}

BotProcessCubit::~BotProcessCubit() = default;

// Milliseconds since this object was built, on the monotonic clock: setting the system time
// neither fakes a silence nor hides one.
qint64 BotProcessCubit::now() const { return m_clock.monotonicMs() - m_origin; }

// Without a notifier no swap is ever in progress.
bool BotProcessCubit::swapInProgress() const { return m_botSwapInProgress && m_botSwapInProgress->value(); }

bool BotProcessCubit::restartPending() const { return m_restartTimer && m_restartTimer->isActive(); }

// Callers name just the fields that change and the rest is carried over. An unset field therefore
// means unchanged, which is why emptying the error or the restart information takes a flag of its
// own.
void BotProcessCubit::publish(BotProcessState::Changes changes) { emitState(state().copyWith(std::move(changes))); }

QCoro::Task<> BotProcessCubit::launch()
{
    // Must come before the cancel: that raises the generation, and a second click would make the
    // launch already under way give up.
    if (m_launchInFlight)
        co_return;
    _cancelRestart();
    co_await _launch();
}

QCoro::Task<> BotProcessCubit::terminate()
{
    // Cancelling first stops a launch that is between two steps and a restart that is waiting,
    // either of which could otherwise bring the bot back after the user ended it.
    _cancelRestart();
    co_await m_botProcess.terminate();
}

void BotProcessCubit::clearError() { publish({.clearError = true}); }

QCoro::Task<> BotProcessCubit::_launch()
{
    if (m_launchInFlight)
        co_return;
    QPointer<BotProcessCubit> self(this);
    const int snapshot = m_generation;
    m_launchInFlight = true;
    publish({.launching = true});
    // Has to run on each way out while the object lives: a flag left set would refuse all later
    // launches and keep the hang check off. It uses members, so self is tested before each call.
    auto finish = [&] {
        m_launchInFlight = false;
        if (!isClosed())
            publish({.launching = false});
    };
    try {
        const std::optional<LaunchTarget> target = co_await _resolveTarget();
        if (!self)
            co_return;
        // The reason, if there is one to show, was already published by _resolveTarget.
        if (!target) {
            finish();
            co_return;
        }
        co_await _refreshToken();
        if (!self)
            co_return;
        // Catches a cancel that came while the folder or the token was awaited: with a snapshot of
        // 4, a terminate makes the generation 5 and no process is started.
        if (isClosed() || m_generation != snapshot) {
            finish();
            co_return;
        }
        co_await _launchProcess(*target, snapshot);
        if (!self)
            co_return;
        finish();
    } catch (...) {
        if (self)
            finish();
        throw;
    }
}

// A bot executable in the launcher's folder wins, and storage is then not asked at all. Otherwise
// the stored bot folder is used with the stored interpreter, or with the one of the folder's
// virtual environment if none is stored. The result is empty when no folder is set or the object
// has gone.
QCoro::Task<std::optional<LaunchTarget>> BotProcessCubit::_resolveTarget()
{
    QPointer<BotProcessCubit> self(this);
    try {
        const QString bundled = BotProcessService::bundledBotPath(m_options.launcherDir);
        const QFileInfo info(bundled);
        if (info.isFile())
            co_return LaunchTarget{bundled, std::nullopt, info.absolutePath()};
    } catch (...) {
        // A failed search is not final: control falls through to the stored folder.
        qCWarning(lcBot).noquote() << QStringLiteral("Поиск bundled bot.exe не удался: ") + currentExceptionText();
    }
    const std::optional<QString> botDir = co_await m_storage.getBotDir();
    if (!self)
        co_return std::nullopt;
    // An empty stored folder is no folder: an interpreter started from it
    // would run in whatever folder the path resolves to.
    if (!botDir || botDir->isEmpty()) {
        if (!isClosed())
            publish({.error = QStringLiteral("bot_dir_not_set")});
        co_return std::nullopt;
    }
    std::optional<QString> python = co_await m_storage.getPythonExe();
    if (!self)
        co_return std::nullopt;
    if (!python)
        python = BotProcessService::venvPythonPath(*botDir);
    co_return LaunchTarget{std::nullopt, python, *botDir};
}

// A failed renewal does not stop the launch: a timeout, a refusal or another error is logged and
// the start goes on with the session as it is. Rejected credentials alone lead to a sign-out.
QCoro::Task<> BotProcessCubit::_refreshToken()
{
    // A local reference, since this object may be gone after the wait and the member could no
    // longer be read for the sign-out below.
    AuthService &auth = m_auth;
    // C++ forbids co_await inside a catch handler, so the handler sets this flag and the sign-out
    // is awaited after it.
    bool revoked = false;
    try {
        const bool inTime = co_await awaitWithin(auth.refresh(), kTokenRenewalLimit, m_clock);
        if (!inTime)
            qCWarning(lcBot).noquote() << kRefreshFailed + QStringLiteral("TimeoutException");
    } catch (const AuthException &e) {
        if (e.kind == AuthErrorKind::invalidCredentials)
            revoked = true;
        else
            qCWarning(lcBot).noquote() << kRefreshFailed + authErrorKindName(e.kind);
    } catch (...) {
        qCWarning(lcBot).noquote() << kRefreshFailed + currentErrorTypeName();
    }
    if (!revoked)
        co_return;
    // The backend rejected the token: the user is signed out before the bot starts.
    try {
        co_await auth.logoutRevoked();
    } catch (...) {
        qCWarning(lcBot).noquote() << kRefreshFailed + currentErrorTypeName();
    }
}

QCoro::Task<> BotProcessCubit::_launchProcess(LaunchTarget target, int snapshot)
{
    QPointer<BotProcessCubit> self(this);
    std::optional<QString> botToken;
    // Read after the renewal, so the bot gets the renewed token, or none if the user has just been
    // signed out.
    if (const auto &session = m_auth.session())
        botToken = session->botToken;
    const BotEnvironment environment =
        botEnvironment(launcherEnvironment(), languageTag(m_localization.state()), botToken, m_options.port);
    // A loop, because another swap can begin before this coroutine runs again. A wait that reaches
    // its limit leaves the loop, and the launch is tried all the same.
    while (swapInProgress()) {
        const bool ended = co_await _swapEnded();
        if (!self)
            co_return;
        if (!ended)
            break;
    }
    // Last look before a process is started; the swap wait above may have been long enough for a
    // cancel or a close.
    if (isClosed() || m_generation != snapshot)
        co_return;
    // Two statements: GCC 12 mishandles temporaries of co_await in a conditional expression.
    LaunchResult result;
    if (target.exePath)
        result = co_await m_botProcess.launchExe(*target.exePath, target.workDir, environment);
    else
        result = co_await m_botProcess.launch(target.workDir, target.pythonPath.value_or(QString()), environment);
    if (!self)
        co_return;
    _handleResult(result);
}

// True once the swap is over, false when the limit ran out first. The value is tested before
// connecting, since a swap that has already ended sends no further change to wait for.
QCoro::Task<bool> BotProcessCubit::_swapEnded()
{
    if (!swapInProgress())
        co_return true;
    ReadySignal over;
    // The signal object is the context of the connection, so the connection ends with this
    // coroutine and cannot reach its locals later.
    QObject::connect(m_botSwapInProgress, &BoolNotifier::changed, &over, [&] {
        if (!m_botSwapInProgress->value())
            over.set();
    });
    QObject::connect(m_botSwapInProgress, &QObject::destroyed, &over, [&] { over.set(); });
    co_return co_await waitWithin(over, kSwapWaitLimit, m_clock);
}

void BotProcessCubit::_handleResult(const LaunchResult &result)
{
    if (const auto *error = std::get_if<LaunchError>(&result)) {
        if (!isClosed())
            publish({.error = error->message});
    } else if (std::holds_alternative<LaunchOk>(result)) {
        // Success publishes nothing here: the running flag comes through _onRunning. The socket is
        // told to connect now because the bot's events arrive over it.
        m_ws.reconnectNow();
    }
}

void BotProcessCubit::_onRunning(bool running)
{
    publish({.isRunning = running});
    if (running)
        _watchStart();
    else
        discard(m_hangTimer);
}

void BotProcessCubit::_watchStart()
{
    m_firstEventAt.reset();
    discard(m_hangTimer);
    // Silence is counted from the start of the process, so a bot that never sends a single event
    // is found hung as well.
    m_lastTickAt = m_lastEventAt = now();
    m_hangTimer = m_clock.createTimer();
    connect(m_hangTimer.get(), &Timer::timeout, this,
            [this] { runDetached(checkHang(), QStringLiteral("Проверка зависания бота не удалась: "), lcBot); });
    m_hangTimer->start(kHangTick, true);
}

void BotProcessCubit::_onBotEvent(const WsEvent &event)
{
    const qint64 t = now();
    m_lastEventAt = t;
    // Reset by _watchStart, so steady running is measured for each process separately and the time
    // before its first event does not count.
    if (!m_firstEventAt)
        m_firstEventAt = t;
    // A bot that has run steadily since its first event gets the full budget again.
    if (m_policy.attempts() > 0 && t - *m_firstEventAt >= BotRestartPolicy::kResetAfter.count())
        m_policy.reset();
    if (event.event == QLatin1String("state")) {
        // An event without this field leaves m_botRunning as it was, whereas the stop reason is
        // replaced each time, so an older one does not linger.
        const auto running = jsonBool(event.data, "running");
        if (running)
            m_botRunning = *running;
        m_stopReason = jsonString(event.data, "stop_reason");
        // Used up by the first state event after a restart. The start command goes out just when
        // the bot says it is not running; if it already runs or does not say, nothing is sent.
        if (m_resumePending) {
            m_resumePending = false;
            if (running && !*running)
                m_ws.send(botCommand("start"));
        }
    } else if (event.event == QLatin1String("stopped")) {
        m_botRunning = false;
    }
}

void BotProcessCubit::_onProcessExit(int)
{
    if (isClosed())
        return;
    // A pending resume counts as running: a bot that dies again before its first state event still
    // had work to take up, and the next restart must remember that.
    _afterDeath(false, m_botRunning || m_resumePending);
}

QCoro::Task<> BotProcessCubit::checkHang()
{
    const qint64 t = now();
    // A long gap between two ticks means that this program did not run either, as when the machine
    // sleeps. The bot could not be heard in that time, so its silence starts again from zero.
    if (t - m_lastTickAt > kSleepGap.count())
        m_lastEventAt = t;
    m_lastTickAt = t;
    if (isClosed())
        co_return;
    // During a launch or a pending restart another path is in charge of the process, and silence
    // is then expected.
    const bool hung = m_hangTimer && !m_launchInFlight && m_botProcess.running() && !restartPending()
        && t - m_lastEventAt >= kHangThreshold.count();
    if (!hung)
        co_return;
    // The watch goes before the wait, so that a further tick cannot begin a second termination.
    discard(m_hangTimer);
    // Taken before the process is ended, because events and exit handling during the wait can
    // change both flags.
    const bool wasRunning = m_botRunning || m_resumePending;
    const int snapshot = m_generation;
    QPointer<BotProcessCubit> self(this);
    co_await m_botProcess.terminate();
    if (!self || isClosed() || m_generation != snapshot)
        co_return;
    _afterDeath(true, wasRunning);
}

void BotProcessCubit::_afterDeath(bool hung, bool wasRunning)
{
    m_botRunning = false;
    m_resumePending = false;
    // A blocking reason counts just for a bot that was idle. With "no_tasks" and no work going on
    // the restart is skipped; with the same reason but work under way it is scheduled.
    if (!wasRunning && blocksRestart(m_stopReason)) {
        publish({.restart = BotRestartInfo::skipped(hung, *m_stopReason)});
        return;
    }
    _scheduleRestart(hung, wasRunning, false);
}

void BotProcessCubit::_scheduleRestart(bool hung, bool wasRunning, bool launchFailed)
{
    discard(m_restartTimer);
    // Each call spends one attempt, and failed launches return here through _restart, so they use
    // up the same budget. When it is spent, no timer is set and the chain ends.
    const auto next = m_policy.next();
    if (!next) {
        publish({.restart = BotRestartInfo::gaveUp(hung, launchFailed)});
        return;
    }
    publish({.restart = BotRestartInfo::waiting(next->attempt, next->delay, hung, launchFailed)});
    _startRestartTimer(next->delay, next->attempt, hung, wasRunning);
}

void BotProcessCubit::_startRestartTimer(Millis delay, int attempt, bool hung, bool wasRunning)
{
    m_restartTimer = m_clock.createTimer();
    connect(m_restartTimer.get(), &Timer::timeout, this, [this, attempt, hung, wasRunning] {
        runDetached(_restart(attempt, hung, wasRunning), QStringLiteral("Перезапуск бота не удался: "), lcBot);
    });
    m_restartTimer->start(delay);
}

QCoro::Task<> BotProcessCubit::_restart(int attempt, bool hung, bool wasRunning)
{
    // Dropped first, so that restartPending no longer reports a timer that has already fired.
    discard(m_restartTimer);
    if (isClosed() || m_botProcess.running())
        co_return;
    if (swapInProgress()) {
        // Goes straight to the timer with the same attempt number: waiting for a swap costs
        // nothing from the restart budget.
        _startRestartTimer(kSwapRetry, attempt, hung, wasRunning);
        co_return;
    }
    QPointer<BotProcessCubit> self(this);
    // Kept as a local because the clean-up after _launch needs the service even when this object
    // has been destroyed.
    BotProcessService &botProcess = m_botProcess;
    const int snapshot = m_generation;
    const bool busy = co_await portBusy(m_options.port, m_clock, kPortProbeLimit);
    if (!self || isClosed() || m_generation != snapshot)
        co_return;
    if (busy) {
        // Something else already answers on the bot's port, so a second bot is not started, and no
        // further attempt is scheduled.
        publish({.restart = BotRestartInfo::elsewhere()});
        co_return;
    }
    // The reason belongs to the dead process; kept, it could block the restart of the new one if
    // that died before its first state event.
    m_stopReason.reset();
    co_await _launch();
    if (!self || isClosed() || m_generation != snapshot) {
        // Overtaken by the user or by the screen going away: the process this
        // restart started must not stay behind.
        if (botProcess.running())
            co_await botProcess.terminate();
        co_return;
    }
    // _launch returns no result, so the service is asked whether a process runs. If so,
    // _onBotEvent resumes the work at the bot's first state event; if not, the next attempt is
    // scheduled.
    if (m_botProcess.running()) {
        m_resumePending = wasRunning;
        publish({.restart = BotRestartInfo::restarted(attempt, hung)});
    } else {
        _scheduleRestart(hung, wasRunning, true);
    }
}

void BotProcessCubit::_cancelRestart()
{
    // Makes waiting coroutines outdated, while the lines below forget the attempts, the resume and
    // the stop reason, so what follows starts with a full budget.
    ++m_generation;
    discard(m_restartTimer);
    m_policy.reset();
    m_resumePending = false;
    m_botRunning = false;
    m_stopReason.reset();
    // Spares the listeners a new state when no restart information is shown.
    if (state().restart())
        publish({.clearRestart = true});
}

void BotProcessCubit::close()
{
    if (isClosed())
        return;
    // Stops waiting coroutines from going on. The handlers are disconnected and the timers dropped
    // before the base class closes, so none of them publishes into a closed cubit. A bot that is
    // running is left running, just no longer watched.
    ++m_generation;
    for (const auto &c : std::as_const(m_subscriptions))
        disconnect(c);
    m_subscriptions.clear();
    discard(m_restartTimer);
    discard(m_hangTimer);
    Cubit<BotProcessState>::close();
}

} // namespace bf
