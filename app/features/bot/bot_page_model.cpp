/*
 * Feeds the bot screen from two cubits. A new bot state is compared with a kept copy, the
 * differences become bits in m_held, and these wait until the log model ends a batch; tellHeld
 * then turns them into signals. The getters compute their values from the current state when read,
 * so a signal just tells the views to read again. Notices differ: their finished texts are stored
 * in a keyed list that must be rebuilt. A change of language skips the batch and is told at once.
 */
#include "bot_page_model.h"

#include "bot_cubit.h"
#include "bot_notices.h"
#include "bot_process_cubit.h"
#include "bot_screen_rules.h"
#include "log_list_model.h"
#include "log_selection.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/ui/shown_text.h"
#include "shared/ui/snack_bars.h"
#include "shared/ui/standard_menu_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

#include <utility>

using namespace bf;

// Levels cross from one enum to the other by a plain cast, in restartLevel and tellNotices, so
// both must keep equal numbers. Reordering one of them stops the build here instead of showing an
// error as a warning.
static_assert(int(BotPageModel::Info) == int(BotNoticeLevel::info)
              && int(BotPageModel::Warning) == int(BotNoticeLevel::warning)
              && int(BotPageModel::Error) == int(BotNoticeLevel::error));

namespace {

// An unregistered type gives null and a log line, not a failure, so m_bot and m_process can stay
// null for the whole life of the model. Code that uses them has to check first.
template <typename T>
std::unique_ptr<T> createFromRegistry(const char *name)
{
    if (serviceLocator().isRegistered<T>())
        return serviceLocator().create<T>();
    qCWarning(lcUi).noquote() << QStringLiteral("Экран бота: %1 не зарегистрирован").arg(QLatin1String(name));
    return nullptr;
}

// Handed out by reference, so the fallback must outlive the call; a function static does, and is
// built on first use.
const BotState &emptyBotState()
{
    static const BotState state;
    return state;
}

const BotProcessState &emptyProcessState()
{
    static const BotProcessState state;
    return state;
}

// The change signals a batch tells.
enum Change : unsigned {
    // Each value is one bit, so changes noted between two batches merge by OR and a change noted
    // twice is told once. A new kind of change needs the next free power of two and a branch in
    // tellHeld.
    ConnChange = 1,
    NoticesChange = 2,
    StatusChange = 4,
    ProcessChange = 8,
    RestartChange = 16,
    CyclesChange = 32,
};

} // namespace

// The selection keeps to the log model it is given here, so it must be built after it and
// destroyed before it. The declaration order in the class decides both, not the order of this
// list.
BotPageModel::BotPageModel(QObject *parent)
    : QObject(parent), m_bot(createFromRegistry<BotCubit>("BotCubit")),
      m_process(createFromRegistry<BotProcessCubit>("BotProcessCubit")), m_logs(std::make_unique<LogListModel>()),
      m_selection(std::make_unique<LogSelection>(*m_logs)), m_last(std::make_unique<BotState>()),
      m_notices("notice", {"level", "text", "fixAnchor"})
{
    m_logs->setCatalogue(&l());
    if (m_bot) {
        // The cubit can already hold a state that no later signal would report. It is copied as
        // the base for the first comparison, and its log is posted and flushed here without
        // waiting for a batch.
        connect(m_bot.get(), &CubitBase::changed, this, &BotPageModel::onBotState);
        *m_last = m_bot->state();
        m_logs->post(m_bot->state().logs);
        m_logs->flush();
    }
    if (m_process)
        connect(m_process.get(), &CubitBase::changed, this, &BotPageModel::onProcessState);
    // Tells only the step between empty and not empty: going from 0 to 3 rows emits, going from 3
    // to 5 does not.
    auto followEmpty = [this] {
        const bool empty = m_logs->rowCount() == 0;
        if (empty != m_logEmpty) {
            m_logEmpty = empty;
            Q_EMIT logEmptyChanged();
        }
    };
    connect(m_logs.get(), &QAbstractItemModel::rowsInserted, this, followEmpty);
    connect(m_logs.get(), &QAbstractItemModel::rowsRemoved, this, followEmpty);
    connect(m_logs.get(), &QAbstractItemModel::modelReset, this, followEmpty);
    // The first lines went in before the connections above were made, so the flag is read once by
    // hand.
    m_logEmpty = m_logs->rowCount() == 0;
    // The one place that releases the noted changes: without this connection nothing passed to
    // tell would reach the views.
    connect(m_logs.get(), &LogListModel::batchEnded, this, &BotPageModel::tellHeld);
    connect(m_selection.get(), &LogSelection::changed, this, &BotPageModel::selectionChanged);
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &BotPageModel::onLocale);
    // The list is not computed on reading, so notices already due at the start have to be filled
    // in here.
    tellNotices();
}

BotPageModel::~BotPageModel()
{
    // The screen owns what it requested; the bot process keeps running.
    if (m_bot)
        m_bot->close();
    if (m_process)
        m_process->close();
}

const AppLocalizations &BotPageModel::l() const { return AppLocalizations::of(); }

