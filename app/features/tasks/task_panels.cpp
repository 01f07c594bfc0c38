/*
 * Turns the bot's configuration into the list of controls that a task's panel draws. panelControls
 * picks the branch for the task key and calls the builder once per control, so the order of the
 * calls is the order on the panel. Each builder method fills a PanelControl and hands it to add,
 * which also decides whether the value must be sent again to repair it. The enable rules are
 * worked out here from the configuration alone, so a change shows after the list is built again
 * from a newer configuration.
 */
#include "task_panels.h"

#include "features/tasks/models/power_ceiling.h"
#include "l10n/app_localizations.h"

namespace bf {

namespace {

using Kind = PanelControl::Kind;

// Builds one panel; every control knows the configuration's issues and the
// ads block's state.
class PanelBuilder {
public:
    // Keeps references to the texts and the configuration, so both must outlive the builder. The
    // ads state is worked out once, because it holds for the whole panel.
    PanelBuilder(const AppLocalizations &l, const TasksConfig &config, const QString &key)
        : l(l), m_config(config), m_key(key), m_adsOff(adsOff(config))
    {
    }

    // Leaves `key` empty: the text has no value to send, and add skips the repair check for it.
    void description(const QString &text)
    {
        PanelControl c;
        c.id = QStringLiteral("description");
        c.kind = Kind::description;
        c.text = text;
        add(c);
    }

    // The returned reference points into `controls`, so that the caller can set rarer flags such
    // as `inverted` or `dimmed`. Use it before the next control is added, since an append may move
    // the elements.
    PanelControl &toggle(const char *key, bool value, const QString &title, const QString &subtitle = {},
                         bool usable = true)
    {
        PanelControl c;
        c.id = c.key = QString::fromLatin1(key);
        c.kind = Kind::toggle;
        c.value = value;
        c.title = title;
        c.subtitle = subtitle;
        c.usable = usable;
        return add(c);
    }

    // The watch-ad switches, disabled with one subtitle while ads are off.
    void instantAd(const char *key, bool value, const QString &title, const QString &hint, bool usable = true)
    {
        // The switch keeps showing the stored value while ads are off; just the subtitle and
        // `usable` change.
        if (m_adsOff)
            toggle(key, value, title, l.adsOffInBlock(), false);
        else
            toggle(key, value, title, hint, usable);
    }
    void watchAd(bool value, const QString &hint = {})
    {
        instantAd("watch_ad", value, l.taskWatchAd(), hint.isEmpty() ? l.taskWatchAdHint() : hint);
    }
    // An empty hint stands for the usual text; invasion passes its own.
    void watchAdOnLoss(bool value, const QString &hint = {}, bool usable = true)
    {
        instantAd("watch_ad_on_loss", value, l.taskWatchAdOnLoss(), hint.isEmpty() ? l.taskWatchAdOnLossHint() : hint,
                  usable);
    }

    // The labels must follow the declaration order of the enum and match its member count, because
    // the value's number serves as the index into both lists. With four members, the value
    // numbered 2 selects the third label and the third wire value.
    template <typename E>
    void dropdown(const char *key, E value, const QString &label, const QStringList &labels, const QString &hint = {})
    {
        PanelControl c;
        c.id = c.key = QString::fromLatin1(key);
        c.kind = Kind::dropdown;
        c.label = label;
        c.subtitle = hint;
        c.value = int(value);
        c.optionLabels = labels;
        for (std::size_t i = 0; i < enumMemberCount<E>(); ++i)
            c.optionValues.append(wireValue(static_cast<E>(i)));
        add(c);
    }

    // Here the value is an index into `values`, while the options carry the seconds themselves.
    // For the list 0, 30, 60, 120, 300 a stored 60 gives index 2, and choosing index 3 sends 120.
    void seconds(const char *key, qint64 value, const QString &label, const QList<qint64> &values,
                 const QStringList &labels, const QString &hint)
    {
        PanelControl c;
        c.id = c.key = QString::fromLatin1(key);
        c.kind = Kind::dropdown;
        c.label = label;
        c.subtitle = hint;
        c.optionLabels = labels;
        // A number outside the list shows as the first label.
        c.value = std::max<qsizetype>(0, values.indexOf(value));
        for (qint64 v : values)
            c.optionValues.append(v);
        add(c);
    }

