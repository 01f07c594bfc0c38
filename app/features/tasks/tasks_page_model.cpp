/*
 * Feeds the tasks page from the cubit's state and turns the user's actions into saves. A state
 * change arrives in onState, which updates the travel choice, has rebuild renew the rows and the
 * shared block, and then signals the page. Actions check the current configuration first and send
 * through sendWith, except the task order, which goes to the cubit directly. The page keeps
 * showing the bot's values until its answer comes, so m_sent holds values sent but not yet
 * answered, and quick repeated actions build on those.
 */
#include "tasks_page_model.h"

#include "save_notice_snack_bar.h"
#include "saver.h"
#include "shared_block.h"
#include "task_list_model.h"
#include "task_rows.h"
#include "travel_choice.h"
#include "unreadable_settings_message.h"

#include "core/log.h"
#include "core/service_locator.h"
#include "features/bot/bot_labels.h"
#include "features/tasks/cubits/tasks_config_cubit.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

using namespace bf;

namespace {

// How long the saved mark of a name stays after a notice.
constexpr Millis kSavedMarkShown{2000};

} // namespace

namespace {

// Null when no cubit is registered. The page then shows as disconnected and the actions do
// nothing, so the members below test m_cubit before using it.
std::unique_ptr<TasksConfigCubit> requestCubit()
{
    if (serviceLocator().isRegistered<TasksConfigCubit>())
        return serviceLocator().create<TasksConfigCubit>();
    qCWarning(lcUi).noquote() << QStringLiteral("Экран задач: TasksConfigCubit не зарегистрирован");
    return nullptr;
}

Json listJson(const QStringList &items)
{
    Json out = Json::array();
    for (const QString &item : items)
        out.push_back(item.toStdString());
    return out;
}

// The reverse of listJson. Anything but an array gives an empty list, and items that are not
// strings are dropped.
QStringList listOf(const Json &items)
{
    QStringList out;
    if (items.is_array())
        for (const Json &item : items)
            if (item.is_string())
                out.append(jsonToQString(item));
    return out;
}

// Tells commitField whether a scope is saved as a section or as a task.
bool isSection(const QString &scope) { return sectionKeys().contains(scope); }

// The connection is tested first: a configuration left over from before a disconnect must not keep
// the settings view up.
TasksPageModel::View viewOf(const TasksConfigState &state)
{
    if (!state.connected)
        return TasksPageModel::Disconnected;
    return state.config ? TasksPageModel::Settings : TasksPageModel::Loading;
}

// rebuild hands the travel mode to the page as a number and chooseTravelMode casts the page's
// choice back, so both enums must number the modes alike.
static_assert(int(TasksPageModel::Asap) == int(TravelMode::asap)
              && int(TasksPageModel::Scheduled) == int(TravelMode::scheduled));

// Null when the task has no panel or the panel has no such control; toggle and choose then do
// nothing.
const PanelControl *findControl(const TaskListModel &tasks, const QString &task, const QString &id)
{
    const PanelControlsModel *panel = tasks.controls(task);
    if (!panel)
        return nullptr;
    for (const PanelControl &c : panel->controls())
        if (c.id == id)
            return &c;
    return nullptr;
}

} // namespace

// The state at hand is copied to m_last before connecting, so the first onState compares against
// what the page already shows. The first rebuild fills the block, so the page has values to read
// at once. A new locale runs rebuild again because the texts are stored in the block and the rows.
TasksPageModel::TasksPageModel(QObject *parent)
    : QObject(parent), m_cubit(requestCubit()), m_tasks(std::make_unique<TaskListModel>()),
      m_travel(std::make_unique<TravelChoice>()), m_last(std::make_unique<TasksConfigState>())
{
    if (m_cubit) {
        *m_last = m_cubit->state();
        connect(m_cubit.get(), &CubitBase::changed, this, &TasksPageModel::onState);
    }
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &TasksPageModel::rebuild);
    rebuild();
}

