#pragma once

#include "l10n/app_localizations_zh.h"

namespace bf {

// Chinese, Traditional script: the texts that differ from Simplified Chinese; the others are inherited.
class AppLocalizationsZhHant : public AppLocalizationsZh {
public:
    QString aboutBotVersion(const QString &version) const override;
    QString aboutLauncherVersion(const QString &version) const override;
    QString aboutServer(const QString &host) const override;
    QString aboutSite(const QString &host) const override;
    QString adsOnLoss(const QString &task) const override;
    QString botRestartGaveUp(const QString &button) const override;
    QString botRestartGaveUpHung(const QString &button) const override;
    QString botRestartGaveUpLaunch(const QString &button) const override;
    QString botRestartSkipped(const QString &cause, const QString &button) const override;
    QString botRestartWaiting(int seconds, int attempt, int maxAttempts) const override;
    QString botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const override;
    QString botRestarted(int attempt, int maxAttempts) const override;
    QString configProblem(const QString &message) const override;
    QString emotionsSummary(int count) const override;
    QString emotionsSummaryWalk(int minutes) const override;
    QString emotionsWalkDelayInvalid(int min, int max) const override;
    QString procExited(int code) const override;
    QString settingsNotWritten(const QString &error) const override;
    QString taskRoundNo(int round) const override;
    QString taskRoundOf(int round, int rounds) const override;
    QString tasksUnreadable(const QString &fields) const override;
    QString travelSummaryScheduled(const QString &times) const override;
    QString travelTimesLimit(int max) const override;
    QString updBotStopFirst(const QString &version) const override;
    QString updBotUpdated(const QString &version) const override;
    QString updLauncherBody(const QString &version) const override;
    QString updLauncherDone(const QString &version) const override;
    QString updLauncherFailedBody(const QString &reason) const override;
    QString updLauncherFailedTitle(const QString &version) const override;
    QString updUpToDate(const QString &launcherVersion, const QString &botVersion) const override;
    QString updUpToDateLauncher(const QString &version) const override;
    QString verifyPromptText(const QString &email) const override;
    QString verifyResendCooldown(int seconds) const override;

    // Sign-in
    QString authEmail() const override;
    QString authErrorAccountDisabled() const override;
    QString authErrorInsecureUrl() const override;
    QString authErrorInvalid() const override;
    QString authErrorNetwork() const override;
    QString authErrorRateLimited() const override;
    QString authErrorUnknown() const override;
    QString authLoggingIn() const override;
    QString authLogin() const override;
    QString authPassword() const override;
    QString authSubtitle() const override;
    QString authTitle() const override;
    QString signInCreateAccount() const override;
    QString signInForgotPassword() const override;
    QString signInRegisterHint() const override;
    QString signInReloginAfterVerify() const override;
    QString signInSettings() const override;
    QString signInSiteFailed() const override;
    QString splashLoading() const override;

    // Account tab and sign-out
    QString authLogout() const override;
    QString authRefresh() const override;
    QString subAccountTitle() const override;
    QString subLogoutBody() const override;
    QString subLogoutTitle() const override;
    QString verifyConfirmed() const override;
    QString verifyResend() const override;
    QString verifyResent() const override;
    QString verifyStillPending() const override;

    // Home shell
    QString offlineBanner() const override;
    QString tabBot() const override;
    QString tabNews() const override;
    QString tabSettings() const override;
    QString tabSupport() const override;
    QString tabTasks() const override;

    // Settings screen
    QString aboutBotVersionUnknown() const override;
    QString aboutTitle() const override;
    QString paletteEmerald() const override;
    QString paletteIce() const override;
    QString paletteMono() const override;
    QString paletteRuby() const override;
    QString paletteSakura() const override;
    QString paletteSapphire() const override;
    QString paletteTeal() const override;
    QString settingsLanguage() const override;
    QString settingsTheme() const override;
    QString themeLight() const override;
    QString themeSystem() const override;
    QString updCheckButton() const override;
    QString updChecking() const override;

