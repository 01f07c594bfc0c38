/*
 * Supplies the Traditional Chinese wording for the launcher, one const method per message. Methods
 * with parameters hand fixed fragments and caller values to catalogueText in the order the user
 * reads them, while those without return a finished QStringLiteral, except supErrUnauthorized and
 * supSignInHint, which build their sentence around subAccountTitle(). No method touches a data
 * member, so calls need no set-up or order. Several messages quote another message's label as
 * plain text, so such pairs have to be edited together. The Chinese text sits directly in the
 * source, which must therefore be saved and compiled as UTF-8.
 */
#include "l10n/app_localizations_zh_hant.h"

#include "l10n/catalogue_text.h"

namespace bf {

// The full-width colon carries its own visual spacing, so no blank follows it: version "1.4.0"
// gives 機器人：1.4.0. The neighbouring about rows use the same shape and should stay aligned with it.
QString AppLocalizationsZhHant::aboutBotVersion(const QString &version) const { return catalogueText(u"機器人：", version); }
QString AppLocalizationsZhHant::aboutLauncherVersion(const QString &version) const { return catalogueText(u"啟動器：", version); }
QString AppLocalizationsZhHant::aboutServer(const QString &host) const { return catalogueText(u"伺服器：", host); }
QString AppLocalizationsZhHant::aboutSite(const QString &host) const { return catalogueText(u"網站：", host); }
// Here the value leads and the fixed text follows. Pass a task name that is already translated,
// because this method does not look one up: adsOnLoss(taskArena()) reads 競技場：戰敗後.
QString AppLocalizationsZhHant::adsOnLoss(const QString &task) const { return catalogueText(task, u"：戰敗後"); }
// The three give-up messages separate repeated error exits, repeated hangs and a failed launch.
// The button argument lands between 「 and 」, so it must be the bare label the user sees on screen;
// passing btnLaunchServer() produces 請點選「啟動機器人」.
QString AppLocalizationsZhHant::botRestartGaveUp(const QString &button) const { return catalogueText(u"已停止自動重新啟動：機器人反覆因錯誤結束。請點選「", button, u"」；若再次發生，請聯絡客服"); }
QString AppLocalizationsZhHant::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"已停止自動重新啟動：機器人反覆失去回應。請點選「", button, u"」；若再次發生，請聯絡客服"); }
// The ending differs from the two messages above: instead of contacting support, the user is told
// to reinstall or to press the button to see the cause. A caller must therefore pass a button that
// really leads to an explanation.
QString AppLocalizationsZhHant::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"已停止自動重新啟動：無法啟動機器人。防毒軟體可能刪除了機器人的檔案 — 請重新安裝啟動器，或點選「", button, u"」查看原因"); }
// The signature takes cause first, but the sentence prints button first and cause last. Both are
// QString, so swapped arguments still compile and would put the cause inside the button quotes.
QString AppLocalizationsZhHant::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"機器人在等待你操作時結束了 — 不會自動重新啟動。請先排除原因，再點選「", button, u"」。原因：", cause); }
// Three adjacent int parameters make a mix-up invisible to the compiler. With 10, 2 and 5 the text
// ends in 10 秒後重新啟動（第 2 次，共 5 次）. The attempt is printed as received, so it has to be counted from
// one, and the text must be requested again whenever the countdown changes.
QString AppLocalizationsZhHant::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"機器人意外結束 — ", seconds, u" 秒後重新啟動（第 ", attempt, u" 次，共 ", maxAttempts, u" 次）"); }
// Differs from botRestartWaiting in the opening clause alone, a bot that stopped responding rather
// than one that exited. Keep the countdown and attempt wording of the two the same.
QString AppLocalizationsZhHant::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"機器人沒有回應 — ", seconds, u" 秒後重新啟動（第 ", attempt, u" 次，共 ", maxAttempts, u" 次）"); }
// Reports a restart that has already happened, so there is no seconds parameter and the first
// argument is the attempt, unlike in the two waiting messages.
QString AppLocalizationsZhHant::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"機器人在故障後已重新啟動（第 ", attempt, u" 次，共 ", maxAttempts, u" 次）"); }
// The bot's own message comes last, so its length or punctuation cannot break the sentence around
// it. The tab name 「任務」 is typed in rather than taken from tabTasks(), so renaming that tab means
// editing this text too.
QString AppLocalizationsZhHant::configProblem(const QString &message) const { return catalogueText(u"無法載入 config.json，機器人已關閉所有任務 — 請在「任務」分頁中啟用需要的任務。機器人訊息：", message); }
// Chinese nouns do not change with number, so counts of 0, 1 and 5 share one wording and no plural
// form has to be chosen. The same holds for the minutes, rounds and seconds in the methods around
// it.
QString AppLocalizationsZhHant::emotionsSummary(int count) const { return catalogueText(u"圖示：", count); }
QString AppLocalizationsZhHant::emotionsSummaryWalk(int minutes) const { return catalogueText(u"每 ", minutes, u" 分鐘巡視一次"); }
// The limits come from the caller, so the check and its message can use the same two values: 5 and
// 60 give 介於 5 到 60 之間. Compare arenaInvalidPowerCeiling, where the range is part of the text.
QString AppLocalizationsZhHant::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"介於 ", min, u" 到 ", max, u" 之間"); }
// The parameter is a signed int, so a 32-bit status with its top bit set shows as a negative
// number; 0xC0000005, for example, would arrive as -1073741819.
QString AppLocalizationsZhHant::procExited(int code) const { return catalogueText(u"機器人意外結束（代碼 ", code, u"）"); }
// Describes a half success: the running bot has the new values but the file does not, so they last
// until the bot restarts. The error sits in parentheses in mid-sentence, so a short fragment
// without a closing full stop reads best.
QString AppLocalizationsZhHant::settingsNotWritten(const QString &error) const { return catalogueText(u"設定已套用，但未寫入 config.json（", error, u"）— 機器人重新啟動後將恢復先前的設定"); }
// For a round whose total is not given: 3 becomes 第 3 回合. When the total is known, taskRoundOf(3,
// 10) gives the compact 3 / 10 instead.
QString AppLocalizationsZhHant::taskRoundNo(int round) const { return catalogueText(u"第 ", round, u" 回合"); }
QString AppLocalizationsZhHant::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" / ", rounds); }
// Takes one string, so a caller with several field names has to join them first. The text also
// promises that defaults are being shown and the switch is off; whoever displays it must have done
// both.
QString AppLocalizationsZhHant::tasksUnreadable(const QString &fields) const { return catalogueText(u"機器人傳來啟動器無法讀取的值：", fields, u"。目前改為顯示預設值，且開關已關閉 — 請檢查這些設定並重新儲存"); }
// The times arrive as one joined string, so "08:00、20:00" gives 於 08:00、20:00 派出. An empty string
// would leave a gap in the sentence; travelNoTimes() holds the wording for a schedule without
// times.
QString AppLocalizationsZhHant::travelSummaryScheduled(const QString &times) const { return catalogueText(u"於 ", times, u" 派出"); }
QString AppLocalizationsZhHant::travelTimesLimit(int max) const { return catalogueText(u"最多可設定 ", max, u" 個時間"); }
// Asks for two manual steps, stopping the bot and then checking again, so the text does not
// promise that the update resumes by itself once the bot has stopped.
QString AppLocalizationsZhHant::updBotStopFirst(const QString &version) const { return catalogueText(u"機器人 ", version, u" 已發布。請先停止機器人，再檢查一次"); }
QString AppLocalizationsZhHant::updBotUpdated(const QString &version) const { return catalogueText(u"機器人已更新至版本 ", version); }
// Tells the user beforehand that the launcher will restart, so it belongs before installation
// begins. updLauncherDone is the counterpart for afterwards.
QString AppLocalizationsZhHant::updLauncherBody(const QString &version) const { return catalogueText(u"版本 ", version, u" 已可安裝。啟動器將會重新啟動。"); }
QString AppLocalizationsZhHant::updLauncherDone(const QString &version) const { return catalogueText(u"啟動器已更新至版本 ", version); }
QString AppLocalizationsZhHant::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"啟動器仍在使用先前的版本。原因：", reason); }
QString AppLocalizationsZhHant::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"無法將啟動器更新至版本 ", version); }
// The launcher version goes first and the bot version second. Both are QString, so reversed
// arguments compile and label each version with the other's name.
QString AppLocalizationsZhHant::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"已是最新版本：啟動器 ", launcherVersion, u"，機器人 ", botVersion); }
// Names the launcher alone, which suits a result with no bot version to report; updUpToDate would
// otherwise end in an empty value after 機器人.
QString AppLocalizationsZhHant::updUpToDateLauncher(const QString &version) const { return catalogueText(u"啟動器已是最新版本：", version); }
QString AppLocalizationsZhHant::verifyPromptText(const QString &email) const { return catalogueText(u"請驗證電子郵件 ", email, u"：開啟信中的連結。"); }
// The sentence begins with the number, so 30 gives 30 秒後可重寄. At zero it would still talk of
// waiting, so a caller should change to verifyResend() when the countdown ends.
QString AppLocalizationsZhHant::verifyResendCooldown(int seconds) const { return catalogueText(seconds, u" 秒後可重寄"); }

