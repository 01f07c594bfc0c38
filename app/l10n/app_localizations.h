/*
 * Declares the text catalogue from a single key list. BF_CATALOGUE_KEYS takes two macros and
 * applies one to each plain text and the other to each text with parameters, so the base class's
 * pure virtual members and the subclasses' overrides come from the same lines and cannot drift
 * apart. At run time a caller gets the current catalogue through of() and calls the member named
 * after the key. The list is one long macro: each line but the last needs its trailing backslash,
 * and its headings use block comments because a line comment would swallow the rest of the list.
 */
#pragma once

#include "core/language/app_locale.h"

#include <QList>
#include <QString>

#include <memory>

// Every key of the catalogue, once: TEXT(name) for a plain text,
// TEMPLATE(name, (parameters), (arguments)) for a text with parameters. The
// catalogue classes, the views' facade and the tests' key list are expanded
// from it, so a new key is written here and in its languages, nowhere else.
#define BF_CATALOGUE_KEYS(TEXT, TEMPLATE) \
    /* Texts with parameters */ \
    TEMPLATE(aboutBotVersion, (const QString &version), (version)) \
    TEMPLATE(aboutLauncherVersion, (const QString &version), (version)) \
    TEMPLATE(aboutServer, (const QString &host), (host)) \
    TEMPLATE(aboutSite, (const QString &host), (host)) \
    TEMPLATE(adsOnLoss, (const QString &task), (task)) \
    TEMPLATE(adsSummary, (int count), (count)) \
    TEMPLATE(botRestartGaveUp, (const QString &button), (button)) \
    TEMPLATE(botRestartGaveUpHung, (const QString &button), (button)) \
    TEMPLATE(botRestartGaveUpLaunch, (const QString &button), (button)) \
    TEMPLATE(botRestartSkipped, (const QString &cause, const QString &button), (cause, button)) \
    TEMPLATE(botRestartWaiting, (int seconds, int attempt, int maxAttempts), (seconds, attempt, maxAttempts)) \
    TEMPLATE(botRestartWaitingHung, (int seconds, int attempt, int maxAttempts), (seconds, attempt, maxAttempts)) \
    TEMPLATE(botRestarted, (int attempt, int maxAttempts), (attempt, maxAttempts)) \
    TEMPLATE(configProblem, (const QString &message), (message)) \
    TEMPLATE(emotionsSummary, (int count), (count)) \
    TEMPLATE(emotionsSummaryWalk, (int minutes), (minutes)) \
    TEMPLATE(emotionsWalkDelayInvalid, (int min, int max), (min, max)) \
    TEMPLATE(newsKindPatchVersion, (const QString &version), (version)) \
    TEMPLATE(procExited, (int code), (code)) \
    TEMPLATE(settingsNotWritten, (const QString &error), (error)) \
    TEMPLATE(stopReasonOther, (const QString &reason), (reason)) \
    TEMPLATE(supNumber, (int number), (number)) \
    TEMPLATE(taskRoundNo, (int round), (round)) \
    TEMPLATE(taskRoundOf, (int round, int rounds), (round, rounds)) \
    TEMPLATE(taskWaiting, (const QString &task), (task)) \
    TEMPLATE(taskWaitingUntil, (const QString &task, const QString &time), (task, time)) \
    TEMPLATE(tasksUnreadable, (const QString &fields), (fields)) \
    TEMPLATE(travelSummaryScheduled, (const QString &times), (times)) \
    TEMPLATE(travelTimesLimit, (int max), (max)) \
    TEMPLATE(updBotStopFirst, (const QString &version), (version)) \
    TEMPLATE(updBotUpdated, (const QString &version), (version)) \
    TEMPLATE(updLauncherBody, (const QString &version), (version)) \
    TEMPLATE(updLauncherDone, (const QString &version), (version)) \
    TEMPLATE(updLauncherFailedBody, (const QString &reason), (reason)) \
    TEMPLATE(updLauncherFailedTitle, (const QString &version), (version)) \
    TEMPLATE(updUpToDate, (const QString &launcherVersion, const QString &botVersion), (launcherVersion, botVersion)) \
    TEMPLATE(updUpToDateLauncher, (const QString &version), (version)) \
    TEMPLATE(verifyPromptText, (const QString &email), (email)) \
    TEMPLATE(verifyResendCooldown, (int seconds), (seconds)) \
    /* Sign-in */ \
    TEXT(authEmail) \
    TEXT(authErrorAccountDisabled) \
    TEXT(authErrorInsecureUrl) \
    TEXT(authErrorInvalid) \
    TEXT(authErrorNetwork) \
    TEXT(authErrorRateLimited) \
    TEXT(authErrorUnknown) \
    TEXT(authLoggingIn) \
    TEXT(authLogin) \
    TEXT(authPassword) \
    TEXT(authSubtitle) \
    TEXT(authTitle) \
    TEXT(signInCreateAccount) \
    TEXT(signInForgotPassword) \
    TEXT(signInRegisterHint) \
    TEXT(signInReloginAfterVerify) \
    TEXT(signInSettings) \
    TEXT(signInSiteFailed) \
    TEXT(splashLoading) \
    /* Account tab and sign-out */ \
    TEXT(authLogout) \
    TEXT(authRefresh) \
    TEXT(btnCancel) \
    TEXT(subAccountTitle) \
    TEXT(subLogoutBody) \
    TEXT(subLogoutTitle) \
    TEXT(verifyConfirmed) \
    TEXT(verifyResend) \
    TEXT(verifyResent) \
    TEXT(verifyStillPending) \
    /* Home shell */ \
    TEXT(offlineBanner) \
    TEXT(tabBot) \
    TEXT(tabNews) \
    TEXT(tabSettings) \
    TEXT(tabSupport) \
    TEXT(tabTasks) \
    /* Settings screen */ \
    TEXT(aboutBotVersionUnknown) \
    TEXT(aboutTitle) \
    TEXT(paletteAmber) \
    TEXT(paletteEmerald) \
    TEXT(paletteGold) \
    TEXT(paletteIce) \
    TEXT(paletteMono) \
    TEXT(paletteRuby) \
    TEXT(paletteSakura) \
    TEXT(paletteSapphire) \
    TEXT(paletteTeal) \
    TEXT(settingsLanguage) \
    TEXT(settingsPalette) \
    TEXT(settingsTheme) \
    TEXT(themeDark) \
    TEXT(themeLight) \
    TEXT(themeSystem) \
    TEXT(updCheckButton) \
    TEXT(updChecking) \
    /* Bot notices and labels */ \
    TEXT(blockAds) \
    TEXT(blockEmotions) \
    TEXT(botRestartElsewhere) \
    TEXT(btnLaunchServer) \
    TEXT(captchaNotice) \
    TEXT(captchaNoticeHide) \
    TEXT(hostMemoryLow) \
    TEXT(sessionReenter) \
    TEXT(stopReasonBadResolution) \
    TEXT(stopReasonErrorLimit) \
    TEXT(stopReasonGameNotInstalled) \
    TEXT(stopReasonMaxCycles) \
    TEXT(stopReasonMultipleDevices) \
    TEXT(stopReasonNoDevice) \
    TEXT(stopReasonNoTasks) \
    TEXT(stopReasonNotEmulator) \
    TEXT(stopReasonTaskFailed) \
    TEXT(stopReasonTokenRevoked) \
    TEXT(stopReasonUnknownState) \
    TEXT(stopReasonUpdateRequired) \
    TEXT(taskArena) \
    TEXT(taskCathedral) \
    TEXT(taskColosseum) \
    TEXT(taskDungeon) \
    TEXT(taskGemBay) \
    TEXT(taskInvasion) \
    TEXT(taskLighthouse) \
    TEXT(taskPortal) \
    TEXT(taskTitanic) \
    TEXT(taskTower) \
    TEXT(taskTravel) \
    TEXT(taskTreasureHunt) \
    /* Bot screen */ \
    TEXT(appTitle) \
    TEXT(autoScroll) \
    TEXT(botActivityCastleOnly) \
    TEXT(botActivitySessionHold) \
    TEXT(botActivityWalk) \
    TEXT(btnCancelRestart) \
    TEXT(btnStart) \
    TEXT(btnStop) \
    TEXT(btnStopServer) \
    TEXT(clear) \
    TEXT(connConnected) \
    TEXT(connConnecting) \
    TEXT(connDisconnected) \
    TEXT(fsmCloseAds) \
    TEXT(fsmDone) \
    TEXT(fsmIdle) \
    TEXT(fsmInit) \
    TEXT(fsmMainMenu) \
    TEXT(fsmRecover) \
    TEXT(fsmRunTask) \
    TEXT(fsmStartGame) \
    TEXT(fsmStop) \
    TEXT(fsmWaitDevice) \
    TEXT(logCopyAll) \
    TEXT(logCopied) \
    TEXT(logEmpty) \
    TEXT(logTitle) \
    TEXT(noticeHowToFix) \
    TEXT(serverLaunchFailed) \
    TEXT(serverRunning) \
    TEXT(serverStopped) \
    TEXT(statCycles) \
    TEXT(statErrors) \
    TEXT(statStatus) \
    TEXT(statTask) \
    /* Settings save messages */ \
    TEXT(settingsRejected) \
    TEXT(settingsRejectedTaskOrder) \
    TEXT(settingsRejectedTasks) \
    /* Tasks screen and task panels */ \
    TEXT(adsAllPlaces) \
    TEXT(adsCastleFood) \
    TEXT(adsCastleFoodHint) \
    TEXT(adsOffInBlock) \
    TEXT(adsPlaces) \
    TEXT(arenaDisconnected) \
    TEXT(arenaInvalidInt) \
    TEXT(arenaInvalidPowerCeiling) \
    TEXT(arenaLoading) \
    TEXT(arenaMinApples) \
    TEXT(arenaMinTickets) \
    TEXT(arenaParticipation) \
    TEXT(arenaPowerCeiling) \
    TEXT(arenaPowerCeilingHint) \
    TEXT(blockAdsHint) \
    TEXT(blockOff) \
    TEXT(blockOldBot) \
    TEXT(cathedralDifficulty) \
    TEXT(cathedralMode) \
    TEXT(cathedralModeBossSpeedrun) \
    TEXT(cathedralModeClearAll) \
    TEXT(cathedralParticipation) \
    TEXT(cathedralPaymentFallback) \
    TEXT(cathedralPaymentFallbackHint) \
    TEXT(cathedralPaymentFallbackOldBot) \
    TEXT(cathedralRepeatUntilResources) \
    TEXT(cathedralRepeatUntilResourcesHint) \
    TEXT(colosseumHint) \
    TEXT(diffHard) \
    TEXT(diffNightmare) \
    TEXT(diffNormal) \
    TEXT(dungeonPartnerWait) \
    TEXT(dungeonPartnerWaitHint) \
    TEXT(dungeonTicket) \
    TEXT(emotionsHint) \
    TEXT(emotionsProblems) \
    TEXT(emotionsResources) \
    TEXT(emotionsWalk) \
    TEXT(emotionsWalkDelay) \
    TEXT(emotionsWalkHint) \
    TEXT(gemBayMinApples) \
    TEXT(invasionHint) \
    TEXT(invasionMinApples) \
    TEXT(invasionMinApplesHint) \
    TEXT(invasionWatchAdOnLossHint) \
    TEXT(lighthouseHint) \
    TEXT(partFood) \
    TEXT(partFoodThenTicket) \
    TEXT(partKeys) \
    TEXT(partTicket) \
    TEXT(partTicketThenFood) \
    TEXT(partnerWait1m) \
    TEXT(partnerWait2m) \
    TEXT(partnerWait30s) \
    TEXT(partnerWait5m) \
    TEXT(partnerWaitNone) \
    TEXT(portalHint) \
    TEXT(portalWaitHealth) \
    TEXT(portalWaitHealthHint) \
    TEXT(rivalPowerCeilingHint) \
    TEXT(settingsNotConfirmed) \
    TEXT(settingsNotSaved) \
    TEXT(settingsSavedMark) \
    TEXT(smileBored) \
    TEXT(smileDead) \
    TEXT(smileFire) \
    TEXT(smileFood) \
    TEXT(smileGhost) \
    TEXT(smileRes) \
    TEXT(smileSleep) \
    TEXT(smileSteam) \
    TEXT(smileVomit) \
    TEXT(taskComingSoon) \
    TEXT(taskCyclic) \
    TEXT(taskCyclicOff) \
    TEXT(taskCyclicOn) \
    TEXT(taskRepeatsTooltip) \
    TEXT(taskWatchAd) \
    TEXT(taskWatchAdHint) \
    TEXT(taskWatchAdOnLoss) \
    TEXT(taskWatchAdOnLossHint) \
    TEXT(tasksCyclicHint) \
    TEXT(tasksReorderHint) \
    TEXT(ticketFood) \
    TEXT(ticketFoodThenTorch) \
    TEXT(ticketTorch) \
    TEXT(ticketTorchThenFood) \
    TEXT(titanicAttackBoss) \
    TEXT(titanicAttackBossHint) \
    TEXT(titanicBossSpendAll) \
    TEXT(titanicBossTickets) \
    TEXT(titanicBossTicketsHint) \
    TEXT(titanicPickLimit) \
    TEXT(titanicPickLimitEnable) \
    TEXT(titanicSquad) \
    TEXT(titanicSquadBest) \
    TEXT(titanicSquadPrevious) \
    TEXT(towerHint) \
    TEXT(travelAddTime) \
    TEXT(travelDuration) \
    TEXT(travelDurationFast) \
    TEXT(travelDurationHint) \
    TEXT(travelDurationLong) \
    TEXT(travelHint) \
    TEXT(travelMode) \
    TEXT(travelModeAsap) \
    TEXT(travelModeAsapHint) \
    TEXT(travelModeScheduled) \
    TEXT(travelModeScheduledHint) \
    TEXT(travelNoTimes) \
    TEXT(travelOneOffHint) \
    TEXT(travelSendTimes) \
    TEXT(travelSummaryAsap) \
    TEXT(travelWatchAdHint) \
    TEXT(treasureHuntBreakAll) \
    TEXT(treasureHuntBreakAllHint) \
    TEXT(treasureHuntHint) \
    /* Shared settings block */ \
    TEXT(sessionReenterHint) \
    TEXT(tasksCommon) \
    /* News tab */ \
    TEXT(newsEmpty) \
    TEXT(newsKindNews) \
    TEXT(newsKindPatch) \
    TEXT(newsKindUpcoming) \
    TEXT(newsLoadFailed) \
    TEXT(newsMore) \
    TEXT(newsPinned) \
    TEXT(newsRefresh) \
    TEXT(newsTitle) \
    /* Support screens */ \
    TEXT(supBack) \
    TEXT(supBody) \
    TEXT(supBodyEmpty) \
    TEXT(supBodyHint) \
    TEXT(supCatBot) \
    TEXT(supCatLauncher) \
    TEXT(supCatLicense) \
    TEXT(supCatOther) \
    TEXT(supCategory) \
    TEXT(supClose) \
    TEXT(supCloseConfirm) \
    TEXT(supCloseYes) \
    TEXT(supClosedNote) \
    TEXT(supEmpty) \
    TEXT(supErrClosed) \
    TEXT(supErrGeneric) \
    TEXT(supErrNetwork) \
    TEXT(supErrRateLimited) \
    TEXT(supErrUnauthorized) \
    TEXT(supIntro) \
    TEXT(supListTitle) \
    TEXT(supMax) \
    TEXT(supMaxHint) \
    TEXT(supNew) \
    TEXT(supNewReply) \
    TEXT(supRefresh) \
    TEXT(supReplyHint) \
    TEXT(supResolvedNote) \
    TEXT(supSend) \
    TEXT(supSignInHint) \
    TEXT(supStatusClosed) \
    TEXT(supStatusInProgress) \
    TEXT(supStatusOpen) \
    TEXT(supStatusResolved) \
    TEXT(supStatusWaitingUser) \
    TEXT(supSubject) \
    TEXT(supSubjectHint) \
    TEXT(supSubjectTooShort) \
    TEXT(supTeam) \
    TEXT(supTelegram) \
    TEXT(supTelegramHint) \
    TEXT(supTitle) \
    TEXT(supYou) \
    /* Update flows */ \
    TEXT(btnClose) \
    TEXT(newsOpenAll) \
    TEXT(updBotFailed) \
    TEXT(updCheckFailed) \
    TEXT(updDownloadInstaller) \
    TEXT(updDownloading) \
    TEXT(updLater) \
    TEXT(updLauncherFailedUnknown) \
    TEXT(updLauncherTitle) \
    TEXT(updMandatory) \
    TEXT(updNow) \
    TEXT(updRetry)