TasksPageModel::~TasksPageModel()
{
    // The screen closes what it requested; waiting for a confirmation ends with it.
    if (m_cubit)
        m_cubit->close();
}

const AppLocalizations &TasksPageModel::l() const { return AppLocalizations::of(); }

// Points into the cubit's current state and is null before a configuration has come. Fetch it anew
// in each action rather than keep it, since a later state may replace what it points to.
const TasksConfig *TasksPageModel::config() const
{
    return m_cubit && m_cubit->state().config ? &*m_cubit->state().config : nullptr;
}

// Marks use the cubit's clock when there is one, so both run on the same time.
Clock &TasksPageModel::clock() const { return m_cubit ? m_cubit->clock() : systemClock(); }

TasksPageModel::View TasksPageModel::view() const { return m_cubit ? viewOf(m_cubit->state()) : Disconnected; }

QString TasksPageModel::unreadableText() const
{
    const TasksConfig *c = config();
    return c ? unreadableSettingsMessage(l(), c->issues).value_or(QString()) : QString();
}

bool TasksPageModel::adsOff() const
{
    const TasksConfig *c = config();
    return c && bf::adsOff(*c);
}

QAbstractItemModel *TasksPageModel::tasks() const { return m_tasks.get(); }

// The steps depend on their order. The old state is copied before m_last is overwritten, and the
// travel choice hears of the new record before rebuild reads it. configChanged follows rebuild, so
// listeners find the new rows and block.
void TasksPageModel::onState()
{
    const TasksConfigState &now = m_cubit->state();
    const TasksConfigState was = *m_last;
    *m_last = now;
    if (viewOf(was) != viewOf(now))
        Q_EMIT viewChanged();
    // No answer can be expected for values sent before the connection broke, so the next action
    // starts from the configuration again.
    if (!now.connected)
        m_sent.clear();
    const bool configNew = !(now.config == was.config);
    // The new configuration replaces what was assumed from sent values. A stepper that had
    // remembered 7 counts on from whatever the bot now reports.
    if (configNew) {
        m_sent.clear();
        if (now.config)
            m_travel->onRecord(now.config->travel);
        rebuild();
        Q_EMIT configChanged();
    }
    // onNotice refreshes the fields itself, so the plain refresh runs only when there is no new
    // notice. A state that brings both gives one refresh.
    if (isNewNotice(was.notice, now.notice))
        onNotice(*now.notice);
    else if (configNew)
        Q_EMIT fieldsRefresh();
}

// A notice ends the wait for an answer whatever its outcome, so the remembered values are dropped
// before the fields return to the bot's. Some notices have no snack bar text, and the names listed
// get their mark either way.
void TasksPageModel::onNotice(const SaveNotice &notice)
{
    m_sent.clear();
    if (const auto bar = saveNoticeSnackBar(l(), notice)) {
        Q_EMIT errorSnackBar(bar->text, int(bar->duration.count()));
    }
    for (const QString &name : notice.names)
        showMark(name);
    Q_EMIT fieldsRefresh();
}

// Each name has one timer, made on first use and kept for later saves. The timer is started on
// every call, but the list changes and signals only when the mark is not up yet.
void TasksPageModel::showMark(const QString &name)
{
    auto &timer = m_markTimers[name];
    if (!timer) {
        timer = clock().createTimer(this);
        // The name is captured by value because the timeout comes long after the caller's string
        // may be gone.
        connect(timer.get(), &Timer::timeout, this, [this, name] {
            m_marks.removeAll(name);
            ++m_marksRevision;
            Q_EMIT savedMarksChanged();
        });
    }
    timer->start(kSavedMarkShown);
    if (!m_marks.contains(name)) {
        m_marks.append(name);
        ++m_marksRevision;
        Q_EMIT savedMarksChanged();
    }
}