    // Carries the number twice: `value` as a number and `text` as the digits the field shows.
    PanelControl &intField(const char *key, qint64 value, const QString &label, int maxLength, bool usable = true,
                           const QString &hint = {})
    {
        PanelControl c;
        c.id = c.key = QString::fromLatin1(key);
        c.kind = Kind::intField;
        c.label = label;
        c.subtitle = hint;
        c.value = value;
        c.text = QString::number(value);
        c.maxLength = maxLength;
        c.usable = usable;
        return add(c);
    }

    // One control stands for two wire keys: `key` is the switch and `fieldKey` the number beside
    // it. The field can be changed only while the switch is on.
    void powerCeiling(bool on, double ceiling, const QString &hint)
    {
        PanelControl c;
        c.id = c.key = QStringLiteral("power_ceiling_enabled");
        c.fieldKey = QStringLiteral("power_ceiling");
        c.kind = Kind::powerCeiling;
        c.title = l.arenaPowerCeiling();
        c.subtitle = hint;
        c.value = on;
        c.text = formatPowerCeiling(ceiling);
        c.fieldUsable = on;
        // The repair flag follows the number's key, not the switch's. That is why add leaves this
        // kind alone; otherwise it would overwrite the flag with the state of the switch key.
        c.forceSend = unreadable(c.fieldKey);
        add(c);
    }

    QList<PanelControl> controls;
    const AppLocalizations &l;

private:
    // An issue entry with no keys means the whole record could not be read, so every key of the
    // task counts as unreadable. With keys listed, just those do.
    bool unreadable(const QString &wireKey) const
    {
        return m_config.issues.contains(m_key)
            && (m_config.issues.keysOf(m_key).isEmpty() || m_config.issues.keysOf(m_key).contains(wireKey));
    }
    // Every control passes through here, so the repair flag is set in one place. The flag is final
    // before the append, and the reference returned is the element in the list, not the local
    // copy.
    PanelControl &add(PanelControl c)
    {
        if (!c.key.isEmpty() && c.kind != Kind::powerCeiling)
            c.forceSend = unreadable(c.key);
        controls.append(std::move(c));
        return controls.last();
    }