// QStringLiteral lays the UTF-16 data down at compile time, so returning one of these texts needs
// no conversion or heap allocation at run time. It accepts a literal and nothing else; a message
// that gains a runtime value has to move to catalogueText.
QString AppLocalizationsZhHant::authEmail() const { return QStringLiteral("電子郵件"); }
QString AppLocalizationsZhHant::authErrorAccountDisabled() const { return QStringLiteral("您的帳號已被封鎖"); }
// States the rule that the server address must use the https scheme, but enforces nothing. The
// check that selects this message has to apply the same rule.
QString AppLocalizationsZhHant::authErrorInsecureUrl() const { return QStringLiteral("伺服器位址必須以 https:// 開頭"); }
// One message covers a wrong address and a wrong password, so the user is not told which of the
// two failed. Splitting it would reveal whether an account exists.
QString AppLocalizationsZhHant::authErrorInvalid() const { return QStringLiteral("電子郵件或密碼錯誤"); }
QString AppLocalizationsZhHant::authErrorNetwork() const { return QStringLiteral("無法連線至後端。請檢查位址與網路"); }
QString AppLocalizationsZhHant::authErrorRateLimited() const { return QStringLiteral("嘗試次數過多。請稍候幾分鐘再試"); }
QString AppLocalizationsZhHant::authErrorUnknown() const { return QStringLiteral("登入失敗"); }
QString AppLocalizationsZhHant::authLoggingIn() const { return QStringLiteral("登入中..."); }
QString AppLocalizationsZhHant::authLogin() const { return QStringLiteral("登入"); }
QString AppLocalizationsZhHant::authPassword() const { return QStringLiteral("密碼"); }
QString AppLocalizationsZhHant::authSubtitle() const { return QStringLiteral("請使用與網站相同的帳號密碼"); }
// Same text as authLogin, yet a separate entry, so the heading and the action can be reworded
// independently. The same applies to other repeated labels, such as partFood and ticketFood or
// tabSupport and supTitle.
QString AppLocalizationsZhHant::authTitle() const { return QStringLiteral("登入"); }
QString AppLocalizationsZhHant::signInCreateAccount() const { return QStringLiteral("建立帳號"); }
QString AppLocalizationsZhHant::signInForgotPassword() const { return QStringLiteral("忘記密碼？"); }
QString AppLocalizationsZhHant::signInRegisterHint() const { return QStringLiteral("註冊後請驗證電子郵件，然後在這裡用相同的帳號資訊登入。"); }
QString AppLocalizationsZhHant::signInReloginAfterVerify() const { return QStringLiteral("電子郵件已驗證 — 請重新登入"); }
QString AppLocalizationsZhHant::signInSettings() const { return QStringLiteral("語言與設定"); }
QString AppLocalizationsZhHant::signInSiteFailed() const { return QStringLiteral("無法開啟網站"); }
QString AppLocalizationsZhHant::splashLoading() const { return QStringLiteral("正在檢查登入狀態…"); }
QString AppLocalizationsZhHant::authLogout() const { return QStringLiteral("登出"); }
QString AppLocalizationsZhHant::authRefresh() const { return QStringLiteral("重新整理狀態"); }
// Also inserted between 「 and 」 by supErrUnauthorized and supSignInHint, where it serves as a tab
// name. Keep it a bare label, because added punctuation or explanation would show up inside those
// sentences.
QString AppLocalizationsZhHant::subAccountTitle() const { return QStringLiteral("帳號"); }
// The user confirms on the strength of this text, so the logout path has to stop the bot as
// announced.
QString AppLocalizationsZhHant::subLogoutBody() const { return QStringLiteral("機器人將會停止。若要再次啟動，請重新登入。"); }
QString AppLocalizationsZhHant::subLogoutTitle() const { return QStringLiteral("要登出嗎？"); }
// verifyStillPending quotes this label word for word as the button to press again. Change both
// together, or the instruction will name a button that is not on screen.
QString AppLocalizationsZhHant::verifyConfirmed() const { return QStringLiteral("我已驗證"); }
QString AppLocalizationsZhHant::verifyResend() const { return QStringLiteral("重新寄送郵件"); }
// Worded conditionally: it says mail will come if the address is still unverified, not that a
// message has been sent. It therefore fits even when the address turns out to be verified already.
QString AppLocalizationsZhHant::verifyResent() const { return QStringLiteral("如果電子郵件尚未驗證，郵件會在幾分鐘內送達。請同時檢查垃圾郵件資料夾。"); }
QString AppLocalizationsZhHant::verifyStillPending() const { return QStringLiteral("電子郵件尚未驗證 — 請開啟信中的連結，然後再次點擊「我已驗證」。"); }
// The one-minute interval is fixed in the text, so a change to the retry timer has to be carried
// over here by hand.
QString AppLocalizationsZhHant::offlineBanner() const { return QStringLiteral("無法連線至伺服器。每分鐘會重試一次。"); }
QString AppLocalizationsZhHant::tabBot() const { return QStringLiteral("機器人"); }
QString AppLocalizationsZhHant::tabNews() const { return QStringLiteral("最新消息"); }
QString AppLocalizationsZhHant::tabSettings() const { return QStringLiteral("設定"); }
QString AppLocalizationsZhHant::tabSupport() const { return QStringLiteral("客服支援"); }
QString AppLocalizationsZhHant::tabTasks() const { return QStringLiteral("任務"); }
// Replaces the whole aboutBotVersion row when no bot is installed. It repeats the 機器人： prefix
// itself, so it should not be passed to that method as a version.
QString AppLocalizationsZhHant::aboutBotVersionUnknown() const { return QStringLiteral("機器人：未安裝"); }
QString AppLocalizationsZhHant::aboutTitle() const { return QStringLiteral("關於"); }
QString AppLocalizationsZhHant::paletteEmerald() const { return QStringLiteral("祖母綠"); }
QString AppLocalizationsZhHant::paletteIce() const { return QStringLiteral("冰藍"); }
QString AppLocalizationsZhHant::paletteMono() const { return QStringLiteral("單色"); }
QString AppLocalizationsZhHant::paletteRuby() const { return QStringLiteral("紅寶石"); }
QString AppLocalizationsZhHant::paletteSakura() const { return QStringLiteral("櫻花"); }
QString AppLocalizationsZhHant::paletteSapphire() const { return QStringLiteral("藍寶石"); }
QString AppLocalizationsZhHant::paletteTeal() const { return QStringLiteral("青綠"); }
QString AppLocalizationsZhHant::settingsLanguage() const { return QStringLiteral("語言"); }
QString AppLocalizationsZhHant::settingsTheme() const { return QStringLiteral("主題"); }
QString AppLocalizationsZhHant::themeLight() const { return QStringLiteral("淺色"); }
QString AppLocalizationsZhHant::themeSystem() const { return QStringLiteral("跟隨系統"); }
QString AppLocalizationsZhHant::updCheckButton() const { return QStringLiteral("檢查更新"); }
QString AppLocalizationsZhHant::updChecking() const { return QStringLiteral("正在檢查…"); }
// adsOffInBlock refers to this block by its name in 「」, typed in as text. A new name here has to
// be repeated there.
QString AppLocalizationsZhHant::blockAds() const { return QStringLiteral("廣告"); }
QString AppLocalizationsZhHant::botRestartElsewhere() const { return QStringLiteral("機器人已在另一個啟動器視窗中啟動 — 此處不再重新啟動。請關閉多餘的視窗"); }
// The identifier says server, but the visible word is 機器人, the bot. This label starts the bot
// itself, whereas btnStart, 開始任務, starts the tasks; the two must stay distinguishable.
QString AppLocalizationsZhHant::btnLaunchServer() const { return QStringLiteral("啟動機器人"); }
QString AppLocalizationsZhHant::captchaNotice() const { return QStringLiteral("AI Captcha：機器人自動完成遊戲中的驗證碼。遊戲語言為俄語或英語時效果最佳。"); }
QString AppLocalizationsZhHant::captchaNoticeHide() const { return QStringLiteral("隱藏"); }
// 3 GB and 3072M are the same amount, since 3 × 1024 = 3072. If the recommendation changes, both
// figures have to change.
QString AppLocalizationsZhHant::hostMemoryLow() const { return QStringLiteral("電腦記憶體不足 — 請將 LDPlayer 的記憶體降到 3 GB（設定 → Advanced → RAM 3072M）並重新啟動它"); }
QString AppLocalizationsZhHant::sessionReenter() const { return QStringLiteral("遊戲在其他裝置上開啟時返回遊戲"); }
// The required size is written into the text instead of being passed in, so it has to match the
// size the bot tests for. Otherwise users would be sent to a setting that is rejected again.
QString AppLocalizationsZhHant::stopReasonBadResolution() const { return QStringLiteral("模擬器解析度錯誤 — 必須為 796×447"); }
QString AppLocalizationsZhHant::stopReasonErrorLimit() const { return QStringLiteral("連續發生太多錯誤 — 機器人已停止，詳情請見日誌"); }
QString AppLocalizationsZhHant::stopReasonGameNotInstalled() const { return QStringLiteral("模擬器上未安裝 Bracken Forge"); }
// Includes the literal key bot.max_cycles so the user can find it in config.json. It is an
// identifier, not prose, and must follow the configuration if the key is renamed.
QString AppLocalizationsZhHant::stopReasonMaxCycles() const { return QStringLiteral("已達到 config.json 中的循環上限（bot.max_cycles）"); }
// Covers having too many devices connected. stopReasonNotEmulator is for a phone or tablet with no
// emulator present, and stopReasonNoDevice for finding no emulator; each case calls for a
// different action from the user.
QString AppLocalizationsZhHant::stopReasonMultipleDevices() const { return QStringLiteral("連接了多個裝置 — 請只保留一個模擬器"); }
QString AppLocalizationsZhHant::stopReasonNoDevice() const { return QStringLiteral("找不到模擬器 — 請啟動 LDPlayer"); }
QString AppLocalizationsZhHant::stopReasonNoTasks() const { return QStringLiteral("沒有已啟用的任務"); }
QString AppLocalizationsZhHant::stopReasonNotEmulator() const { return QStringLiteral("只連接了手機或平板 — 機器人僅支援模擬器"); }
// The limit of 3 consecutive failures is part of the text and refers to a single one-off task.
// stopReasonErrorLimit covers too many errors in a row and leaves its number out.
QString AppLocalizationsZhHant::stopReasonTaskFailed() const { return QStringLiteral("並非所有任務都已完成：某個單次任務連續失敗 3 次 — 請查看日誌"); }
QString AppLocalizationsZhHant::stopReasonTokenRevoked() const { return QStringLiteral("此電腦上的登入已被撤銷 — 請重新登入帳戶並啟動機器人"); }
QString AppLocalizationsZhHant::stopReasonUnknownState() const { return QStringLiteral("機器人內部錯誤 — 請重新啟動機器人"); }
QString AppLocalizationsZhHant::stopReasonUpdateRequired() const { return QStringLiteral("此版本的機器人已過時 — 請重新啟動啟動器，它會更新機器人"); }
QString AppLocalizationsZhHant::taskArena() const { return QStringLiteral("競技場"); }
QString AppLocalizationsZhHant::taskColosseum() const { return QStringLiteral("角鬥場"); }
QString AppLocalizationsZhHant::taskDungeon() const { return QStringLiteral("地下城"); }
QString AppLocalizationsZhHant::taskGemBay() const { return QStringLiteral("寶石灣"); }
QString AppLocalizationsZhHant::taskLighthouse() const { return QStringLiteral("燈塔"); }
QString AppLocalizationsZhHant::taskPortal() const { return QStringLiteral("傳送門"); }
QString AppLocalizationsZhHant::taskTower() const { return QStringLiteral("高塔"); }
QString AppLocalizationsZhHant::taskTreasureHunt() const { return QStringLiteral("尋寶"); }
QString AppLocalizationsZhHant::autoScroll() const { return QStringLiteral("自動捲動"); }
QString AppLocalizationsZhHant::botActivityCastleOnly() const { return QStringLiteral("僅城堡"); }
QString AppLocalizationsZhHant::botActivitySessionHold() const { return QStringLiteral("等待中：其他裝置或長時間未操作"); }
QString AppLocalizationsZhHant::botActivityWalk() const { return QStringLiteral("巡視城堡"); }
QString AppLocalizationsZhHant::btnCancelRestart() const { return QStringLiteral("取消重新啟動"); }
QString AppLocalizationsZhHant::btnStart() const { return QStringLiteral("開始任務"); }
QString AppLocalizationsZhHant::btnStopServer() const { return QStringLiteral("停止機器人"); }
QString AppLocalizationsZhHant::connConnected() const { return QStringLiteral("已連線"); }
QString AppLocalizationsZhHant::connConnecting() const { return QStringLiteral("連線中..."); }
// Concerns the connection to the bot, while serverStopped reports the server itself as stopped.
// They are separate conditions: a process may be running before a connection to it exists.
QString AppLocalizationsZhHant::connDisconnected() const { return QStringLiteral("未與機器人連線"); }
QString AppLocalizationsZhHant::fsmCloseAds() const { return QStringLiteral("正在關閉廣告"); }
QString AppLocalizationsZhHant::fsmDone() const { return QStringLiteral("所有任務已完成"); }
QString AppLocalizationsZhHant::fsmIdle() const { return QStringLiteral("閒置"); }
QString AppLocalizationsZhHant::fsmInit() const { return QStringLiteral("初始化中"); }
QString AppLocalizationsZhHant::fsmMainMenu() const { return QStringLiteral("主選單"); }
QString AppLocalizationsZhHant::fsmRecover() const { return QStringLiteral("恢復中"); }
QString AppLocalizationsZhHant::fsmRunTask() const { return QStringLiteral("執行任務中"); }
QString AppLocalizationsZhHant::fsmStartGame() const { return QStringLiteral("正在啟動遊戲"); }
QString AppLocalizationsZhHant::fsmWaitDevice() const { return QStringLiteral("等待模擬器"); }
QString AppLocalizationsZhHant::logCopyAll() const { return QStringLiteral("複製全部日誌"); }
QString AppLocalizationsZhHant::logCopied() const { return QStringLiteral("日誌已複製到剪貼簿"); }
QString AppLocalizationsZhHant::logEmpty() const { return QStringLiteral("機器人啟動後，日誌會顯示在這裡"); }
QString AppLocalizationsZhHant::logTitle() const { return QStringLiteral("日誌"); }
QString AppLocalizationsZhHant::noticeHowToFix() const { return QStringLiteral("如何解決"); }
QString AppLocalizationsZhHant::serverLaunchFailed() const { return QStringLiteral("無法啟動機器人"); }
QString AppLocalizationsZhHant::serverRunning() const { return QStringLiteral("伺服器執行中"); }
QString AppLocalizationsZhHant::serverStopped() const { return QStringLiteral("伺服器已停止"); }
QString AppLocalizationsZhHant::statCycles() const { return QStringLiteral("循環數"); }
QString AppLocalizationsZhHant::statErrors() const { return QStringLiteral("錯誤數"); }
QString AppLocalizationsZhHant::statStatus() const { return QStringLiteral("狀態"); }
QString AppLocalizationsZhHant::statTask() const { return QStringLiteral("任務"); }
// Ends in a colon because the rejected items follow it. settingsRejectedTaskOrder and
// settingsRejectedTasks are bare noun phrases that fit there, as in 機器人拒絕了以下設定：任務順序; a caller
// listing both adds the separator.
QString AppLocalizationsZhHant::settingsRejected() const { return QStringLiteral("機器人拒絕了以下設定："); }
QString AppLocalizationsZhHant::settingsRejectedTaskOrder() const { return QStringLiteral("任務順序"); }
QString AppLocalizationsZhHant::settingsRejectedTasks() const { return QStringLiteral("任務設定"); }
QString AppLocalizationsZhHant::adsCastleFood() const { return QStringLiteral("城堡中的蘋果"); }
QString AppLocalizationsZhHant::adsCastleFoodHint() const { return QStringLiteral("城堡中的「蘋果快不夠了？」視窗：觀看廣告領取食物"); }
QString AppLocalizationsZhHant::adsOffInBlock() const { return QStringLiteral("已在「廣告」區塊中關閉廣告"); }
QString AppLocalizationsZhHant::adsPlaces() const { return QStringLiteral("觀看位置"); }
QString AppLocalizationsZhHant::arenaDisconnected() const { return QStringLiteral("請先連線至機器人再編輯設定"); }
QString AppLocalizationsZhHant::arenaInvalidInt() const { return QStringLiteral("請輸入 ≥ 0 的整數"); }
// The range 0 to 5 is fixed here and repeated in arenaPowerCeilingHint and rivalPowerCeilingHint.
// Changing the accepted range means changing those texts as well as the check.
QString AppLocalizationsZhHant::arenaInvalidPowerCeiling() const { return QStringLiteral("戰力上限必須介於 0 到 5 之間"); }
QString AppLocalizationsZhHant::arenaLoading() const { return QStringLiteral("正在載入設定..."); }
QString AppLocalizationsZhHant::arenaMinApples() const { return QStringLiteral("使用食物時的最低蘋果數"); }
QString AppLocalizationsZhHant::arenaMinTickets() const { return QStringLiteral("最低門票數"); }
QString AppLocalizationsZhHant::arenaParticipation() const { return QStringLiteral("參加方式"); }
QString AppLocalizationsZhHant::arenaPowerCeiling() const { return QStringLiteral("戰力上限"); }
// The ceiling is a factor on the player's own power: with 1000 and a ceiling of 0.8, opponents up
// to 800 qualify. If none does, the weakest is attacked anyway, so here the ceiling is a
// preference rather than a hard stop.
QString AppLocalizationsZhHant::arenaPowerCeilingHint() const { return QStringLiteral("攻擊戰力 ≤ 上限 × 我方戰力的對手（0–5）。若沒有符合者，則攻擊最弱的對手：機器人不會跳過任何階段"); }
QString AppLocalizationsZhHant::blockAdsHint() const { return QStringLiteral("機器人替您觀看的獎勵廣告。自行跳出的廣告一律會關閉。"); }
QString AppLocalizationsZhHant::blockOff() const { return QStringLiteral("已關閉"); }
QString AppLocalizationsZhHant::blockOldBot() const { return QStringLiteral("請更新機器人，才能在此設定"); }
QString AppLocalizationsZhHant::cathedralDifficulty() const { return QStringLiteral("難度"); }
QString AppLocalizationsZhHant::cathedralMode() const { return QStringLiteral("執行模式"); }
QString AppLocalizationsZhHant::cathedralModeBossSpeedrun() const { return QStringLiteral("首領速通"); }
QString AppLocalizationsZhHant::cathedralModeClearAll() const { return QStringLiteral("全部清除"); }
QString AppLocalizationsZhHant::cathedralParticipation() const { return QStringLiteral("參加方式"); }
QString AppLocalizationsZhHant::cathedralPaymentFallback() const { return QStringLiteral("所選資源不足時，改用另一種支付"); }
// Describes a bot where switching to the other resource is optional and off by default. The text
// names both directions, keys for food and food for keys, because either one may be the selected
// resource.
QString AppLocalizationsZhHant::cathedralPaymentFallbackHint() const { return QStringLiteral("預設情況下，機器人只使用所選資源支付。開啟後，當所選資源不足時，機器人會改用另一種：以鑰匙代替食物，或以食物代替鑰匙"); }
// For a bot version that switches resources unconditionally, which is the reverse of the default
// in cathedralPaymentFallbackHint. The choice between the two must follow the installed bot's
// behaviour, or the user will expect the wrong resource to be spent.
QString AppLocalizationsZhHant::cathedralPaymentFallbackOldBot() const { return QStringLiteral("此版本的機器人在所選資源不足時，一律改用另一種資源支付：以鑰匙代替食物，或以食物代替鑰匙。請更新機器人，以便只使用所選資源支付"); }
QString AppLocalizationsZhHant::cathedralRepeatUntilResources() const { return QStringLiteral("資源足夠時持續執行"); }
// Makes clear that this option overrides the run count: with a count of 2 and enough resources for
// 5 entries, the runs continue past the second.
QString AppLocalizationsZhHant::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("忽略執行次數，只要還能支付參加費用，就立即開始下一次大教堂"); }
// Closely parallels lighthouseHint; the difference in the fight itself is that this one sends the
// strongest squad and the other uses a squad already arranged. Both promise that refreshing
// happens when it is free and that diamond buttons are left alone.
QString AppLocalizationsZhHant::colosseumHint() const { return QStringLiteral("只要還有能量，機器人就會進行角鬥場戰鬥：依對手列表由上而下，派出最強小隊，可用時使用「快速戰鬥」，並使用 2x 速度。當天不會再挑戰曾經輸給的對手。沒有可挑戰的對手時，機器人會點擊「重新整理」，但僅限免費時：絕不會點擊需要鑽石的按鈕"); }
QString AppLocalizationsZhHant::diffHard() const { return QStringLiteral("困難"); }
QString AppLocalizationsZhHant::diffNightmare() const { return QStringLiteral("惡夢"); }
QString AppLocalizationsZhHant::dungeonPartnerWait() const { return QStringLiteral("隊友離開時等待"); }
QString AppLocalizationsZhHant::dungeonPartnerWaitHint() const { return QStringLiteral("若隊友未在時限內返回，探險將結束"); }
QString AppLocalizationsZhHant::dungeonTicket() const { return QStringLiteral("入場門票"); }
QString AppLocalizationsZhHant::emotionsHint() const { return QStringLiteral("城堡房間上方的表情圖示：機器人會點擊它們來收集資源並解決問題。沒有開啟任何任務時，機器人會留在城堡裡持續收集，直到您按下「停止」。"); }
QString AppLocalizationsZhHant::emotionsProblems() const { return QStringLiteral("問題"); }
QString AppLocalizationsZhHant::emotionsResources() const { return QStringLiteral("資源"); }
QString AppLocalizationsZhHant::emotionsWalk() const { return QStringLiteral("在任務之間巡視城堡"); }
QString AppLocalizationsZhHant::emotionsWalkDelay() const { return QStringLiteral("巡視間隔（分鐘）"); }
QString AppLocalizationsZhHant::emotionsWalkHint() const { return QStringLiteral("機器人會圍繞城堡目前的畫面走一個方形——上、右、下、左——並在每個畫面中收集資源與圖示。沒有開啟任何任務時，它會持續巡視城堡，直到您按下「停止」。"); }
QString AppLocalizationsZhHant::gemBayMinApples() const { return QStringLiteral("開始所需的最低蘋果數"); }
QString AppLocalizationsZhHant::invasionHint() const { return QStringLiteral("機器人會在世界地圖上找出所有入侵並逐一清除：若扣除保留量後食物仍足夠，則以「戰鬥：N」連續進行，否則一次一場。戰鬥速度為 2x。機器人不會使用英雄法術。"); }
// The test is on what remains after the fight, not on what is held before it. With a reserve of
// 100 and a cost of 30, 120 apples would leave 90 and the fight is not started, while 130 would
// leave exactly 100 and it may go ahead.
QString AppLocalizationsZhHant::invasionMinApplesHint() const { return QStringLiteral("機器人絕不動用的蘋果保留量：若戰鬥後剩餘的蘋果會低於此值，就不會開始戰鬥。"); }
// Kept apart from taskWatchAdOnLossHint because the refund differs: here the spent food comes
// back, there the spent energy.
QString AppLocalizationsZhHant::invasionWatchAdOnLossHint() const { return QStringLiteral("戰敗後，機器人會觀看「立即取回資源」廣告 — 消耗的食物會退還。"); }
QString AppLocalizationsZhHant::lighthouseHint() const { return QStringLiteral("只要還有能量，機器人就會進行燈塔戰鬥：依對手列表由上而下，使用已編好的小隊，可用時使用「快速戰鬥」，並使用 2x 速度。當天不會再挑戰曾經輸給的對手。沒有可挑戰的對手時，機器人會點擊「重新整理」，但僅限免費時：絕不會點擊需要鑽石的按鈕"); }
QString AppLocalizationsZhHant::partFood() const { return QStringLiteral("使用食物"); }
QString AppLocalizationsZhHant::partFoodThenTicket() const { return QStringLiteral("先食物，再門票"); }
QString AppLocalizationsZhHant::partKeys() const { return QStringLiteral("使用鑰匙"); }
QString AppLocalizationsZhHant::partTicket() const { return QStringLiteral("使用門票"); }
QString AppLocalizationsZhHant::partTicketThenFood() const { return QStringLiteral("先門票，再食物"); }
// The waiting times are complete fixed labels, not one method with a number. Each has to be paired
// with the matching duration where the choices are set up, and a new duration needs its own entry.
QString AppLocalizationsZhHant::partnerWait1m() const { return QStringLiteral("1分鐘"); }
QString AppLocalizationsZhHant::partnerWait2m() const { return QStringLiteral("2分鐘"); }
QString AppLocalizationsZhHant::partnerWait5m() const { return QStringLiteral("5分鐘"); }
QString AppLocalizationsZhHant::portalHint() const { return QStringLiteral("機器人會選擇已開放的最高關卡；若訂閱允許，使用「自動戰鬥」，否則以 2x 速度使用「開戰！」。勝利後會前往下一關。開關旁的計數器設定連續挑戰的關卡數；戰敗或食物不足會提前結束連續挑戰"); }
QString AppLocalizationsZhHant::portalWaitHealth() const { return QStringLiteral("等待戰士恢復生命值"); }
// Retrying every 30 seconds for at most 15 minutes comes to about 30 attempts. With the option off
// there is no wait and the squad fights in its present condition.
QString AppLocalizationsZhHant::portalWaitHealthHint() const { return QStringLiteral("若戰士在上一場戰鬥後尚未恢復，機器人不會開始戰鬥，而是每 30 秒重試一次，最多 15 分鐘。關閉時，直接以目前狀態的小隊出戰"); }
// With own power 1000 and a factor of 1.05, the limit is 1050. Stronger opponents are skipped
// without spending energy, unlike under arenaPowerCeilingHint, where the weakest opponent is still
// fought when none is under the ceiling.
QString AppLocalizationsZhHant::rivalPowerCeilingHint() const { return QStringLiteral("不攻擊戰力高於我方戰力 × 倍數（0–5）的對手：1.05 表示最多強 5%。機器人會跳過這類對手，不消耗能量"); }
// Three outcomes of saving must not be confused: here the bot gave no confirmation,
// settingsNotSaved means it was not running and nothing was stored, and settingsNotWritten means
// the values were applied but did not reach the file.
QString AppLocalizationsZhHant::settingsNotConfirmed() const { return QStringLiteral("機器人未確認儲存 — 請查看「機器人」分頁中的日誌"); }
QString AppLocalizationsZhHant::settingsNotSaved() const { return QStringLiteral("機器人未執行 — 設定未儲存"); }
QString AppLocalizationsZhHant::settingsSavedMark() const { return QStringLiteral("已儲存"); }
QString AppLocalizationsZhHant::smileBored() const { return QStringLiteral("無聊"); }
QString AppLocalizationsZhHant::smileGhost() const { return QStringLiteral("幽靈"); }
QString AppLocalizationsZhHant::smileRes() const { return QStringLiteral("產出"); }
QString AppLocalizationsZhHant::smileSleep() const { return QStringLiteral("睡眠"); }
QString AppLocalizationsZhHant::smileSteam() const { return QStringLiteral("煙霧"); }
QString AppLocalizationsZhHant::smileVomit() const { return QStringLiteral("噁心"); }
QString AppLocalizationsZhHant::taskComingSoon() const { return QStringLiteral("即將推出 — 尚未實作"); }
QString AppLocalizationsZhHant::taskCyclic() const { return QStringLiteral("循環"); }
// Off and On name the current state, not the result of a click. Each text first explains that
// state and then says what clicking changes it to, so the caller picks by the present value.
QString AppLocalizationsZhHant::taskCyclicOff() const { return QStringLiteral("單次：每次啟動只執行一次。點擊改為循環"); }
QString AppLocalizationsZhHant::taskCyclicOn() const { return QStringLiteral("循環：機器人執行期間不斷重複。點擊改為單次"); }
QString AppLocalizationsZhHant::taskRepeatsTooltip() const { return QStringLiteral("連續執行次數（資源足夠時）"); }
QString AppLocalizationsZhHant::taskWatchAd() const { return QStringLiteral("觀看廣告領取獎勵"); }
QString AppLocalizationsZhHant::taskWatchAdHint() const { return QStringLiteral("機器人會點擊任務畫面上的「觀看」，並在關閉按鈕出現後自動關閉廣告。請留意模擬器"); }
QString AppLocalizationsZhHant::taskWatchAdOnLoss() const { return QStringLiteral("戰敗後觀看廣告"); }
QString AppLocalizationsZhHant::taskWatchAdOnLossHint() const { return QStringLiteral("在戰敗畫面上，機器人會觀看「立即取回資源」廣告 — 戰鬥消耗的能量會退還"); }
// The 🔁 symbol lies outside the Basic Multilingual Plane and takes two QChar units, so code that
// cuts or indexes this string by position must not split it. travelOneOffHint uses the same
// symbol, so a new icon affects both.
QString AppLocalizationsZhHant::tasksCyclicHint() const { return QStringLiteral("🔁 圖示代表循環任務：機器人執行期間會不斷重複。沒有此圖示的任務為單次任務：每次啟動只執行一次；當所有單次任務完成且沒有循環任務時，機器人會自動停止。"); }
QString AppLocalizationsZhHant::tasksReorderHint() const { return QStringLiteral("拖曳右側的把手來調整各列的執行順序。左側的數字為執行順序。"); }
QString AppLocalizationsZhHant::ticketFood() const { return QStringLiteral("使用食物"); }
QString AppLocalizationsZhHant::ticketFoodThenTorch() const { return QStringLiteral("先食物，再火把"); }
QString AppLocalizationsZhHant::ticketTorch() const { return QStringLiteral("使用火把"); }
QString AppLocalizationsZhHant::ticketTorchThenFood() const { return QStringLiteral("先火把，再食物"); }
QString AppLocalizationsZhHant::titanicAttackBoss() const { return QStringLiteral("攻擊首領"); }
QString AppLocalizationsZhHant::titanicAttackBossHint() const { return QStringLiteral("在門票用完前攻擊首領，之後前往挖掘"); }
QString AppLocalizationsZhHant::titanicBossSpendAll() const { return QStringLiteral("用完所有門票"); }
QString AppLocalizationsZhHant::titanicBossTickets() const { return QStringLiteral("首領門票上限"); }
QString AppLocalizationsZhHant::titanicBossTicketsHint() const { return QStringLiteral("近似值 — 機器人會依戰鬥時間盡量接近此值"); }
QString AppLocalizationsZhHant::titanicPickLimit() const { return QStringLiteral("挖掘的十字鎬上限"); }
QString AppLocalizationsZhHant::titanicPickLimitEnable() const { return QStringLiteral("限制十字鎬"); }
QString AppLocalizationsZhHant::titanicSquad() const { return QStringLiteral("攻擊首領的小隊"); }
QString AppLocalizationsZhHant::titanicSquadBest() const { return QStringLiteral("派出最強陣容"); }
QString AppLocalizationsZhHant::titanicSquadPrevious() const { return QStringLiteral("上次的小隊"); }
QString AppLocalizationsZhHant::towerHint() const { return QStringLiteral("機器人每天一次以「自動戰鬥」通關高塔的所有難度（簡單、困難和非常困難），派出最強的泰坦並使用 2x 速度。若自動戰鬥因戰敗而停止，在高塔每日重置前，機器人不會重試該難度"); }
QString AppLocalizationsZhHant::travelAddTime() const { return QStringLiteral("新增時間"); }
QString AppLocalizationsZhHant::travelDuration() const { return QStringLiteral("選擇哪種旅行"); }
QString AppLocalizationsZhHant::travelDurationFast() const { return QStringLiteral("最短優先"); }
// Includes the tie rule: among trips of equal duration the topmost in the list is taken. The
// duration setting therefore settles the choice among trips that can start and says nothing about
// their rewards.
QString AppLocalizationsZhHant::travelDurationHint() const { return QStringLiteral("在可開始的旅行中，機器人會依旅行時間選擇最短或最長的一趟；時間相同時，選擇列表中最上方的"); }
QString AppLocalizationsZhHant::travelDurationLong() const { return QStringLiteral("最長優先"); }
QString AppLocalizationsZhHant::travelHint() const { return QStringLiteral("機器人會領取已返回旅行的獎勵，若已啟用則觀看廣告，並派出最強小隊展開新的旅行。機器人會從計時器得知小隊何時返回，期間執行其他任務。"); }
QString AppLocalizationsZhHant::travelMode() const { return QStringLiteral("派出時機"); }
QString AppLocalizationsZhHant::travelModeAsap() const { return QStringLiteral("盡快"); }
// Priority here means next in line, not interruption. A trip that becomes possible while a task is
// running waits for that task to finish and then goes ahead of the remaining ones, whatever their
// order.
QString AppLocalizationsZhHant::travelModeAsapHint() const { return QStringLiteral("只要可以開始旅行就立即派出 — 優先於其他任務，不論其順序，但不會中斷目前的任務：在其完成後立即進行。"); }
QString AppLocalizationsZhHant::travelModeScheduled() const { return QStringLiteral("依排程"); }
// A time opens a window that lasts until the next one. With 08:00 and 12:00, a squad returning at
// 09:30 is sent again at once for the 08:00 slot; if it is still away at 12:00, that slot has
// lapsed and the 12:00 one applies.
QString AppLocalizationsZhHant::travelModeScheduledHint() const { return QStringLiteral("使用電腦時間。每個時間點會持續有效到下一個時間點：若上一趟旅行仍在進行，機器人會在其結束後立即派出新的旅行，但不晚於下一個時間點。"); }
QString AppLocalizationsZhHant::travelNoTimes() const { return QStringLiteral("請至少新增一個時間：否則不會依排程派出任何旅行"); }
// Explains why the mode and the schedule have no effect while the task is one-off: trips are
// checked a single time. The quoted 「循環」 is the text of taskCyclic(), so the two have to stay the
// same.
QString AppLocalizationsZhHant::travelOneOffHint() const { return QStringLiteral("此任務為單次任務：機器人只會檢查一次旅行 — 領取獎勵，並在可能時立即派出新的旅行，不考慮模式與排程。若旅行仍在進行中，則沒有可派出的旅行。若要讓旅行全天持續進行，請開啟「循環」（🔁）。"); }
QString AppLocalizationsZhHant::travelSendTimes() const { return QStringLiteral("派出時間"); }
QString AppLocalizationsZhHant::travelSummaryAsap() const { return QStringLiteral("可派出時立即派出"); }
QString AppLocalizationsZhHant::travelWatchAdHint() const { return QStringLiteral("在旅行視窗中，機器人每次造訪會觀看一次廣告以獲得更多旅行獎勵，並在關閉按鈕出現後自動關閉廣告。請留意模擬器"); }
// Explains both positions of the switch. Off stops at the special reward and the wand before
// refreshing the field; on breaks the full set, whose size of 20 is fixed in the text.
QString AppLocalizationsZhHant::treasureHuntBreakAllHint() const { return QStringLiteral("關閉——持續敲擊，直到找到特殊獎勵和魔法棒，然後重新整理場地。開啟——敲碎全部 20 個雕像，然後重新整理場地。"); }
QString AppLocalizationsZhHant::treasureHuntHint() const { return QStringLiteral("鎚子活動：機器人會從活動日曆進入活動，並在雕像場地上用完所有鎚子。若活動未開放，則略過此任務。"); }
// Advises turning the option off for someone who also plays on a phone, then describes that off
// state: the bot waits until the user presses the game's button, or returns by itself after 30
// minutes or more.
QString AppLocalizationsZhHant::sessionReenterHint() const { return QStringLiteral("如果你也用手機玩，請關閉：在「你已在其他裝置上登入」視窗中，機器人不會點「重試」，而是等待。你自己點遊戲視窗裡的按鈕，機器人就會繼續；否則它會在 30 分鐘或更久之後自行返回。長時間未操作的「重新整理」視窗看起來一樣，機器人也不會點它。"); }
QString AppLocalizationsZhHant::tasksCommon() const { return QStringLiteral("適用於所有任務"); }
QString AppLocalizationsZhHant::newsEmpty() const { return QStringLiteral("目前還沒有消息。"); }
QString AppLocalizationsZhHant::newsKindNews() const { return QStringLiteral("消息"); }
QString AppLocalizationsZhHant::newsKindPatch() const { return QStringLiteral("更新說明"); }
QString AppLocalizationsZhHant::newsKindUpcoming() const { return QStringLiteral("即將推出"); }
QString AppLocalizationsZhHant::newsLoadFailed() const { return QStringLiteral("無法載入消息 — 請檢查網路連線"); }
QString AppLocalizationsZhHant::newsMore() const { return QStringLiteral("載入更多"); }
QString AppLocalizationsZhHant::newsPinned() const { return QStringLiteral("置頂"); }
QString AppLocalizationsZhHant::newsRefresh() const { return QStringLiteral("重新整理"); }
QString AppLocalizationsZhHant::newsTitle() const { return QStringLiteral("Quenvale 最新消息"); }
// Used for going back, but the text names the destination, the list of all tickets, instead of the
// action.
QString AppLocalizationsZhHant::supBack() const { return QStringLiteral("所有工單"); }
QString AppLocalizationsZhHant::supBody() const { return QStringLiteral("詳細說明"); }
QString AppLocalizationsZhHant::supBodyEmpty() const { return QStringLiteral("請描述問題"); }
QString AppLocalizationsZhHant::supBodyHint() const { return QStringLiteral("您做了什麼、預期的結果，以及實際發生了什麼"); }
QString AppLocalizationsZhHant::supCatBot() const { return QStringLiteral("機器人"); }
QString AppLocalizationsZhHant::supCatLauncher() const { return QStringLiteral("啟動器"); }
QString AppLocalizationsZhHant::supCatLicense() const { return QStringLiteral("授權與付款"); }
QString AppLocalizationsZhHant::supCategory() const { return QStringLiteral("類別"); }
QString AppLocalizationsZhHant::supClose() const { return QStringLiteral("關閉工單"); }
QString AppLocalizationsZhHant::supCloseConfirm() const { return QStringLiteral("確定要關閉此工單嗎？關閉後就無法再回覆。"); }
QString AppLocalizationsZhHant::supCloseYes() const { return QStringLiteral("關閉"); }
// Closed is final: the user is directed to open a new ticket. supResolvedNote describes the softer
// state, in which a reply reopens the ticket, so showing the wrong note would misstate whether
// replying is possible.
QString AppLocalizationsZhHant::supClosedNote() const { return QStringLiteral("此工單已關閉。如果問題再次發生，請建立新的工單。"); }
QString AppLocalizationsZhHant::supEmpty() const { return QStringLiteral("目前還沒有工單。"); }
QString AppLocalizationsZhHant::supErrClosed() const { return QStringLiteral("此工單已關閉 — 請建立新的工單"); }
QString AppLocalizationsZhHant::supErrGeneric() const { return QStringLiteral("發生錯誤 — 請再試一次"); }
QString AppLocalizationsZhHant::supErrNetwork() const { return QStringLiteral("無法連線至伺服器 — 請稍後再試"); }
// The one-hour wait is part of the text and has to agree with the limit that the support service
// applies.
QString AppLocalizationsZhHant::supErrRateLimited() const { return QStringLiteral("工單過多 — 請一小時後再試"); }
// Takes the tab name from subAccountTitle() at each call, so renaming the tab updates this
// sentence as well; at present it reads 請在「帳號」分頁重新登入. Being composed at run time, it cannot be a
// QStringLiteral.
QString AppLocalizationsZhHant::supErrUnauthorized() const { return catalogueText(u"請在「", subAccountTitle(), u"」分頁重新登入"); }
QString AppLocalizationsZhHant::supIntro() const { return QStringLiteral("請描述問題 — 回覆會顯示在這裡，並同步寄到您的電子郵件。這些工單也可以在網站的帳號頁面中查看。"); }
QString AppLocalizationsZhHant::supListTitle() const { return QStringLiteral("我的工單"); }
QString AppLocalizationsZhHant::supMax() const { return QStringLiteral("透過 MAX 聯絡我們"); }
QString AppLocalizationsZhHant::supMaxHint() const { return QStringLiteral("比較習慣用 MAX？請到 MAX 留言給我們。"); }
QString AppLocalizationsZhHant::supNew() const { return QStringLiteral("建立工單"); }
QString AppLocalizationsZhHant::supNewReply() const { return QStringLiteral("新回覆"); }
QString AppLocalizationsZhHant::supRefresh() const { return QStringLiteral("重新整理"); }
QString AppLocalizationsZhHant::supReplyHint() const { return QStringLiteral("輸入訊息…"); }
QString AppLocalizationsZhHant::supResolvedNote() const { return QStringLiteral("客服已將此工單標記為已解決。如果問題仍未解決，直接回覆即可重新開啟。"); }
QString AppLocalizationsZhHant::supSend() const { return QStringLiteral("送出"); }
QString AppLocalizationsZhHant::supSignInHint() const { return catalogueText(u"請在「", subAccountTitle(), u"」分頁登入，即可建立工單並查看回覆。"); }
QString AppLocalizationsZhHant::supStatusClosed() const { return QStringLiteral("已關閉"); }
QString AppLocalizationsZhHant::supStatusInProgress() const { return QStringLiteral("處理中"); }
// The status says whose turn it is instead of simply "open": here support owes the answer, while
// supStatusWaitingUser puts it with the user. Swapping them would leave both sides waiting.
QString AppLocalizationsZhHant::supStatusOpen() const { return QStringLiteral("等待客服回覆"); }
QString AppLocalizationsZhHant::supStatusResolved() const { return QStringLiteral("已解決"); }
QString AppLocalizationsZhHant::supStatusWaitingUser() const { return QStringLiteral("等待您回覆"); }
QString AppLocalizationsZhHant::supSubject() const { return QStringLiteral("問題摘要"); }
QString AppLocalizationsZhHant::supSubjectHint() const { return QStringLiteral("例如：機器人不會按下「戰鬥」按鈕"); }
// The minimum of 3 is written into the text, so the length check on the subject has to use the
// same number.
QString AppLocalizationsZhHant::supSubjectTooShort() const { return QStringLiteral("至少 3 個字元"); }
QString AppLocalizationsZhHant::supTelegram() const { return QStringLiteral("透過 Telegram 聯絡我們"); }
QString AppLocalizationsZhHant::supTelegramHint() const { return QStringLiteral("簡單的問題？請到 Telegram 詢問。"); }
QString AppLocalizationsZhHant::supTitle() const { return QStringLiteral("客服支援"); }
QString AppLocalizationsZhHant::btnClose() const { return QStringLiteral("關閉"); }
QString AppLocalizationsZhHant::newsOpenAll() const { return QStringLiteral("所有消息"); }
// Presents the failure as non-fatal: the installed bot stays in use. The updater must therefore
// leave the present version able to run when an update does not complete.
QString AppLocalizationsZhHant::updBotFailed() const { return QStringLiteral("機器人更新失敗 — 繼續使用目前版本"); }
QString AppLocalizationsZhHant::updCheckFailed() const { return QStringLiteral("無法檢查更新：無法連線到伺服器"); }
QString AppLocalizationsZhHant::updDownloadInstaller() const { return QStringLiteral("下載安裝程式"); }
QString AppLocalizationsZhHant::updDownloading() const { return QStringLiteral("正在下載更新…"); }
QString AppLocalizationsZhHant::updLater() const { return QStringLiteral("稍後"); }
// Can stand in for the reason given to updLauncherFailedBody when none is known, so that message
// does not end on a bare colon.
QString AppLocalizationsZhHant::updLauncherFailedUnknown() const { return QStringLiteral("原因不明"); }
QString AppLocalizationsZhHant::updLauncherTitle() const { return QStringLiteral("啟動器有可用更新"); }
// The text just announces that the update is required. Whether updLater() is still offered beside
// it is for the dialog to decide.
QString AppLocalizationsZhHant::updMandatory() const { return QStringLiteral("此更新為必要更新。"); }
QString AppLocalizationsZhHant::updRetry() const { return QStringLiteral("重試"); }

} // namespace bf