// Rebuilds the rows and the whole shared block from the current configuration, and also runs after
// a card or travel choice changes with no new configuration. Without a configuration the rows are
// left as they are and the block takes the defaults.
void TasksPageModel::rebuild()
{
    // Before the first configuration the hidden block shows the defaults.
    static const TasksConfig defaults;
    const TasksConfig *c = config();
    if (c)
        m_tasks->setConfig(l(), *c);
    else
        c = &defaults;
    const AppLocalizations &t = l();

    QVariantMap ads;
    const QList<AdPlace> places = adPlaces(*c);
    ads[QStringLiteral("present")] = c->ads.has_value();
    // A missing ads section shows as on, in line with bf::adsOff; `present` tells the page the two
    // cases apart.
    ads[QStringLiteral("on")] = !c->ads || c->ads->watch;
    ads[QStringLiteral("summary")] = adsSummary(t, *c);
    ads[QStringLiteral("usable")] = adsUsable(*c);
    ads[QStringLiteral("castleFood")] = c->ads && c->ads->castleFood;
    ads[QStringLiteral("allState")] = allPlacesState(places);
    QVariantList placeList;
    for (const AdPlace &p : places) {
        const QString title = taskTitle(t, p.task);
        // A place with the key `watch_ad` bears the task's plain title, and other keys get the
        // on-loss wording, so a task with both switches shows two distinct lines.
        placeList.append(
            QVariantMap{{QStringLiteral("task"), p.task},
                        {QStringLiteral("key"), p.key},
                        {QStringLiteral("title"), p.key == QLatin1String("watch_ad") ? title : t.adsOnLoss(title)},
                        {QStringLiteral("value"), p.value}});
    }
    ads[QStringLiteral("places")] = placeList;

    QVariantMap emotions;
    emotions[QStringLiteral("present")] = c->emotions.has_value();
    // Default values stand in for a missing section so the fields below can be read without a
    // test; `on` still checks that the section exists.
    const EmotionsConfig e = c->emotions.value_or(EmotionsConfig());
    emotions[QStringLiteral("on")] = c->emotions && e.enabled;
    emotions[QStringLiteral("summary")] = emotionsSummary(t, *c);
    emotions[QStringLiteral("walk")] = e.walk;
    emotions[QStringLiteral("walkDelay")] = e.walkDelayMin;
    emotions[QStringLiteral("delayUsable")] = e.enabled && e.walk;
    // The same rule as for panel controls: an issue on the section with no keys named, or one
    // naming the delay, means the delay must be sent even when unchanged.
    emotions[QStringLiteral("forceDelay")] = c->issues.contains(QStringLiteral("emotions"))
        && (c->issues.keysOf(QStringLiteral("emotions")).isEmpty()
            || c->issues.keysOf(QStringLiteral("emotions")).contains(QStringLiteral("walk_delay_min")));
    QVariantList chips;
    // The record lists the icons to skip, so a chip is selected when its icon is not in that list.
    for (const EmotionChip &chip : emotionChips(t))
        chips.append(QVariantMap{{QStringLiteral("icon"), chip.icon},
                                 {QStringLiteral("glyph"), chip.glyph},
                                 {QStringLiteral("label"), chip.label},
                                 {QStringLiteral("resource"), chip.resource},
                                 {QStringLiteral("selected"), !e.skipIcons.contains(chip.icon)}});
    emotions[QStringLiteral("chips")] = chips;

    QVariantMap travel;
    const TravelConfig &r = c->travel;
    travel[QStringLiteral("available")] = r.available;
    travel[QStringLiteral("on")] = r.available && r.enabled;
    travel[QStringLiteral("summary")] = travelSummary(t, *c);
    travel[QStringLiteral("cyclic")] = c->isCyclic(QStringLiteral("travel"));
    travel[QStringLiteral("watchAd")] = r.watchAd;
    travel[QStringLiteral("watchAdUsable")] = !bf::adsOff(*c);
    travel[QStringLiteral("watchAdSubtitle")] = bf::adsOff(*c) ? t.adsOffInBlock() : t.travelWatchAdHint();
    // Mode and times come from the travel choice, not straight from the record, so that a choice
    // made in the panel but not yet sent stays visible.
    const TravelMode mode = m_travel->shownMode(r);
    const QStringList times = m_travel->shownTimes(r);
    travel[QStringLiteral("mode")] = int(mode);
    travel[QStringLiteral("times")] = times;
    travel[QStringLiteral("duration")] = int(r.duration);
    travel[QStringLiteral("canAdd")] = m_travel->canAddTime(r);
    // Scheduled without times is a state the page must point out; with the other mode an empty
    // list is normal.
    travel[QStringLiteral("noTimes")] = mode == TravelMode::scheduled && times.isEmpty();
    travel[QStringLiteral("atLimit")] = !m_travel->canAddTime(r);
    const QTime start = m_travel->pickerStart(r);
    travel[QStringLiteral("pickerHour")] = start.hour();
    travel[QStringLiteral("pickerMinute")] = start.minute();

    QVariantMap session;
    // As with ads, a session section the bot did not send shows as on, here with the older bot's
    // text instead of the hint.
    session[QStringLiteral("present")] = c->session.has_value();
    session[QStringLiteral("on")] = !c->session || c->session->reenter;
    session[QStringLiteral("subtitle")] = c->session ? t.sessionReenterHint() : t.blockOldBot();

    // The block is replaced as a whole before the signal, so the page never reads a mix of old and
    // new parts.
    m_block = QVariantMap{{QStringLiteral("ads"), ads},
                          {QStringLiteral("emotions"), emotions},
                          {QStringLiteral("travel"), travel},
                          {QStringLiteral("session"), session}};
    Q_EMIT blockChanged();
}

