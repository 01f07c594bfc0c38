/*
 * Runs the update dialogs as coroutines: at startup, on a manual check, and for a launcher release
 * postponed earlier. Startup goes through recovery, the launcher update, the bot update and then
 * news, and a step that throws is logged while the next one still runs. The screen can go away
 * during any wait, so it is checked again before it is used. A launcher release that was offered
 * but not installed is left in the service's deferred slot, from which runDeferredLauncherUpdate
 * later takes it. Once an install has started, the launcher has to close.
 */
#include "startup_update_flow.h"

#include "core/async/await_within.h"
#include "core/async/detached.h"
#include "core/async/ready_signal.h"
#include "core/constants.h"
#include "core/log.h"
#include "l10n/app_localizations.h"
#include "services/updates/update_check_failure.h"
#include "services/updates/update_console.h"
#include "services/updates/update_service.h"

namespace bf {

namespace {

// A step that failed: one console line, and the flow goes on.
void stepFailed(const char *step)
{
    // Called from catch handlers only, while the exception is still the current one.
    qCWarning(lcUpdate).noquote() << QStringLiteral("[update] %1: ошибка").arg(QString::fromUtf8(step))
                                  << currentExceptionText();
}

// A null screen counts as not shown.
bool shown(const ScreenPtr &screen) { return screen && screen->isShown(); }

const AppLocalizations &texts() { return AppLocalizations::of(); }

Clock &clockOf(const UpdateFlowHooks &hooks) { return hooks.clock ? *hooks.clock : systemClock(); }

// Prefers the hook over the real site page. A failure is logged and becomes false, which the
// callers here ignore, so a page that did not open never stops a flow.
QCoro::Task<bool> openDownloadPage(UpdateFlowHooks hooks)
{
    try {
        if (hooks.openSite)
            co_return co_await hooks.openSite(SitePage::download);
        co_return co_await openSitePage(SitePage::download);
    } catch (...) {
        stepFailed("страница загрузки");
    }
    co_return false;
}

// Without the hook nothing happens, and an exception ends here, so callers can simply return
// afterwards.
QCoro::Task<> closeLauncher(UpdateFlowHooks hooks)
{
    try {
        if (hooks.closeLauncher)
            co_await hooks.closeLauncher();
    } catch (...) {
        stepFailed("закрытие лаунчера");
    }
}

QCoro::Task<> restartLauncher(UpdateFlowHooks hooks)
{
    try {
        if (hooks.restartLauncher)
            co_await hooks.restartLauncher();
    } catch (...) {
        stepFailed("перезапуск лаунчера");
    }
}

// The progress dialog of one operation; closes only itself, and only while
// its screen is shown.
class ProgressDialog {
public:
    // m_screen must stay declared before m_id: members are initialized in declaration order, and
    // the id is requested through m_screen after the parameter has been moved from.
    explicit ProgressDialog(ScreenPtr screen) : m_screen(std::move(screen)), m_id(m_screen->openProgressDialog()) {}

