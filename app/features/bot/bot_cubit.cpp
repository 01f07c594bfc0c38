#include "bot_cubit.h"

#include "bot_use_case.h"

#include "services/bot/bot_process_service.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_service.h"

namespace bf {

// The channel drops undecoded the lines of a batch that have as many shown lines after them.
static_assert(WsService::kLogLinesKept >= BotCubit::kMaxLogEntries);

namespace {

// How a member of a "state" event reads: its value, absent (missing or null),
// or of the wrong type.
enum class Read { value, absent, wrongType };

template <typename T>
std::optional<T> typedMember(const Json &data, const char *key)
{
    if constexpr (std::is_same_v<T, QString>)
        return jsonString(data, key);
    else if constexpr (std::is_same_v<T, bool>)
        return jsonBool(data, key);
    else
        return jsonInt(data, key);
}

template <typename T>
Read readMember(const Json &data, const char *key, T *out)
{
    auto it = data.find(key);
    if (it == data.end() || it->is_null())
        return Read::absent;
    std::optional<T> value = typedMember<T>(data, key);
    if (!value)
        return Read::wrongType;
    *out = std::move(*value);
    return Read::value;
}

// A member whose wrong type voids the whole event; absent keeps the old value.
template <typename T>
bool keepOrTake(const Json &data, const char *key, T &field)
{
    T value{};
    switch (readMember(data, key, &value)) {
    case Read::value:
        field = std::move(value);
        return true;
    case Read::absent:
        return true;
    case Read::wrongType:
        return false;
    }
    return false;
}

// A member whose wrong type voids the whole event; absent clears the field.
template <typename T>
bool strictOptional(const Json &data, const char *key, std::optional<T> &field)
{
    T value{};
    switch (readMember(data, key, &value)) {
    case Read::value:
        field = std::move(value);
        return true;
    case Read::absent:
        field.reset();
        return true;
    case Read::wrongType:
        return false;
    }
    return false;
}

} // namespace

BotState BotCubit::startState(WsStatus channelStatus)
{
    BotState state;
    state.connStatus = channelStatus;
    return state;
}

// Starts from the channel's current status: a bot that reports its state only
// on connect would otherwise leave a screen opened on an open channel showing
// no connection.
BotCubit::BotCubit(std::unique_ptr<BotUseCase> useCase, BotProcessService &botProcess, Clock &clock, QObject *parent)
    : Cubit<BotState>(startState(useCase->ws().status()), parent), m_useCase(std::move(useCase)), m_clock(clock)
{
    WsService &ws = m_useCase->ws();
    m_subscriptions << connect(&ws, &WsService::events, this, &BotCubit::onEvent)
                    << connect(&ws, &WsService::statusStream, this, &BotCubit::onStatus)
                    << connect(&botProcess, &BotProcessService::exitStream, this, &BotCubit::onProcessExit);
}

BotCubit::~BotCubit() = default;

bool BotCubit::startBot() { return m_useCase->start(); }

bool BotCubit::stopBot() { return m_useCase->stop(); }

void BotCubit::clearLogs()
{
    BotState next = state();
    next.logs = LogList();
    emitState(std::move(next));
}

void BotCubit::close()
{
    for (const auto &c : std::as_const(m_subscriptions))
        disconnect(c);
    m_subscriptions.clear();
    Cubit<BotState>::close();
}

std::optional<BotState> BotCubit::foldState(const BotState &current, const Json &data)
{
    if (!data.is_object())
        return std::nullopt;
    BotState next = current;
    if (!keepOrTake(data, "state", next.botFsmState) || !keepOrTake(data, "running", next.botRunning)
        || !keepOrTake(data, "cycles", next.cycles) || !keepOrTake(data, "errors", next.errors)
        || !strictOptional(data, "current_task", next.currentTask)
        || !strictOptional(data, "task_round", next.taskRound) || !strictOptional(data, "task_rounds", next.taskRounds))
        return std::nullopt;
    next.waitingTask = typedMember<QString>(data, "waiting_task");
    next.waitingUntil = typedMember<qint64>(data, "waiting_until");
    next.stopReason = typedMember<QString>(data, "stop_reason");
    next.hostTrouble = typedMember<QString>(data, "host_trouble");
    next.configProblem = typedMember<QString>(data, "config_problem");
    next.activity = typedMember<QString>(data, "activity");
    next.state = CubitState::success();
    // A state event proves the channel.
    next.connStatus = WsStatus::connected;
    return next;
}

std::optional<LogEntry> BotCubit::readLog(const Json &data)
{
    // The same rule decides which lines of a batch the channel decodes at all.
    if (!isShownLogLine(data))
        return std::nullopt;
    QString fields[3];
    const char *keys[3] = {"time", "level", "msg"};
    const char *fallbacks[3] = {"", "INFO", ""};
    for (int i = 0; i < 3; ++i)
        fields[i] = jsonString(data, keys[i]).value_or(QString::fromLatin1(fallbacks[i]));
    return LogEntry(std::move(fields[0]), std::move(fields[1]), std::move(fields[2]));
}

BotState BotCubit::foldStopped(const BotState &current)
{
    BotState next = current;
    next.state = CubitState::success();
    next.botFsmState = QStringLiteral("IDLE");
    next.botRunning = false;
    next.currentTask.reset();
    next.taskRound.reset();
    next.taskRounds.reset();
    next.waitingTask.reset();
    next.waitingUntil.reset();
    next.hostTrouble.reset();
    next.activity.reset();
    return next;
}

BotState BotCubit::foldStatus(const BotState &current, WsStatus status)
{
    BotState next = current;
    next.connStatus = status;
    if (status == WsStatus::disconnected) {
        next.botRunning = false;
        next.waitingTask.reset();
        next.waitingUntil.reset();
        next.stopReason.reset();
        next.hostTrouble.reset();
        next.configProblem.reset();
        next.activity.reset();
    }
    return next;
}

void BotCubit::onEvent(const WsEvent &event)
{
    if (event.event == QLatin1String("state")) {
        if (auto next = foldState(state(), event.data))
            emitState(std::move(*next));
    } else if (event.event == QLatin1String("log")) {
        if (auto entry = readLog(event.data))
            addLog(std::move(*entry));
    } else if (event.event == QLatin1String("stopped")) {
        emitState(foldStopped(state()));
    }
}

void BotCubit::onStatus(WsStatus status) { emitState(foldStatus(state(), status)); }

void BotCubit::onProcessExit(int exitCode)
{
    const QString time = m_clock.now().toLocalTime().toString(QStringLiteral("HH:mm:ss"));
    addLog(LogEntry::exitEntry(time, exitCode));
}

void BotCubit::addLog(LogEntry entry)
{
    BotState next = state();
    next.logs = next.logs.appended(std::move(entry), kMaxLogEntries);
    emitState(std::move(next));
}

} // namespace bf