// Passes the result through, so callers can remember a value only after it was really sent.
bool TasksPageModel::report(bool sent)
{
    // A change that could not be sent leaves every field on the bot's value.
    if (!sent)
        Q_EMIT fieldsRefresh();
    return sent;
}

// Sends nothing without a configuration and returns false. The saver lives just for this call, and
// its error texts are passed on as the page's snack bar signal. `name` is what the save is filed
// under and may differ from the task that changes.
bool TasksPageModel::sendWith(const QString &name, const std::function<bool(Saver &)> &send)
{
    if (!m_cubit || !config())
        return false;
    Saver saver(
        m_cubit.get(), name, [this](const QString &text, int durationMs) { Q_EMIT errorSnackBar(text, durationMs); },
        l().settingsNotSaved());
    return report(send(saver));
}

// Sends a single field, so the task's other settings are not part of the message. setPlace passes
// "ads" as the name and the real task separately.
void TasksPageModel::saveTask(const QString &name, const QString &task, const QString &key, const Json &value)
{
    Json fields = Json::object();
    fields[key.toStdString()] = value;
    sendWith(name, [&](Saver &s) { return s.task(fields, task); });
}

void TasksPageModel::saveSection(const QString &section, const QString &key, const Json &value)
{
    Json fields = Json::object();
    fields[key.toStdString()] = value;
    sendWith(section, [&](Saver &s) { return s.section(section, fields); });
}

// The value last sent for a slot and not yet answered, or none. It is parsed back from the text
// that remember stored.
std::optional<Json> TasksPageModel::sent(const QString &slot) const
{
    const auto it = m_sent.constFind(slot);
    if (it == m_sent.constEnd())
        return std::nullopt;
    return Json::parse(*it);
}

// Call this after a successful send only; a value that never left would shift the base of the next
// step.
void TasksPageModel::remember(const QString &slot, const Json &value) { m_sent.insert(slot, value.dump()); }

void TasksPageModel::setEnabled(const QString &task, bool value)
{
    const TasksConfig *c = config();
    if (c && availableOf(*c, task))
        saveTask(task, task, QStringLiteral("enabled"), value);
}