// Turns a plain key into a pure virtual member of the base class: TEXT(authTitle) becomes "virtual
// QString authTitle() const = 0;". The semicolon belongs to the macro, since the list puts nothing
// between its entries. A key must be a valid C++ identifier, and listing the same plain key twice
// declares the same member twice, which does not compile. The text comes back by value, so a
// caller may keep it after the catalogue is gone.
#define BF_CATALOGUE_PURE_TEXT(name) virtual QString name() const = 0;
// The parameter list arrives with its own parentheses, so it is placed right after the name:
// TEMPLATE(taskRoundOf, (int round, int rounds), (round, rounds)) becomes "virtual QString
// taskRoundOf(int round, int rounds) const = 0;". Those parentheses also keep the commas inside
// from splitting one macro argument into several. The third argument is not used here; it repeats
// the bare names for an expansion that has to forward a call, so it must keep the names and order
// of the second one.
#define BF_CATALOGUE_PURE_TEMPLATE(name, params, args) virtual QString name params const = 0;
// The subclass side of a plain key, a declaration only; the text itself is given where the
// language class defines the member. "override" makes the compiler check that the base class has a
// member with the same signature, which holds as long as both sides are expanded from the same
// list.
#define BF_CATALOGUE_OVERRIDE_TEXT(name) QString name() const override;
// The subclass side of a key with parameters. Since the types come from the list, changing an int
// to a QString there changes the base class and each class that uses
// BF_APP_LOCALIZATIONS_OVERRIDES together, and a language definition still written with the old
// type no longer matches its declaration and fails to compile. The argument names are unused here
// too, but the macro must accept three arguments because the list passes three.
#define BF_CATALOGUE_OVERRIDE_TEMPLATE(name, params, args) QString name params const override;