const BotState &BotPageModel::bot() const { return m_bot ? m_bot->state() : emptyBotState(); }

void BotPageModel::setShown(bool shown)
{
    // A repeated value stops here, so the log is held or released once for each real change.
    if (shown == m_shown)
        return;
    m_shown = shown;
    // A release tells the held log and, through batchEnded, the held figures.
    m_logs->setHeld(!shown);
    Q_EMIT shownChanged();
}

void BotPageModel::tell(unsigned changes)
{
    // A batch is asked for even when no line came with the change, because tellHeld runs at the
    // end of a batch and figures alone would otherwise wait for the next log line.
    m_held |= changes;
    m_logs->schedule();
}

void BotPageModel::tellHeld()
{
    // The mask is emptied before the signals go out. A handler that leads back to tell then adds
    // to a fresh mask, and its bit is kept for the next batch instead of being wiped.
    const unsigned held = std::exchange(m_held, 0u);
    if (held & ConnChange)
        Q_EMIT connChanged();
    if (held & NoticesChange)
        tellNotices();
    if (held & StatusChange)
        Q_EMIT statusChanged();
    if (held & CyclesChange)
        Q_EMIT cyclesChanged();
    if (held & ProcessChange)
        Q_EMIT processChanged();
    if (held & RestartChange)
        Q_EMIT restartChanged();
}

void BotPageModel::onBotState()
{
    const BotState &now = m_bot->state();
    // This refers to the kept copy itself, so all comparisons must come before that copy is
    // overwritten at the end; after it, old and new would look equal.
    const BotState &was = *m_last;
    unsigned changes = 0;
    if (now.connStatus != was.connStatus)
        changes |= ConnChange;
    if (now.configProblem != was.configProblem || now.stopReason != was.stopReason
        || now.hostTrouble != was.hostTrouble)
        changes |= NoticesChange;
    if (!(now.logs == was.logs))
        m_logs->post(now.logs);
    // Most events are log lines: the figures are told only when they changed,
    // and the cycle count, which a working bot raises with nearly every line,
    // apart from the rest.
    if (now.cycles != was.cycles)
        changes |= CyclesChange;
    // The connection status counts here as well as for ConnChange, since the status getters are
    // given the whole state: a change of it alone yields 1 | 4 = 5. A field that those getters
    // come to use must join this list, or their texts go stale.
    if (now.connStatus != was.connStatus || now.botFsmState != was.botFsmState || now.botRunning != was.botRunning
        || now.errors != was.errors || now.currentTask != was.currentTask || now.taskRound != was.taskRound
        || now.taskRounds != was.taskRounds || now.waitingTask != was.waitingTask
        || now.waitingUntil != was.waitingUntil || now.activity != was.activity)
        changes |= StatusChange;
    *m_last = now;
    if (changes)
        tell(changes);
}

void BotPageModel::onProcessState()
{
    const BotProcessState &s = m_process->state();
    unsigned changes = ProcessChange;
    // Zero stands for no restart information. An unchanged identity yields 8, process only; a new
    // or vanished one yields 8 | 16 = 24, so the restart bar is not read again for unrelated
    // process changes.
    const quint64 restart = s.restart() ? s.restart()->identity() : 0;
    if (restart != m_restartIdentity) {
        m_restartIdentity = restart;
        changes |= RestartChange;
    }
    tell(changes);
    // The flag keeps one timer pending at most: several states that carry the same error before
    // the timer fires still give one message.
    if (s.error() && !m_errorScheduled) {
        // After the frame that shows the state, and only while the screen is there.
        m_errorScheduled = true;
        QTimer::singleShot(0, this, &BotPageModel::showPendingError);
    }
}

void BotPageModel::showPendingError()
{
    // Reset before the early returns, so that an error which has gone by now does not block the
    // next one. The error is read afresh below because the state may have moved on since the timer
    // was set.
    m_errorScheduled = false;
    if (!m_process || m_process->isClosed())
        return;
    const auto error = m_process->state().error();
    if (!error)
        return;
    Q_EMIT launchFailed(botScreen::launchFailedText(l(), *error));
    // Left in the state, the error would be announced again at the next process change. Clearing
    // it publishes a state that comes back to onProcessState, where no error is found and no timer
    // is set.
    m_process->clearError();
}

// No cubit state changes with the language, so no comparison would notice it, and the signals are
// sent directly. The getters then build new texts, while the notice rows hold finished ones and
// are rebuilt. Process properties are plain flags and need no signal.
void BotPageModel::onLocale()
{
    m_logs->setCatalogue(&l());
    Q_EMIT connChanged();
    Q_EMIT restartChanged();
    Q_EMIT statusChanged();
    Q_EMIT cyclesChanged();
    tellNotices();
    Q_EMIT textsChanged();
}

QString BotPageModel::connText() const { return botScreen::connText(l(), bot().connStatus); }
QString BotPageModel::connColorRole() const { return botScreen::connColorRole(bot().connStatus); }