// The new value is the opposite of the one in the configuration, whatever the page shows.
void TasksPageModel::toggleCyclic(const QString &task)
{
    const TasksConfig *c = config();
    if (c && availableOf(*c, task))
        saveTask(task, task, QStringLiteral("cyclic"), !c->isCyclic(task));
}

// Steps by exactly one from the last sent count, or from the row's count when nothing is waiting.
// With 5 shown, two quick taps on plus send 6 and then 7; without the remembered 6 both would send
// 6.
void TasksPageModel::stepRepeats(const QString &task, int delta)
{
    const TasksConfig *c = config();
    if (!c || (delta != 1 && delta != -1))
        return;
    std::optional<qint64> shown;
    for (const TaskRow &row : m_tasks->rows())
        if (row.key == task)
            shown = row.repeats;
    // No count means the row has no stepper, as for a cathedral that repeats until its resources
    // run out.
    if (!shown)
        return;
    const QString slot = task + QStringLiteral("/repeats");
    const qint64 base = sent(slot).value_or(Json(*shown)).get<qint64>();
    // Checked against the base, not the shown count: with 998 shown and 999 already sent, another
    // plus does nothing.
    if ((delta < 0 && base <= kRepeatsMin) || (delta > 0 && base >= kRepeatsMax))
        return;
    const qint64 next = base + delta;
    Json fields{{"repeats", next}};
    if (sendWith(task, [&](Saver &s) { return s.task(fields, task); }))
        remember(slot, next);
}

// `to` is a row index with travel left out. A second move made before the answer starts from the
// order already sent, so the first move is not lost.
void TasksPageModel::moveTask(const QString &task, int to)
{
    const TasksConfig *c = config();
    if (!m_cubit || !c)
        return;
    const auto sentOrder = sent(QStringLiteral("task_order"));
    const QStringList base = sentOrder ? listOf(*sentOrder) : c->order;
    QStringList visible = base;
    // Travel has no row, so it must be out before indexes are compared with the page's.
    visible.removeAll(QStringLiteral("travel"));
    const int from = int(visible.indexOf(task));
    if (from < 0 || to < 0 || to >= visible.size() || from == to)
        return;
    const QStringList order = reorderVisible(base, from, to);
    // No reply is awaited: the rows move when the bot's answer brings the order.
    if (m_cubit->saveOrder(order)) {
        remember(QStringLiteral("task_order"), listJson(order));
    } else {
        // This save does not go through a Saver, so the error is announced here.
        Q_EMIT errorSnackBar(l().settingsNotSaved(), int(kNotSavedSnackBar.count()));
    }
}

// Power-ceiling controls are accepted too, because their `key` is the switch of the pair; the
// number goes through commitField.
void TasksPageModel::toggle(const QString &task, const QString &controlId)
{
    const PanelControl *control = findControl(*m_tasks, task, controlId);
    if (!control || !control->usable
        || (control->kind != PanelControl::Kind::toggle && control->kind != PanelControl::Kind::powerCeiling))
        return;
    const bool shown = control->value.toBool();
    // An inverted switch already shows the opposite of its key, so sending the shown value flips
    // the key. With pick_spend_all true the switch shows off, and a tap sends false.
    saveTask(task, task, control->key, control->inverted ? shown : !shown);
}

// The index comes from the page and is checked against the option list before use.
void TasksPageModel::choose(const QString &task, const QString &controlId, int index)
{
    const PanelControl *control = findControl(*m_tasks, task, controlId);
    if (!control || control->kind != PanelControl::Kind::dropdown || index < 0 || index >= control->optionValues.size())
        return;
    // The bot's own choice again is sent only to repair a value it could not read.
    if (index == control->value.toInt() && !control->forceSend)
        return;
    const QVariant value = control->optionValues[index];
    // Enum options go out as their wire text and second counts as numbers, following the type
    // stored in optionValues. Index 2 of the dungeon's partner wait sends the number 60.
    saveTask(task, task, control->key,
             value.typeId() == QMetaType::QString ? Json(value.toString().toStdString()) : Json(value.toLongLong()));
}

