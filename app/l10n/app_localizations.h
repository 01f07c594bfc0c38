#pragma once

#include "core/language/app_locale.h"

#include <QList>
#include <QString>

#include <memory>

// Every text of the catalogue, declared with the given prefix and suffix: the
// abstract catalogue declares them pure, each language class overrides all
// of them (a language that misses one does not build).
#define BF_APP_LOCALIZATIONS_TEXTS(prefix, suffix) \
    /* Texts with parameters */ \
    prefix QString aboutBotVersion(const QString &version) const suffix; \
    prefix QString aboutLauncherVersion(const QString &version) const suffix; \
    prefix QString aboutServer(const QString &host) const suffix; \
    prefix QString aboutSite(const QString &host) const suffix; \
    prefix QString adsOnLoss(const QString &task) const suffix; \
    prefix QString adsSummary(int count) const suffix; \
    prefix QString botRestartGaveUp(const QString &button) const suffix; \
    prefix QString botRestartGaveUpHung(const QString &button) const suffix; \
    prefix QString botRestartGaveUpLaunch(const QString &button) const suffix; \
    prefix QString botRestartSkipped(const QString &cause, const QString &button) const suffix; \
    prefix QString botRestartWaiting(int seconds, int attempt, int maxAttempts) const suffix; \
    prefix QString botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const suffix; \
    prefix QString botRestarted(int attempt, int maxAttempts) const suffix; \
    prefix QString configProblem(const QString &message) const suffix; \
    prefix QString emotionsSummary(int count) const suffix; \
    prefix QString emotionsSummaryWalk(int minutes) const suffix; \
    prefix QString emotionsWalkDelayInvalid(int min, int max) const suffix; \
    prefix QString newsKindPatchVersion(const QString &version) const suffix; \
    prefix QString procExited(int code) const suffix; \
    prefix QString settingsNotWritten(const QString &error) const suffix; \
    prefix QString stopReasonOther(const QString &reason) const suffix; \
    prefix QString supNumber(int number) const suffix; \
    prefix QString taskRoundNo(int round) const suffix; \
    prefix QString taskRoundOf(int round, int rounds) const suffix; \
    prefix QString taskWaiting(const QString &task) const suffix; \
    prefix QString taskWaitingUntil(const QString &task, const QString &time) const suffix; \
    prefix QString tasksUnreadable(const QString &fields) const suffix; \
    prefix QString travelSummaryScheduled(const QString &times) const suffix; \
    prefix QString travelTimesLimit(int max) const suffix; \
    prefix QString updBotStopFirst(const QString &version) const suffix; \
    prefix QString updBotUpdated(const QString &version) const suffix; \
    prefix QString updLauncherBody(const QString &version) const suffix; \
    prefix QString updLauncherDone(const QString &version) const suffix; \
    prefix QString updLauncherFailedBody(const QString &reason) const suffix; \
    prefix QString updLauncherFailedTitle(const QString &version) const suffix; \
    prefix QString updUpToDate(const QString &launcherVersion, const QString &botVersion) const suffix; \
    prefix QString updUpToDateLauncher(const QString &version) const suffix; \
    prefix QString verifyPromptText(const QString &email) const suffix; \
    prefix QString verifyResendCooldown(int seconds) const suffix; \
    /* Sign-in */ \
    prefix QString authEmail() const suffix; \
    prefix QString authErrorAccountDisabled() const suffix; \
    prefix QString authErrorInsecureUrl() const suffix; \
    prefix QString authErrorInvalid() const suffix; \
    prefix QString authErrorNetwork() const suffix; \
    prefix QString authErrorRateLimited() const suffix; \
    prefix QString authErrorUnknown() const suffix; \
    prefix QString authLoggingIn() const suffix; \
    prefix QString authLogin() const suffix; \
    prefix QString authPassword() const suffix; \
    prefix QString authSubtitle() const suffix; \
    prefix QString authTitle() const suffix; \
    prefix QString signInCreateAccount() const suffix; \
    prefix QString signInForgotPassword() const suffix; \
    prefix QString signInRegisterHint() const suffix; \
    prefix QString signInReloginAfterVerify() const suffix; \
    prefix QString signInSettings() const suffix; \
    prefix QString signInSiteFailed() const suffix; \
    prefix QString splashLoading() const suffix; \
    /* Account tab and sign-out */ \
    prefix QString authLogout() const suffix; \
    prefix QString authRefresh() const suffix; \
    prefix QString btnCancel() const suffix; \
    prefix QString subAccountTitle() const suffix; \
    prefix QString subLogoutBody() const suffix; \
    prefix QString subLogoutTitle() const suffix; \
    prefix QString verifyConfirmed() const suffix; \
    prefix QString verifyResend() const suffix; \
    prefix QString verifyResent() const suffix; \
    prefix QString verifyStillPending() const suffix; \
    /* Home shell */ \
    prefix QString offlineBanner() const suffix; \
    prefix QString tabBot() const suffix; \
    prefix QString tabNews() const suffix; \
    prefix QString tabSettings() const suffix; \
    prefix QString tabSupport() const suffix; \
    prefix QString tabTasks() const suffix; \
    /* Settings screen */ \
    prefix QString aboutBotVersionUnknown() const suffix; \
    prefix QString aboutTitle() const suffix; \
    prefix QString paletteAmber() const suffix; \
    prefix QString paletteEmerald() const suffix; \
    prefix QString paletteGold() const suffix; \
    prefix QString paletteIce() const suffix; \
    prefix QString paletteMono() const suffix; \
    prefix QString paletteRuby() const suffix; \
    prefix QString paletteSakura() const suffix; \
    prefix QString paletteSapphire() const suffix; \
    prefix QString paletteTeal() const suffix; \
    prefix QString settingsLanguage() const suffix; \
    prefix QString settingsPalette() const suffix; \
    prefix QString settingsTheme() const suffix; \
    prefix QString themeDark() const suffix; \
    prefix QString themeLight() const suffix; \
    prefix QString themeSystem() const suffix; \
    prefix QString updCheckButton() const suffix; \
    prefix QString updChecking() const suffix; \
    /* Bot notices and labels */ \
    prefix QString blockAds() const suffix; \
    prefix QString blockEmotions() const suffix; \
    prefix QString botRestartElsewhere() const suffix; \
    prefix QString btnLaunchServer() const suffix; \
    prefix QString captchaNotice() const suffix; \
    prefix QString captchaNoticeHide() const suffix; \
    prefix QString hostMemoryLow() const suffix; \
    prefix QString sessionReenter() const suffix; \
    prefix QString stopReasonBadResolution() const suffix; \
    prefix QString stopReasonErrorLimit() const suffix; \
    prefix QString stopReasonGameNotInstalled() const suffix; \
    prefix QString stopReasonMaxCycles() const suffix; \
    prefix QString stopReasonMultipleDevices() const suffix; \
    prefix QString stopReasonNoDevice() const suffix; \
    prefix QString stopReasonNoTasks() const suffix; \
    prefix QString stopReasonNotEmulator() const suffix; \
    prefix QString stopReasonTaskFailed() const suffix; \
    prefix QString stopReasonTokenRevoked() const suffix; \
    prefix QString stopReasonUnknownState() const suffix; \
    prefix QString stopReasonUpdateRequired() const suffix; \
    prefix QString taskArena() const suffix; \
    prefix QString taskCathedral() const suffix; \
    prefix QString taskColosseum() const suffix; \
    prefix QString taskDungeon() const suffix; \
    prefix QString taskGemBay() const suffix; \
    prefix QString taskInvasion() const suffix; \
    prefix QString taskLighthouse() const suffix; \
    prefix QString taskPortal() const suffix; \
    prefix QString taskTitanic() const suffix; \
    prefix QString taskTower() const suffix; \
    prefix QString taskTravel() const suffix; \
    prefix QString taskTreasureHunt() const suffix; \
    /* Bot screen */ \
    prefix QString appTitle() const suffix; \
    prefix QString autoScroll() const suffix; \
    prefix QString botActivityCastleOnly() const suffix; \
    prefix QString botActivitySessionHold() const suffix; \
    prefix QString botActivityWalk() const suffix; \
    prefix QString btnCancelRestart() const suffix; \
    prefix QString btnStart() const suffix; \
    prefix QString btnStop() const suffix; \
    prefix QString btnStopServer() const suffix; \
    prefix QString clear() const suffix; \
    prefix QString connConnected() const suffix; \
    prefix QString connConnecting() const suffix; \
    prefix QString connDisconnected() const suffix; \
    prefix QString fsmCloseAds() const suffix; \
    prefix QString fsmDone() const suffix; \
    prefix QString fsmIdle() const suffix; \
    prefix QString fsmInit() const suffix; \
    prefix QString fsmMainMenu() const suffix; \
    prefix QString fsmRecover() const suffix; \
    prefix QString fsmRunTask() const suffix; \
    prefix QString fsmStartGame() const suffix; \
    prefix QString fsmStop() const suffix; \
    prefix QString fsmWaitDevice() const suffix; \
    prefix QString logCopyAll() const suffix; \
    prefix QString logEmpty() const suffix; \
    prefix QString logTitle() const suffix; \
    prefix QString noticeHowToFix() const suffix; \
    prefix QString serverLaunchFailed() const suffix; \
    prefix QString serverRunning() const suffix; \
    prefix QString serverStopped() const suffix; \
    prefix QString statCycles() const suffix; \
    prefix QString statErrors() const suffix; \
    prefix QString statStatus() const suffix; \
    prefix QString statTask() const suffix; \
    /* Settings save messages */ \
    prefix QString settingsRejected() const suffix; \
    prefix QString settingsRejectedTaskOrder() const suffix; \
    prefix QString settingsRejectedTasks() const suffix; \
    /* Tasks screen and task panels */ \
    prefix QString adsAllPlaces() const suffix; \
    prefix QString adsCastleFood() const suffix; \
    prefix QString adsCastleFoodHint() const suffix; \
    prefix QString adsOffInBlock() const suffix; \
    prefix QString adsPlaces() const suffix; \
    prefix QString arenaDisconnected() const suffix; \
    prefix QString arenaInvalidInt() const suffix; \
    prefix QString arenaInvalidPowerCeiling() const suffix; \
    prefix QString arenaLoading() const suffix; \
    prefix QString arenaMinApples() const suffix; \
    prefix QString arenaMinTickets() const suffix; \
    prefix QString arenaParticipation() const suffix; \
    prefix QString arenaPowerCeiling() const suffix; \
    prefix QString arenaPowerCeilingHint() const suffix; \
    prefix QString blockAdsHint() const suffix; \
    prefix QString blockOff() const suffix; \
    prefix QString blockOldBot() const suffix; \
    prefix QString cathedralDifficulty() const suffix; \
    prefix QString cathedralMode() const suffix; \
    prefix QString cathedralModeBossSpeedrun() const suffix; \
    prefix QString cathedralModeClearAll() const suffix; \
    prefix QString cathedralParticipation() const suffix; \
    prefix QString cathedralPaymentFallback() const suffix; \
    prefix QString cathedralPaymentFallbackHint() const suffix; \
    prefix QString cathedralPaymentFallbackOldBot() const suffix; \
    prefix QString cathedralRepeatUntilResources() const suffix; \
    prefix QString cathedralRepeatUntilResourcesHint() const suffix; \
    prefix QString colosseumHint() const suffix; \
    prefix QString diffHard() const suffix; \
    prefix QString diffNightmare() const suffix; \
    prefix QString diffNormal() const suffix; \
    prefix QString dungeonPartnerWait() const suffix; \
    prefix QString dungeonPartnerWaitHint() const suffix; \
    prefix QString dungeonTicket() const suffix; \
    prefix QString emotionsHint() const suffix; \
    prefix QString emotionsProblems() const suffix; \
    prefix QString emotionsResources() const suffix; \
    prefix QString emotionsWalk() const suffix; \
    prefix QString emotionsWalkDelay() const suffix; \
    prefix QString emotionsWalkHint() const suffix; \
    prefix QString gemBayMinApples() const suffix; \
    prefix QString invasionHint() const suffix; \
    prefix QString invasionMinApples() const suffix; \
    prefix QString invasionMinApplesHint() const suffix; \
    prefix QString invasionWatchAdOnLossHint() const suffix; \
    prefix QString lighthouseHint() const suffix; \
    prefix QString partFood() const suffix; \
    prefix QString partFoodThenTicket() const suffix; \
    prefix QString partKeys() const suffix; \
    prefix QString partTicket() const suffix; \
    prefix QString partTicketThenFood() const suffix; \
    prefix QString partnerWait1m() const suffix; \
    prefix QString partnerWait2m() const suffix; \
    prefix QString partnerWait30s() const suffix; \
    prefix QString partnerWait5m() const suffix; \
    prefix QString partnerWaitNone() const suffix; \
    prefix QString portalHint() const suffix; \
    prefix QString portalWaitHealth() const suffix; \
    prefix QString portalWaitHealthHint() const suffix; \
    prefix QString rivalPowerCeilingHint() const suffix; \
    prefix QString settingsNotConfirmed() const suffix; \
    prefix QString settingsNotSaved() const suffix; \
    prefix QString settingsSavedMark() const suffix; \
    prefix QString smileBored() const suffix; \
    prefix QString smileDead() const suffix; \
    prefix QString smileFire() const suffix; \
    prefix QString smileFood() const suffix; \
    prefix QString smileGhost() const suffix; \
    prefix QString smileRes() const suffix; \
    prefix QString smileSleep() const suffix; \
    prefix QString smileSteam() const suffix; \
    prefix QString smileVomit() const suffix; \
    prefix QString taskComingSoon() const suffix; \
    prefix QString taskCyclic() const suffix; \
    prefix QString taskCyclicOff() const suffix; \
    prefix QString taskCyclicOn() const suffix; \
    prefix QString taskRepeatsTooltip() const suffix; \
    prefix QString taskWatchAd() const suffix; \
    prefix QString taskWatchAdHint() const suffix; \
    prefix QString taskWatchAdOnLoss() const suffix; \
    prefix QString taskWatchAdOnLossHint() const suffix; \
    prefix QString tasksCyclicHint() const suffix; \
    prefix QString tasksReorderHint() const suffix; \
    prefix QString ticketFood() const suffix; \
    prefix QString ticketFoodThenTorch() const suffix; \
    prefix QString ticketTorch() const suffix; \
    prefix QString ticketTorchThenFood() const suffix; \
    prefix QString titanicAttackBoss() const suffix; \
    prefix QString titanicAttackBossHint() const suffix; \
    prefix QString titanicBossSpendAll() const suffix; \
    prefix QString titanicBossTickets() const suffix; \
    prefix QString titanicBossTicketsHint() const suffix; \
    prefix QString titanicPickLimit() const suffix; \
    prefix QString titanicPickLimitEnable() const suffix; \
    prefix QString titanicSquad() const suffix; \
    prefix QString titanicSquadBest() const suffix; \
    prefix QString titanicSquadPrevious() const suffix; \
    prefix QString towerHint() const suffix; \
    prefix QString travelAddTime() const suffix; \
    prefix QString travelDuration() const suffix; \
    prefix QString travelDurationFast() const suffix; \
    prefix QString travelDurationHint() const suffix; \
    prefix QString travelDurationLong() const suffix; \
    prefix QString travelHint() const suffix; \
    prefix QString travelMode() const suffix; \
    prefix QString travelModeAsap() const suffix; \
    prefix QString travelModeAsapHint() const suffix; \
    prefix QString travelModeScheduled() const suffix; \
    prefix QString travelModeScheduledHint() const suffix; \
    prefix QString travelNoTimes() const suffix; \
    prefix QString travelOneOffHint() const suffix; \
    prefix QString travelSendTimes() const suffix; \
    prefix QString travelSummaryAsap() const suffix; \
    prefix QString travelWatchAdHint() const suffix; \
    prefix QString treasureHuntBreakAll() const suffix; \
    prefix QString treasureHuntBreakAllHint() const suffix; \
    prefix QString treasureHuntHint() const suffix; \
    /* Shared settings block */ \
    prefix QString sessionReenterHint() const suffix; \
    prefix QString tasksCommon() const suffix; \
    /* News tab */ \
    prefix QString newsEmpty() const suffix; \
    prefix QString newsKindNews() const suffix; \
    prefix QString newsKindPatch() const suffix; \
    prefix QString newsKindUpcoming() const suffix; \
    prefix QString newsLoadFailed() const suffix; \
    prefix QString newsMore() const suffix; \
    prefix QString newsPinned() const suffix; \
    prefix QString newsRefresh() const suffix; \
    prefix QString newsTitle() const suffix; \
    /* Support screens */ \
    prefix QString supBack() const suffix; \
    prefix QString supBody() const suffix; \
    prefix QString supBodyEmpty() const suffix; \
    prefix QString supBodyHint() const suffix; \
    prefix QString supCatBot() const suffix; \
    prefix QString supCatLauncher() const suffix; \
    prefix QString supCatLicense() const suffix; \
    prefix QString supCatOther() const suffix; \
    prefix QString supCategory() const suffix; \
    prefix QString supClose() const suffix; \
    prefix QString supCloseConfirm() const suffix; \
    prefix QString supCloseYes() const suffix; \
    prefix QString supClosedNote() const suffix; \
    prefix QString supEmpty() const suffix; \
    prefix QString supErrClosed() const suffix; \
    prefix QString supErrGeneric() const suffix; \
    prefix QString supErrNetwork() const suffix; \
    prefix QString supErrRateLimited() const suffix; \
    prefix QString supErrUnauthorized() const suffix; \
    prefix QString supIntro() const suffix; \
    prefix QString supListTitle() const suffix; \
    prefix QString supMax() const suffix; \
    prefix QString supMaxHint() const suffix; \
    prefix QString supNew() const suffix; \
    prefix QString supNewReply() const suffix; \
    prefix QString supRefresh() const suffix; \
    prefix QString supReplyHint() const suffix; \
    prefix QString supResolvedNote() const suffix; \
    prefix QString supSend() const suffix; \
    prefix QString supSignInHint() const suffix; \
    prefix QString supStatusClosed() const suffix; \
    prefix QString supStatusInProgress() const suffix; \
    prefix QString supStatusOpen() const suffix; \
    prefix QString supStatusResolved() const suffix; \
    prefix QString supStatusWaitingUser() const suffix; \
    prefix QString supSubject() const suffix; \
    prefix QString supSubjectHint() const suffix; \
    prefix QString supSubjectTooShort() const suffix; \
    prefix QString supTeam() const suffix; \
    prefix QString supTelegram() const suffix; \
    prefix QString supTelegramHint() const suffix; \
    prefix QString supTitle() const suffix; \
    prefix QString supYou() const suffix; \
    /* Update flows */ \
    prefix QString btnClose() const suffix; \
    prefix QString newsOpenAll() const suffix; \
    prefix QString updBotFailed() const suffix; \
    prefix QString updCheckFailed() const suffix; \
    prefix QString updDownloadInstaller() const suffix; \
    prefix QString updDownloading() const suffix; \
    prefix QString updLater() const suffix; \
    prefix QString updLauncherFailedUnknown() const suffix; \
    prefix QString updLauncherTitle() const suffix; \
    prefix QString updMandatory() const suffix; \
    prefix QString updNow() const suffix; \
    prefix QString updRetry() const suffix;

namespace bf {

class AppLocalizationsDelegate;
class LocalizationScope;

// The launcher's text catalogue: one member per key, one subclass per UI
// language. A catalogue holds nothing but its texts; a language load creates a
// new one. Texts with parameters insert each value once, as it is: an int in
// plain decimal, a text unchanged (never re-scanned for placeholders).
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // The catalogue that the scope holds for its current language. Asking a
    // scope that has none installed is a programming error and throws
    // std::logic_error at once.
    static const AppLocalizations &of(const LocalizationScope &scope);
    // The same for the application's scope.
    static const AppLocalizations &of();

    static const AppLocalizationsDelegate &delegate();
    // de, en, es, fr, hi, it, ja, ko, pt, ru, tr, zh and zh with script Hant.
    static const QList<AppLocale> &supportedLocales();

    BF_APP_LOCALIZATIONS_TEXTS(virtual, = 0)

protected:
    AppLocalizations() = default;
};

// A new catalogue for the locale: zh with script Hant is Traditional Chinese,
// otherwise the language code alone decides (regions never matter). Throws
// std::invalid_argument for a language outside the supported list.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale &locale);

} // namespace bf