// Each language class overrides every text (a language that misses one does
// not build).
#define BF_APP_LOCALIZATIONS_OVERRIDES BF_CATALOGUE_KEYS(BF_CATALOGUE_OVERRIDE_TEXT, BF_CATALOGUE_OVERRIDE_TEMPLATE)

namespace bf {

// A forward declaration is enough because this header only returns the delegate by reference. Code
// that calls a member of it has to include the delegate's own header, as the source file of this
// class does.
class AppLocalizationsDelegate;
// Only named as a reference parameter of of(), so its full definition is not needed here. This
// keeps the scope's header, which deals with catalogues itself, out of each file that only reads
// texts.
class LocalizationScope;

// The launcher's text catalogue: one member per key, one subclass per UI
// language. A catalogue holds nothing but its texts; a language load creates a
// new one. Texts with parameters insert each value once, as it is: an int in
// plain decimal, a text unchanged (never re-scanned for placeholders).
class AppLocalizations {
public:
    // Has to be virtual: lookupAppLocalizations() returns a language subclass in a std::unique_ptr
    // to this base, and deleting it through the base pointer would otherwise be undefined
    // behaviour.
    virtual ~AppLocalizations() = default;

    // The catalogue that the scope holds for its current language. Asking a
    // scope that has none installed is a programming error and throws
    // std::logic_error at once.
    static const AppLocalizations &of(const LocalizationScope &scope);
    // The same for the application's scope.
    static const AppLocalizations &of();