// `scope` is a section or a task key. The power ceiling is sent as a floating-point number to keep
// its fraction, while the other fields are whole numbers.
void TasksPageModel::commitField(const QString &scope, const QString &key, const QVariant &value)
{
    if (isSection(scope))
        saveSection(scope, key, value.toLongLong());
    else if (key == QLatin1String("power_ceiling"))
        saveTask(scope, scope, key, value.toDouble());
    else
        saveTask(scope, scope, key, value.toLongLong());
}

// A tap on the open card closes it and a tap on another switches to that one, so at most one card
// is open. NoCard closes whatever is open and does nothing when none is.
void TasksPageModel::toggleCard(Card card)
{
    if (card < NoCard || card > TravelCard)
        return;
    const Card next = m_openCard == card ? NoCard : card;
    if (next == m_openCard)
        return;
    // Closing the travel panel drops its unsent choice.
    if (m_openCard == TravelCard)
        m_travel->clear();
    m_openCard = next;
    Q_EMIT openCardChanged();
    // Needed even though the configuration is unchanged: after the clear above, the block must
    // show the bot's mode and times again.
    rebuild();
}

// Without an ads section there is nothing to switch, so the call is dropped.
void TasksPageModel::setAdsWatch(bool value)
{
    const TasksConfig *c = config();
    if (c && c->ads)
        saveSection(QStringLiteral("ads"), QStringLiteral("watch"), value);
}

void TasksPageModel::setCastleFood(bool value)
{
    const TasksConfig *c = config();
    // Castle food belongs to watching ads and can be changed only while that is on.
    if (c && c->ads && c->ads->watch)
        saveSection(QStringLiteral("ads"), QStringLiteral("castle_food"), value);
}

// Changes the ad switches of several tasks in one message instead of one save per place. An empty
// change sends nothing.
void TasksPageModel::toggleAllPlaces()
{
    const TasksConfig *c = config();
    if (!c || !adsUsable(*c))
        return;
    const Json change = allPlacesChange(adPlaces(*c));
    if (!change.empty())
        sendWith(QStringLiteral("ads"), [&](Saver &s) { return s.tasks(change); });
}

void TasksPageModel::setPlace(const QString &task, const QString &key, bool value)
{
    const TasksConfig *c = config();
    if (!c || !adsUsable(*c))
        return;
    const QList<AdPlace> places = adPlaces(*c);
    // Just the pairs of task and key that the block lists are accepted, so this cannot write to
    // other fields of a task.
    if (std::none_of(places.begin(), places.end(), [&](const AdPlace &p) { return p.task == task && p.key == key; }))
        return;
    // Filed under "ads" because the switch sits in the ads card, though the field belongs to the
    // task.
    saveTask(QStringLiteral("ads"), task, key, value);
}

void TasksPageModel::setEmotionsEnabled(bool value)
{
    const TasksConfig *c = config();
    if (c && c->emotions)
        saveSection(QStringLiteral("emotions"), QStringLiteral("enabled"), value);
}

// The list is sent whole, so each tap must build on the list last sent. Otherwise a quick tap on a
// second chip would send a list without the first change.
void TasksPageModel::toggleChip(const QString &icon)
{
    const TasksConfig *c = config();
    if (!c || !c->emotions || !c->emotions->enabled || !EmotionsConfig::iconNames().contains(icon))
        return;
    const QString slot = QStringLiteral("emotions/skip_icons");
    const auto sentIcons = sent(slot);
    const QStringList base = sentIcons ? listOf(*sentIcons) : c->emotions->skipIcons;
    // The last argument says whether the icon is skipped now, which is also whether the chip is to
    // become selected.
    const QStringList next = toggledSkipIcons(base, icon, base.contains(icon));
    Json fields{{"skip_icons", listJson(next)}};
    if (sendWith(QStringLiteral("emotions"), [&](Saver &s) { return s.section(QStringLiteral("emotions"), fields); }))
        remember(slot, listJson(next));
}