    const TasksConfig &m_config;
    QString m_key;
    bool m_adsOff;
};

} // namespace

// A configuration without the ads section counts as ads on, so the watch-ad switches stay usable
// there.
bool adsOff(const TasksConfig &config) { return config.ads && !config.ads->watch; }

// A key with no branch gives an empty list. The wire keys passed here are the ones the page model
// later sends back, so they must match the names the bot reads.
QList<PanelControl> panelControls(const AppLocalizations &l, const TasksConfig &config, const QString &key)
{
    PanelBuilder b(l, config, key);
    const std::string k = key.toStdString();
    if (k == "arena") {
        const ArenaConfig &a = config.arena;
        b.dropdown("participation", a.participation, l.arenaParticipation(),
                   {l.partFood(), l.partTicket(), l.partFoodThenTicket(), l.partTicketThenFood()});
        b.powerCeiling(a.powerCeilingEnabled, a.powerCeiling, l.arenaPowerCeilingHint());
        b.intField("min_apples", a.minApples, l.arenaMinApples(), 9);
        b.intField("min_tickets", a.minTickets, l.arenaMinTickets(), 9);
        b.watchAd(a.watchAd);
    } else if (k == "gem_bay") {
        // The 9 caps the digits typed and is no limit on the value itself.
        b.intField("min_apples", config.gemBay.minApples, l.gemBayMinApples(), 9);
        b.watchAd(config.gemBay.watchAd);
    } else if (k == "dungeon") {
        const DungeonConfig &d = config.dungeon;
        b.dropdown("ticket", d.ticket, l.dungeonTicket(),
                   {l.ticketTorchThenFood(), l.ticketFoodThenTorch(), l.ticketTorch(), l.ticketFood()});
        b.seconds("partner_left_wait_sec", d.partnerLeftWaitSec, l.dungeonPartnerWait(), {0, 30, 60, 120, 300},
                  {l.partnerWaitNone(), l.partnerWait30s(), l.partnerWait1m(), l.partnerWait2m(), l.partnerWait5m()},
                  l.dungeonPartnerWaitHint());
        b.watchAd(d.watchAd);
    } else if (k == "cathedral") {
        const CathedralConfig &c = config.cathedral;
        b.toggle("repeat_until_resources", c.repeatUntilResources, l.cathedralRepeatUntilResources(),
                 l.cathedralRepeatUntilResourcesHint());
        b.dropdown("mode", c.mode, l.cathedralMode(), {l.cathedralModeBossSpeedrun(), l.cathedralModeClearAll()});
        b.dropdown("participation", c.participation, l.cathedralParticipation(), {l.partFood(), l.partKeys()});
        if (c.paymentFallbackSent) {
            b.toggle("payment_fallback", c.paymentFallback, l.cathedralPaymentFallback(),
                     l.cathedralPaymentFallbackHint());
        } else {
            // An older bot always pays with the other resource: shown on, not changeable.
            b.toggle("payment_fallback", true, l.cathedralPaymentFallback(), l.cathedralPaymentFallbackOldBot(), false)
                .warning = true;
        }
        // The three labels are matched to the enum by position, so a new difficulty needs its
        // label at the same place.
        b.dropdown("difficulty", c.difficulty, l.cathedralDifficulty(),
                   {l.diffNormal(), l.diffHard(), l.diffNightmare()});
        b.watchAd(c.watchAd);
    } else if (k == "titanic_excavation") {
        const TitanicConfig &t = config.titanicExcavation;
        b.toggle("attack_boss", t.attackBoss, l.titanicAttackBoss(), l.titanicAttackBossHint()).hintStyle =
            QStringLiteral("small");
        // Each boss setting depends on the one above: spending everything matters only when the
        // boss is attacked, and the ticket count only when not everything is spent. With
        // attackBoss on and bossSpendAll on, the switch is usable and the count is dimmed.
        b.toggle("boss_spend_all", t.bossSpendAll, l.titanicBossSpendAll(), {}, t.attackBoss);
        const bool ticketsUsable = t.attackBoss && !t.bossSpendAll;
        b.intField("boss_tickets", t.bossTickets, l.titanicBossTickets(), 7, ticketsUsable, l.titanicBossTicketsHint())
            .dimmed = !ticketsUsable;
        b.dropdown("squad", t.squad, l.titanicSquad(), {l.titanicSquadBest(), l.titanicSquadPrevious()});
        // The switch reads "limit on" while the key means "spend all", hence the inverse. With
        // pickSpendAll true the switch shows off and the limit field is dimmed; switching it on
        // sends false for the key, which frees the field.
        b.toggle("pick_spend_all", !t.pickSpendAll, l.titanicPickLimitEnable()).inverted = true;
        b.intField("pick_limit", t.pickLimit, l.titanicPickLimit(), 5, !t.pickSpendAll).dimmed = t.pickSpendAll;
    } else if (k == "portal") {
        b.description(l.portalHint());
        b.toggle("wait_health", config.portal.waitHealth, l.portalWaitHealth(), l.portalWaitHealthHint());
        b.watchAd(config.portal.watchAd);
    } else if (k == "tower") {
        b.description(l.towerHint());
        b.watchAd(config.tower.watchAd);
    } else if (k == "colosseum") {
        const ColosseumConfig &c = config.colosseum;
        b.description(l.colosseumHint());
        b.powerCeiling(c.powerCeilingEnabled, c.powerCeiling, l.rivalPowerCeilingHint());
        b.watchAd(c.watchAd);
        b.watchAdOnLoss(c.watchAdOnLoss);
    } else if (k == "lighthouse") {
        const LighthouseConfig &c = config.lighthouse;
        b.description(l.lighthouseHint());
        b.powerCeiling(c.powerCeilingEnabled, c.powerCeiling, l.rivalPowerCeilingHint());
        b.toggle("wait_health", c.waitHealth, l.portalWaitHealth(), l.portalWaitHealthHint());
        b.watchAd(c.watchAd);
        b.watchAdOnLoss(c.watchAdOnLoss);
    } else if (k == "invasion") {
        const InvasionConfig &i = config.invasion;
        b.description(l.invasionHint());
        // An invasion the bot does not offer keeps its description but gets no controls; the
        // treasure hunt below follows the same rule.
        if (i.available) {
            b.intField("min_apples", i.minApples, l.invasionMinApples(), 9, true, l.invasionMinApplesHint()).hintStyle =
                QStringLiteral("small");
            b.toggle("wait_health", i.waitHealth, l.portalWaitHealth(), l.portalWaitHealthHint());
            b.watchAdOnLoss(i.watchAdOnLoss, l.invasionWatchAdOnLossHint());
        }
    } else if (k == "treasure_hunt") {
        b.description(l.treasureHuntHint());
        if (config.treasureHunt.available)
            b.toggle("break_all", config.treasureHunt.breakAll, l.treasureHuntBreakAll(), l.treasureHuntBreakAllHint());
    }
    return b.controls;
}

} // namespace bf