    // Bot notices and labels
    QString blockAds() const override;
    QString botRestartElsewhere() const override;
    QString btnLaunchServer() const override;
    QString captchaNotice() const override;
    QString captchaNoticeHide() const override;
    QString hostMemoryLow() const override;
    QString sessionReenter() const override;
    QString stopReasonBadResolution() const override;
    QString stopReasonErrorLimit() const override;
    QString stopReasonGameNotInstalled() const override;
    QString stopReasonMaxCycles() const override;
    QString stopReasonMultipleDevices() const override;
    QString stopReasonNoDevice() const override;
    QString stopReasonNoTasks() const override;
    QString stopReasonNotEmulator() const override;
    QString stopReasonTaskFailed() const override;
    QString stopReasonTokenRevoked() const override;
    QString stopReasonUnknownState() const override;
    QString stopReasonUpdateRequired() const override;
    QString taskArena() const override;
    QString taskColosseum() const override;
    QString taskDungeon() const override;
    QString taskGemBay() const override;
    QString taskLighthouse() const override;
    QString taskPortal() const override;
    QString taskTower() const override;
    QString taskTreasureHunt() const override;

    // Bot screen
    QString autoScroll() const override;
    QString botActivityCastleOnly() const override;
    QString botActivitySessionHold() const override;
    QString botActivityWalk() const override;
    QString btnCancelRestart() const override;
    QString btnStart() const override;
    QString btnStopServer() const override;
    QString connConnected() const override;
    QString connConnecting() const override;
    QString connDisconnected() const override;
    QString fsmCloseAds() const override;
    QString fsmDone() const override;
    QString fsmIdle() const override;
    QString fsmInit() const override;
    QString fsmMainMenu() const override;
    QString fsmRecover() const override;
    QString fsmRunTask() const override;
    QString fsmStartGame() const override;
    QString fsmWaitDevice() const override;
    QString logCopyAll() const override;
    QString logCopied() const override;
    QString logEmpty() const override;
    QString logTitle() const override;
    QString noticeHowToFix() const override;
    QString serverLaunchFailed() const override;
    QString serverRunning() const override;
    QString serverStopped() const override;
    QString statCycles() const override;
    QString statErrors() const override;
    QString statStatus() const override;
    QString statTask() const override;

    // Settings save messages
    QString settingsRejected() const override;
    QString settingsRejectedTaskOrder() const override;
    QString settingsRejectedTasks() const override;

    // Tasks screen and task panels
    QString adsCastleFood() const override;
    QString adsCastleFoodHint() const override;
    QString adsOffInBlock() const override;
    QString adsPlaces() const override;
    QString arenaDisconnected() const override;
    QString arenaInvalidInt() const override;
    QString arenaInvalidPowerCeiling() const override;
    QString arenaLoading() const override;
    QString arenaMinApples() const override;
    QString arenaMinTickets() const override;
    QString arenaParticipation() const override;
    QString arenaPowerCeiling() const override;
    QString arenaPowerCeilingHint() const override;
    QString blockAdsHint() const override;
    QString blockOff() const override;
    QString blockOldBot() const override;
    QString cathedralDifficulty() const override;
    QString cathedralMode() const override;
    QString cathedralModeBossSpeedrun() const override;
    QString cathedralModeClearAll() const override;
    QString cathedralParticipation() const override;
    QString cathedralPaymentFallback() const override;
    QString cathedralPaymentFallbackHint() const override;
    QString cathedralPaymentFallbackOldBot() const override;
    QString cathedralRepeatUntilResources() const override;
    QString cathedralRepeatUntilResourcesHint() const override;
    QString colosseumHint() const override;
    QString diffHard() const override;
    QString diffNightmare() const override;
    QString dungeonPartnerWait() const override;
    QString dungeonPartnerWaitHint() const override;
    QString dungeonTicket() const override;
    QString emotionsHint() const override;
    QString emotionsProblems() const override;
    QString emotionsResources() const override;
    QString emotionsWalk() const override;
    QString emotionsWalkDelay() const override;
    QString emotionsWalkHint() const override;
    QString gemBayMinApples() const override;
    QString invasionHint() const override;
    QString invasionMinApplesHint() const override;
    QString invasionWatchAdOnLossHint() const override;
    QString lighthouseHint() const override;
    QString partFood() const override;
    QString partFoodThenTicket() const override;
    QString partKeys() const override;
    QString partTicket() const override;
    QString partTicketThenFood() const override;
    QString partnerWait1m() const override;
    QString partnerWait2m() const override;
    QString partnerWait5m() const override;
    QString portalHint() const override;
    QString portalWaitHealth() const override;
    QString portalWaitHealthHint() const override;
    QString rivalPowerCeilingHint() const override;
    QString settingsNotConfirmed() const override;
    QString settingsNotSaved() const override;
    QString settingsSavedMark() const override;
    QString smileBored() const override;
    QString smileGhost() const override;
    QString smileRes() const override;
    QString smileSleep() const override;
    QString smileSteam() const override;
    QString smileVomit() const override;
    QString taskComingSoon() const override;
    QString taskCyclic() const override;
    QString taskCyclicOff() const override;
    QString taskCyclicOn() const override;
    QString taskRepeatsTooltip() const override;
    QString taskWatchAd() const override;
    QString taskWatchAdHint() const override;
    QString taskWatchAdOnLoss() const override;
    QString taskWatchAdOnLossHint() const override;
    QString tasksCyclicHint() const override;
    QString tasksReorderHint() const override;
    QString ticketFood() const override;
    QString ticketFoodThenTorch() const override;
    QString ticketTorch() const override;
    QString ticketTorchThenFood() const override;
    QString titanicAttackBoss() const override;
    QString titanicAttackBossHint() const override;
    QString titanicBossSpendAll() const override;
    QString titanicBossTickets() const override;
    QString titanicBossTicketsHint() const override;
    QString titanicPickLimit() const override;
    QString titanicPickLimitEnable() const override;
    QString titanicSquad() const override;
    QString titanicSquadBest() const override;
    QString titanicSquadPrevious() const override;
    QString towerHint() const override;
    QString travelAddTime() const override;
    QString travelDuration() const override;
    QString travelDurationFast() const override;
    QString travelDurationHint() const override;
    QString travelDurationLong() const override;
    QString travelHint() const override;
    QString travelMode() const override;
    QString travelModeAsap() const override;
    QString travelModeAsapHint() const override;
    QString travelModeScheduled() const override;
    QString travelModeScheduledHint() const override;
    QString travelNoTimes() const override;
    QString travelOneOffHint() const override;
    QString travelSendTimes() const override;
    QString travelSummaryAsap() const override;
    QString travelWatchAdHint() const override;
    QString treasureHuntBreakAllHint() const override;
    QString treasureHuntHint() const override;