// Matches the panel: walking can be set only while emotions are enabled.
void TasksPageModel::setWalk(bool value)
{
    const TasksConfig *c = config();
    if (c && c->emotions && c->emotions->enabled)
        saveSection(QStringLiteral("emotions"), QStringLiteral("walk"), value);
}

void TasksPageModel::setTravelEnabled(bool value)
{
    const TasksConfig *c = config();
    if (c && c->travel.available)
        saveTask(QStringLiteral("travel"), QStringLiteral("travel"), QStringLiteral("enabled"), value);
}

void TasksPageModel::setTravelCyclic(bool value)
{
    const TasksConfig *c = config();
    if (c && c->travel.available)
        saveTask(QStringLiteral("travel"), QStringLiteral("travel"), QStringLiteral("cyclic"), value);
}

// Uses the same ads condition as `watchAdUsable` in the block, so a disabled switch cannot send.
void TasksPageModel::setTravelWatchAd(bool value)
{
    const TasksConfig *c = config();
    if (c && c->travel.available && !bf::adsOff(*c))
        saveTask(QStringLiteral("travel"), QStringLiteral("travel"), QStringLiteral("watch_ad"), value);
}

// The mode is checked because it is cast to TravelMode. The times shown at the moment go along, so
// switching modes keeps them.
void TasksPageModel::chooseTravelMode(TravelModeChoice mode)
{
    const TasksConfig *c = config();
    if (!c || !c->travel.available || mode < Asap || mode > Scheduled)
        return;
    const auto change = m_travel->apply(c->travel, static_cast<TravelMode>(mode), m_travel->shownTimes(c->travel));
    // Runs whether or not there is something to send: a choice held back has to appear in the
    // panel, and no answer from the bot would bring it.
    rebuild();
    if (change)
        sendWith(QStringLiteral("travel"), [&](Saver &s) { return s.task(*change); });
}

void TasksPageModel::addTravelTime(int hour, int minute)
{
    const TasksConfig *c = config();
    const QTime time(hour, minute);
    // An hour of 24 or a minute of 60 gives an invalid QTime and is dropped, as is a time beyond
    // the limit.
    if (!c || !c->travel.available || !time.isValid() || !m_travel->canAddTime(c->travel))
        return;
    const auto change = m_travel->addTime(c->travel, time);
    rebuild();
    if (change)
        sendWith(QStringLiteral("travel"), [&](Saver &s) { return s.task(*change); });
}

// Removal has no limit to check; the travel choice decides whether the result is sent or only
// shown.
void TasksPageModel::deleteTravelTime(const QString &time)
{
    const TasksConfig *c = config();
    if (!c || !c->travel.available)
        return;
    const auto change = m_travel->deleteTime(c->travel, time);
    rebuild();
    if (change)
        sendWith(QStringLiteral("travel"), [&](Saver &s) { return s.task(*change); });
}

void TasksPageModel::setTravelDuration(int duration)
{
    const TasksConfig *c = config();
    // The bounds guard the cast to TravelDuration below, and choosing the current duration again
    // sends nothing.
    if (!c || !c->travel.available || duration < 0 || duration > 1 || duration == int(c->travel.duration))
        return;
    saveTask(QStringLiteral("travel"), QStringLiteral("travel"), QStringLiteral("duration"),
             wireName(static_cast<TravelDuration>(duration)));
}

// Needs the session section; without it the page shows the switch on, but nothing can be saved.
void TasksPageModel::setSessionReenter(bool value)
{
    const TasksConfig *c = config();
    if (c && c->session)
        saveSection(QStringLiteral("session"), QStringLiteral("reenter"), value);
}