    UpdateService::Progress callback() const
    {
        // The callback holds the screen weakly and copies the id, so a long download neither keeps
        // a closed screen alive nor depends on this object. Progress that arrives after the screen
        // went is dropped.
        std::weak_ptr<UpdateScreen> screen = m_screen;
        const int id = m_id;
        return [screen, id](double progress) {
            if (auto alive = screen.lock(); alive && alive->isShown())
                alive->setProgress(id, progress);
        };
    }
    void close() const
    {
        if (m_screen->isShown())
            m_screen->closeProgressDialog(m_id);
    }

private:
    ScreenPtr m_screen;
    int m_id;
};

QCoro::Task<> snackUpToDate(ScreenPtr screen, UpdateService *service)
{
    // This value stays when the version can't be read, and upToDateText then names the launcher
    // alone.
    QString botVersion = QStringLiteral("0.0.0");
    try {
        botVersion = co_await service->installedBotVersion();
    } catch (...) {
        stepFailed("версия бота");
    }
    if (shown(screen))
        screen->snack(upToDateText(botVersion));
}

// The snack bar of a finished bot update; up to date shows `upToDate` or nothing.
QCoro::Task<> snackBotResult(ScreenPtr screen, UpdateService *service, BotUpdateResult result, bool upToDate)
{
    // The screen is used without a check here; both callers test it right before the call.
    if (const auto *updated = std::get_if<BotUpdated>(&result))
        screen->snack(texts().updBotUpdated(updated->version));
    else if (std::holds_alternative<BotUpdateFailed>(result))
        screen->snack(texts().updBotFailed());
    else if (upToDate)
        co_await snackUpToDate(screen, service);
}

} // namespace

QString upToDateText(const QString &botVersion)
{
    if (botVersion == QLatin1String("0.0.0"))
        return texts().updUpToDateLauncher(launcherVersion);
    return texts().updUpToDate(launcherVersion, botVersion);
}

QCoro::Task<> runStartupUpdateFlow(ScreenPtr screen, UpdateService *service, StartupPost startupPost,
                                   std::function<void()> openAllNews, UpdateFlowHooks hooks)
{
    if (!shown(screen))
        co_return;
    // Taken once, so all steps of this run ask for the same language even if it is switched
    // meanwhile.
    const QString tag = screen->languageTag();
    if (service) {
        bool rolledBack = false;
        try {
            // Goes first because a rollback ends the flow with a restart. If it throws, rolledBack
            // stays false and the flow continues.
            rolledBack = co_await service->recoverLauncherInstall();
        } catch (...) {
            stepFailed("откат обновления лаунчера");
        }
        // The running files are the rolled-back ones now: nothing more runs on them.
        if (rolledBack) {
            co_await restartLauncher(hooks);
            co_return;
        }
        if (!shown(screen))
            co_return;
        try {
            // Done before updateBotIfAvailable below, so that the bot update starts after the
            // folder's recovery.
            co_await service->recoverBotFolder();
        } catch (...) {
            stepFailed("восстановление папки бота");
        }
        if (!shown(screen))
            co_return;

        bool mustClose = false;
        try {
            // If the step throws, the assignment never happens and mustClose stays false, so the
            // bot update still gets its turn.
            mustClose = co_await runLauncherUpdateStep(screen, service, tag, hooks);
        } catch (...) {
            stepFailed("обновление лаунчера");
        }
        // The helper waits for this launcher to end: close even when the screen went.
        if (mustClose) {
            co_await closeLauncher(hooks);
            co_return;
        }
        if (!shown(screen))
            co_return;

        try {
            const BotUpdateResult result = co_await service->updateBotIfAvailable(tag);
            if (!shown(screen))
                co_return;
            // With false, an up-to-date bot stays silent at startup; only an update or a failure
            // shows a snack bar.
            co_await snackBotResult(screen, service, result, false);
        } catch (...) {
            stepFailed("обновление бота");
        }
        if (!shown(screen))
            co_return;
    }

    // Reached without an update service too, so news doesn't depend on updates.
    if (!startupPost)
        co_return;
    std::optional<NewsPost> post;
    try {
        post = co_await startupPost();
    } catch (...) {
        stepFailed("новость при запуске");
    }
    if (!post || !shown(screen))
        co_return;
    const NewsDialogAnswer answer = co_await screen->showNewsDialog(*post);
    if (answer == NewsDialogAnswer::openAll && openAllNews)
        openAllNews();
}

// Settles the previous update attempt, then offers the current release. True means an install has
// started and the caller must close the launcher; every other way out returns false. Only the
// install itself is guarded here, other exceptions reach the caller.
QCoro::Task<bool> runLauncherUpdateStep(ScreenPtr screen, UpdateService *service, QString tag, UpdateFlowHooks hooks)
{
    std::optional<PendingLauncherUpdate> record = co_await service->pendingLauncherUpdate();
    const PendingLauncherVerdict verdict = co_await service->previousLauncherUpdateVerdict();
    if (!shown(screen))
        co_return false;
    bool skipOffer = false;

    // A failure already reported skips this dialog and goes on to the normal offer below.
    if (verdict == PendingLauncherVerdict::failed && record && !record->reported) {
        const std::optional<LauncherUpdateReport> report = service->readLauncherUpdateResult(record->version);
        const std::optional<QString> reason = report ? report->error : std::nullopt;
        // The first argument is true while fewer than three attempts were made: 2 gives true, 3
        // gives false.
        const FailedChoice choice =
            co_await screen->showLauncherUpdateFailedDialog(record->attempts < 3, reason, record->version);
        const PendingLauncherUpdate shownRecord = *record;
        // Marked before the screen is checked, so a failure the user has seen isn't reported again
        // when the screen closed with the dialog. The local record is updated to match.
        co_await service->markLauncherUpdateReported(shownRecord);
        record = shownRecord.markReported();
        if (!shown(screen))
            co_return false;
        if (choice == FailedChoice::download) {
            co_await openDownloadPage(hooks);
            // Download and later both mean no second dialog for the same release now; the
            // remaining choice goes on to the offer.
            skipOffer = true;
        } else if (choice == FailedChoice::later) {
            skipOffer = true;
        }
        if (!shown(screen))
            co_return false;
    } else if (verdict == PendingLauncherVerdict::done) {
        co_await service->clearPendingLauncherUpdate();
        // The finished attempt must not count in the guard check for a newer release below.
        record.reset();
        if (!shown(screen))
            co_return false;
        screen->snack(texts().updLauncherDone(launcherVersion));
    }

    const std::optional<UpdateInfo> release = co_await service->checkLauncherUpdate(tag);
    if (!release || !shown(screen))
        co_return false;

    // A record of another version says nothing about this release, so it is cleared, and this
    // branch wins over skipOffer. After "later" on a failed 1.4, a new 1.5 is still offered, while
    // 1.4 itself is only deferred.
    if (record && record->version != release->version) {
        co_await service->clearPendingLauncherUpdate();
        record.reset();
        if (!shown(screen))
            co_return false;
    } else if (skipOffer) {
        service->deferLauncherUpdate(release);
        co_return false;
    }

    const bool offerInstaller = launcherUpdateGuardActive(*release, record);
    // Later is withheld only for a mandatory release while the guard is inactive. Once the guard
    // is active, even a mandatory release can be postponed, so the user isn't held in the dialog.
    const bool allowLater = !release->mandatory || offerInstaller;
    const UpdateChoice choice = co_await screen->showLauncherUpdateDialog(*release, allowLater, offerInstaller);
    if (!shown(screen)) {
        // A screen that went during the dialog counts as postponing, whatever the answer was.
        service->deferLauncherUpdate(release);
        co_return false;
    }
    if (choice == UpdateChoice::download) {
        co_await openDownloadPage(hooks);
        // Opening the page installs nothing, so the release stays available as a deferred one.
        service->deferLauncherUpdate(release);
        co_return false;
    }
    if (choice == UpdateChoice::later) {
        service->deferLauncherUpdate(release);
        co_return false;
    }

    const ProgressDialog dialog(screen);
    const UpdateInfo target = *release;
    bool started = false;
    try {
        // An exception leaves started false and is handled like a refused start: the release is
        // deferred and the launcher keeps running.
        started = co_await service->applyLauncherUpdate(target, dialog.callback());
    } catch (...) {
        stepFailed("установка лаунчера");
    }
    dialog.close();
    if (!started)
        service->deferLauncherUpdate(release);
    co_return started;
}

// The check the user asks for, which unlike the startup flow also reports a failed check and an
// up-to-date state. A launcher release takes precedence: when there is one, the bot isn't checked
// in this run.
QCoro::Task<> runManualUpdateCheck(ScreenPtr screen, UpdateService *service, QString tag, UpdateFlowHooks hooks)
{
    if (!service || !shown(screen))
        co_return;
    std::optional<UpdateInfo> release;
    try {
        // The throwing variant tells a failed check from an empty answer, which would otherwise
        // move on to the bot check.
        release = co_await service->checkLauncherUpdateOrThrow(tag);
    } catch (const UpdateCheckFailure &) {
        if (shown(screen))
            screen->snack(texts().updCheckFailed());
        co_return;
    } catch (...) {
        stepFailed("проверка обновлений");
        if (shown(screen))
            screen->snack(texts().updCheckFailed());
        co_return;
    }
    if (!shown(screen))
        co_return;

    if (release) {
        std::optional<PendingLauncherUpdate> record = co_await service->pendingLauncherUpdate();
        // An attempt recorded for another version must not activate the guard for this release.
        if (record && record->version != release->version) {
            co_await service->clearPendingLauncherUpdate();
            record.reset();
        }
        if (!shown(screen))
            co_return;
        // Later is always allowed here, even for a mandatory release.
        const UpdateChoice choice =
            co_await screen->showLauncherUpdateDialog(*release, true, launcherUpdateGuardActive(*release, record));
        // Stored before the answer is looked at: this keeps the release when the user postpones,
        // opens the page or closes the screen, and runDeferredLauncherUpdate below reads its
        // target from this slot.
        service->deferLauncherUpdate(release);
        if (!shown(screen))
            co_return;
        if (choice == UpdateChoice::download)
            co_await openDownloadPage(hooks);
        else if (choice == UpdateChoice::update)
            co_await runDeferredLauncherUpdate(screen, service, tag, false, hooks);
        co_return;
    }

    std::optional<UpdateInfo> botRelease;
    try {
        botRelease = co_await service->checkBotUpdate(tag);
    } catch (...) {
        stepFailed("проверка бота");
    }
    if (!shown(screen))
        co_return;
    if (!botRelease) {
        co_await snackUpToDate(screen, service);
        co_return;
    }
    // The bot isn't updated while it runs; the user is told which version waits and has to stop it
    // first.
    if (service->botRunning()) {
        screen->snack(texts().updBotStopFirst(botRelease->version));
        co_return;
    }

    const ProgressDialog dialog(screen);
    std::optional<BotUpdateResult> result;
    try {
        result = co_await service->updateBotIfAvailable(tag, dialog.callback());
    } catch (...) {
        stepFailed("обновление бота");
    }
    dialog.close();
    if (!shown(screen))
        co_return;
    // No result means the update threw, which is shown as a failed one. True makes an up-to-date
    // outcome visible, as the user asked for the check.
    co_await snackBotResult(screen, service, result.value_or(BotUpdateFailed{}), true);
}

// Installs the release held in the deferred slot, and does nothing if the slot is empty. With
// refresh the server is asked first, so the target may become a newer release or vanish. Each
// outcome rewrites the slot: emptied after a start or when no release is left, otherwise set to
// the release that failed.
QCoro::Task<> runDeferredLauncherUpdate(ScreenPtr screen, UpdateService *service, QString tag, bool refresh,
                                        UpdateFlowHooks hooks)
{
    if (!service || !screen)
        co_return;
    std::optional<UpdateInfo> target = service->deferredLauncherUpdate().value();
    if (!target)
        co_return;

    const ProgressDialog dialog(screen);
    bool started = false;
    try {
        if (refresh) {
            const UpdateInfo remembered = *target;
            // If this throws, target keeps the remembered release and the run ends as a failed
            // install.
            target = co_await freshLauncherTarget(service, remembered, tag);
        }
        if (target) {
            const UpdateInfo release = *target;
            started = co_await service->applyLauncherUpdate(release, dialog.callback());
            // Closing waits for a bot swap still under way. Because started is already true, an
            // exception from this wait is logged and the launcher still closes.
            if (started)
                co_await botSwapFinished(service, &clockOf(hooks));
        }
    } catch (...) {
        stepFailed("установка лаунчера");
    }
    dialog.close();

    // The postponed release changes even when the screen went; only the snack bars need it.
    if (started) {
        service->deferLauncherUpdate(std::nullopt);
        co_await closeLauncher(hooks);
        co_return;
    }
    // Only a refresh can empty the target: the server no longer offers a release, so the postponed
    // one is dropped.
    if (!target) {
        service->deferLauncherUpdate(std::nullopt);
        if (shown(screen))
            co_await snackUpToDate(screen, service);
        co_return;
    }
    // After a refresh this may be a newer release than the one first postponed, so the next try
    // begins with it.
    service->deferLauncherUpdate(target);
    if (shown(screen))
        screen->snack(texts().updLauncherFailedTitle(target->version));
}

// Asks the server which release to install instead of the remembered one. A failed check falls
// back to the remembered release, while a successful check without a release returns nothing,
// which tells the caller to forget it. Other exceptions pass through.
QCoro::Task<std::optional<UpdateInfo>> freshLauncherTarget(UpdateService *service, UpdateInfo remembered, QString tag)
{
    std::optional<UpdateInfo> fresh;
    try {
        fresh = co_await service->checkLauncherUpdateOrThrow(tag);
    } catch (const UpdateCheckFailure &failure) {
        updateConsole(QStringLiteral("[update] Лаунчер: проверить версию не удалось (") + failure.text()
                          + QStringLiteral(") — ставим запомненную ") + remembered.version,
                      QtInfoMsg);
        co_return remembered;
    }
    // Only a changed version is logged; with 1.4 remembered and 1.5 on the server, 1.5 is
    // returned.
    if (fresh && fresh->version != remembered.version)
        updateConsole(QStringLiteral("[update] Лаунчер: на сервере ") + fresh->version
                          + QStringLiteral(" вместо запомненной ") + remembered.version,
                      QtInfoMsg);
    co_return fresh;
}

// Waits until the bot swap ends or the limit passes, and returns at once when no swap is running.
// A null clock means the system clock.
QCoro::Task<> botSwapFinished(UpdateService *service, Clock *clock, Millis limit)
{
    BoolNotifier &swap = service->botSwapInProgress();
    if (!swap.value())
        co_return;
    ReadySignal over;
    // Only a change to false ends the wait. With over as the context object, the connection goes
    // away together with the signal its lambda refers to.
    QObject::connect(&swap, &BoolNotifier::changed, &over, [&over, &swap] {
        if (!swap.value())
            over.set();
    });
    Clock &on = clock ? *clock : systemClock();
    // Past the limit the launcher closes anyway; the swap is recovered at the next start.
    (void)co_await waitWithin(over, limit, on);
}

} // namespace bf