    // Shared settings block
    QString sessionReenterHint() const override;
    QString tasksCommon() const override;

    // News tab
    QString newsEmpty() const override;
    QString newsKindNews() const override;
    QString newsKindPatch() const override;
    QString newsKindUpcoming() const override;
    QString newsLoadFailed() const override;
    QString newsMore() const override;
    QString newsPinned() const override;
    QString newsRefresh() const override;
    QString newsTitle() const override;

    // Support screens
    QString supBack() const override;
    QString supBody() const override;
    QString supBodyEmpty() const override;
    QString supBodyHint() const override;
    QString supCatBot() const override;
    QString supCatLauncher() const override;
    QString supCatLicense() const override;
    QString supCategory() const override;
    QString supClose() const override;
    QString supCloseConfirm() const override;
    QString supCloseYes() const override;
    QString supClosedNote() const override;
    QString supEmpty() const override;
    QString supErrClosed() const override;
    QString supErrGeneric() const override;
    QString supErrNetwork() const override;
    QString supErrRateLimited() const override;
    QString supErrUnauthorized() const override;
    QString supIntro() const override;
    QString supListTitle() const override;
    QString supMax() const override;
    QString supMaxHint() const override;
    QString supNew() const override;
    QString supNewReply() const override;
    QString supRefresh() const override;
    QString supReplyHint() const override;
    QString supResolvedNote() const override;
    QString supSend() const override;
    QString supSignInHint() const override;
    QString supStatusClosed() const override;
    QString supStatusInProgress() const override;
    QString supStatusOpen() const override;
    QString supStatusResolved() const override;
    QString supStatusWaitingUser() const override;
    QString supSubject() const override;
    QString supSubjectHint() const override;
    QString supSubjectTooShort() const override;
    QString supTelegram() const override;
    QString supTelegramHint() const override;
    QString supTitle() const override;

    // Update flows
    QString btnClose() const override;
    QString newsOpenAll() const override;
    QString updBotFailed() const override;
    QString updCheckFailed() const override;
    QString updDownloadInstaller() const override;
    QString updDownloading() const override;
    QString updLater() const override;
    QString updLauncherFailedUnknown() const override;
    QString updLauncherTitle() const override;
    QString updMandatory() const override;
    QString updRetry() const override;
};

} // namespace bf