    // One delegate shared by the whole application, created on first use; callers get a reference
    // and must not delete it.
    static const AppLocalizationsDelegate &delegate();
    // de, en, es, fr, hi, it, ja, ko, pt, ru, tr, zh and zh with script Hant.
    static const QList<AppLocale> &supportedLocales();

    // Expands to one pure virtual member per key, which makes this class abstract: a subclass can
    // be created only when it overrides them all. For example, authEmail becomes a member without
    // parameters and botRestarted one that takes (int attempt, int maxAttempts). Callers therefore
    // get a compile error for a misspelled key instead of a missing text at run time. Adding or
    // removing a key changes this class, so each file that includes the header has to be rebuilt,
    // and each language needs its definition in the same change.
    BF_CATALOGUE_KEYS(BF_CATALOGUE_PURE_TEXT, BF_CATALOGUE_PURE_TEMPLATE)

protected:
    // Protected so that only the language subclasses can run it; other code gets a catalogue from
    // of() or lookupAppLocalizations(). It takes no arguments because the base has no state to set
    // up.
    AppLocalizations() = default;
};

// A new catalogue for the locale: zh with script Hant is Traditional Chinese,
// otherwise the language code alone decides (regions never matter). Throws
// std::invalid_argument for a language outside the supported list.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale &locale);

} // namespace bf