bool BotPageModel::isRunning() const { return (m_process ? m_process->state() : emptyProcessState()).isRunning(); }
bool BotPageModel::launching() const { return (m_process ? m_process->state() : emptyProcessState()).launching(); }
bool BotPageModel::launchEnabled() const { return m_process && botScreen::launchEnabled(m_process->state()); }
bool BotPageModel::showCancelRestart() const { return m_process && botScreen::showCancelRestart(m_process->state()); }

QString BotPageModel::restartText() const
{
    if (!m_process)
        return {};
    const auto notice = restartNotice(l(), m_process->state().restart());
    return notice ? notice->text : QString();
}

BotPageModel::NoticeLevel BotPageModel::restartLevel() const
{
    if (!m_process)
        return Info;
    const auto notice = restartNotice(l(), m_process->state().restart());
    return notice ? NoticeLevel(notice->level) : Info;
}

QString BotPageModel::statusText() const { return botScreen::statusText(l(), bot()); }
QString BotPageModel::statusColorRole() const { return botScreen::statusColorRole(bot()); }
QString BotPageModel::taskText() const { return botScreen::taskText(l(), bot()); }
bool BotPageModel::taskMuted() const { return botScreen::taskMuted(l(), bot()); }
QString BotPageModel::cycles() const { return QString::number(bot().cycles); }
QString BotPageModel::errors() const { return QString::number(bot().errors); }
QString BotPageModel::errorsColorRole() const { return botScreen::errorsColorRole(bot()); }
bool BotPageModel::startEnabled() const { return botScreen::startEnabled(bot()); }
bool BotPageModel::stopEnabled() const { return botScreen::stopEnabled(bot()); }

void BotPageModel::tellNotices()
{
    const BotState &s = bot();
    // The combined list does not say where a notice came from, so the configuration and host
    // notices are built once more and matched by equality; what matches neither is the stop
    // reason. With host trouble and a stop reason but no configuration problem, the keys come out
    // as "stop", "host".
    const auto config = configProblemNotice(l(), s.configProblem);
    const auto host = hostTroubleNotice(l(), s.hostTrouble);
    QList<KeyedListModel::Row> rows;
    for (const BotNotice &n : botStatusNotices(l(), s.configProblem, s.hostTrouble, s.stopReason)) {
        // Each source gives at most one notice: the source is its identity, so
        // that a changed text is the same notice changed.
        const QString source = config && n == *config ? QStringLiteral("config")
            : host && n == *host                      ? QStringLiteral("host")
                                                      : QStringLiteral("stop");
        rows.append({source,
                     QVariantMap{{QStringLiteral("level"), int(NoticeLevel(n.level))},
                                 {QStringLiteral("text"), boundedText(n.text)},
                                 {QStringLiteral("fixAnchor"), n.fixAnchor.value_or(QString())}}});
    }
    m_notices.setRows(std::move(rows));
}

QAbstractItemModel *BotPageModel::logModel() const { return m_logs.get(); }
bool BotPageModel::logEmpty() const { return m_logEmpty; }
bool BotPageModel::hasSelection() const { return m_selection->hasSelection(); }
int BotPageModel::selectionRevision() const { return m_selection->revision(); }

void BotPageModel::selectFrom(qulonglong identity, int offset) { m_selection->start(identity, offset); }
void BotPageModel::selectTo(qulonglong identity, int offset) { m_selection->extend(identity, offset); }
void BotPageModel::clearSelection() { m_selection->clear(); }
void BotPageModel::selectAll() { m_selection->selectAll(); }

QPoint BotPageModel::selectionRange(qulonglong identity, int length, int) const
{
    return m_selection->rangeIn(identity, length);
}

void BotPageModel::launch()
{
    // Returns without waiting for the launch. Its progress and a launch error come back as process
    // state, through onProcessState.
    if (m_process)
        runDetached(m_process->launch(), QStringLiteral("Запуск бота не удался: "), lcBot);
}

void BotPageModel::terminate()
{
    if (m_process)
        runDetached(m_process->terminate(), QStringLiteral("Остановка бота не удалась: "), lcBot);
}

void BotPageModel::startBot()
{
    if (m_bot)
        m_bot->startBot();
}

void BotPageModel::stopBot()
{
    if (m_bot)
        m_bot->stopBot();
}

void BotPageModel::clearLogs()
{
    if (m_bot)
        m_bot->clearLogs();
}

void BotPageModel::retellLog() { m_logs->retell(); }

void BotPageModel::copyAll()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Takes the lines from the bot state, not from the log model, so lines the model has not yet
    // shown are copied too.
    clipboard->setText(botScreen::copyAllText(l(), bot().logs));
    SnackBars::instance().show(l().logCopied());
}

void BotPageModel::copySelection()
{
    const QString text = m_selection->selectedText();
    // With nothing selected the clipboard keeps its content.
    if (text.isEmpty())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString BotPageModel::copyText() const { return standardMenuText("&Copy"); }
QString BotPageModel::selectAllText() const { return standardMenuText("Select All"); }

QString BotPageModel::upper(const QString &text) const
{
    // QString's own toUpper ignores the language, which gives wrong capitals where the rules
    // differ, as for the Turkish dotted i.
    return QLocale(LocalizationScope::instance().locale().toString()).toUpper(text);
}
