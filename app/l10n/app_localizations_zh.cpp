/*
 * Supplies the Simplified Chinese wording for a launcher that runs a game bot, with one const
 * method per text. A text that carries a value is put together by catalogueText from literal
 * pieces and arguments in reading order, while a fixed text is returned as a QStringLiteral. Two
 * fixed support texts are the exception: they call subAccountTitle() so that they quote the
 * account page by its current label. Nothing here branches or keeps state, so the calls have no
 * required order, and choosing the text that fits a situation is up to the caller.
 */
#include "l10n/app_localizations_zh.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Being defaulted here and not in the class body is what makes this destructor an ordinary,
// non-inline function. Moving "= default" into the header would make it inline, and the class
// table would no longer be tied to this definition.
AppLocalizationsZh::~AppLocalizationsZh() = default;

// Label and value are separate pieces, with no numbered placeholder to keep in step. For "1.4.0"
// the row reads "机器人：1.4.0". The full-width colon brings its own spacing, so no blank follows it.
QString AppLocalizationsZh::aboutBotVersion(const QString &version) const { return catalogueText(u"机器人：", version); }
QString AppLocalizationsZh::aboutLauncherVersion(const QString &version) const { return catalogueText(u"启动器：", version); }
QString AppLocalizationsZh::aboutServer(const QString &host) const { return catalogueText(u"服务器：", host); }
QString AppLocalizationsZh::aboutSite(const QString &host) const { return catalogueText(u"网站：", host); }
// The task name opens the sentence and is shown as passed, so callers need to hand in a display
// name and not an internal key. With the text of taskArena() the result is "竞技场：失败后".
QString AppLocalizationsZh::adsOnLoss(const QString &task) const { return catalogueText(task, u"：失败后"); }
// The number stands after a colon instead of inside a phrase, so the wording needs no measure word
// and reads properly for zero too: "位置：0".
QString AppLocalizationsZh::adsSummary(int count) const { return catalogueText(u"位置：", count); }
// The argument is the caption of the button the user is told to click, and the Chinese quotation
// marks around it are supplied here. Pass the caption without quotes of its own, and in the same
// words the button shows. The three variants differ in cause: repeated error exits, repeated
// hangs, and a bot that could not be launched at all.
QString AppLocalizationsZh::botRestartGaveUp(const QString &button) const { return catalogueText(u"已停止自动重启：机器人反复因错误退出。请点击“", button, u"”；如果再次发生，请联系客服"); }
QString AppLocalizationsZh::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"已停止自动重启：机器人反复失去响应。请点击“", button, u"”；如果再次发生，请联系客服"); }
QString AppLocalizationsZh::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"已停止自动重启：无法启动机器人。杀毒软件可能删除了机器人的文件 — 请重新安装启动器，或点击“", button, u"”查看原因"); }
// The signature order is not the reading order: cause comes first as a parameter but ends the
// sentence, after the button caption. Both are QString, so swapped arguments would compile and put
// the cause inside the quotation marks.
QString AppLocalizationsZh::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"机器人在等待你操作时退出了 — 不会自动重启。请先排除原因，再点击“", button, u"”。原因：", cause); }
// For seconds 10, attempt 2 and maxAttempts 5 this gives "机器人意外退出 — 10 秒后重新启动（第 2 次，共 5 次）". The
// attempt is worded as an ordinal, so it has to count from 1. The seconds are fixed when the text
// is built, so a visible countdown needs a new call for each step.
QString AppLocalizationsZh::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"机器人意外退出 — ", seconds, u" 秒后重新启动（第 ", attempt, u" 次，共 ", maxAttempts, u" 次）"); }
QString AppLocalizationsZh::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"机器人没有响应 — ", seconds, u" 秒后重新启动（第 ", attempt, u" 次，共 ", maxAttempts, u" 次）"); }
QString AppLocalizationsZh::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"机器人在故障后已重新启动（第 ", attempt, u" 次，共 ", maxAttempts, u" 次）"); }
// The bot's own message goes last and is shown as it came, so it may be in another language. The
// page name “任务” is written out here and matches tabTasks(); if that label changes, this sentence
// has to change with it.
QString AppLocalizationsZh::configProblem(const QString &message) const { return catalogueText(u"无法加载 config.json，机器人已关闭所有任务——请在“任务”页重新启用需要的任务。机器人消息：", message); }
QString AppLocalizationsZh::emotionsSummary(int count) const { return catalogueText(u"表情：", count); }
// Chinese has no plural form, so one pattern serves for 1 and for 15 minutes: "每 15 分钟巡视". The
// blanks around the number belong to the literals.
QString AppLocalizationsZh::emotionsSummaryWalk(int minutes) const { return catalogueText(u"每 ", minutes, u" 分钟巡视"); }
// Gives just the permitted range, such as "1 到 60" for 1 and 60. It checks nothing itself. Because
// the bounds are arguments, the text follows whatever limits the caller applies, provided the
// lower one is passed first.
QString AppLocalizationsZh::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(min, u" 到 ", max); }
QString AppLocalizationsZh::newsKindPatchVersion(const QString &version) const { return catalogueText(u"版本 ", version); }
// The exit code is put in brackets as a plain number and not interpreted, so 3 gives "机器人意外退出（代码
// 3）".
QString AppLocalizationsZh::procExited(int code) const { return catalogueText(u"机器人意外退出（代码 ", code, u"）"); }
// Describes a half-success: the settings are in effect now, but config.json still holds the former
// ones, which return when the bot restarts. The error sits in brackets in mid-sentence, so a short
// phrase without a closing full stop fits best.
QString AppLocalizationsZh::settingsNotWritten(const QString &error) const { return catalogueText(u"设置已应用，但未写入 config.json（", error, u"）— 机器人重启后将恢复原设置"); }
// Shows the reason just as it is passed, whereas the fixed stopReason texts below are already in
// Chinese. The user may therefore see raw wording here.
QString AppLocalizationsZh::stopReasonOther(const QString &reason) const { return catalogueText(u"原因：", reason); }
QString AppLocalizationsZh::supNumber(int number) const { return catalogueText(u"#", number); }
QString AppLocalizationsZh::taskRoundNo(int round) const { return catalogueText(u"第 ", round, u" 轮"); }
// The current round goes before the total: 2 and 5 give "第 2/5 轮". When there is no total to show,
// taskRoundNo(2) gives "第 2 轮" instead.
QString AppLocalizationsZh::taskRoundOf(int round, int rounds) const { return catalogueText(u"第 ", round, u"/", rounds, u" 轮"); }
QString AppLocalizationsZh::taskWaiting(const QString &task) const { return catalogueText(task, u" · 等待中"); }
// The time arrives as finished text, so its format and time zone are settled by the caller. The
// arena task with "14:30" reads "竞技场 · 等待至 14:30".
QString AppLocalizationsZh::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · 等待至 ", time); }
// The field names come as a single string, so the caller has already joined them and chosen the
// separator. The sentence also makes a promise about the page: the unreadable fields show default
// values and their switches are off. The code that fills the page has to behave that way for the
// message to be true.
QString AppLocalizationsZh::tasksUnreadable(const QString &fields) const { return catalogueText(u"机器人发送了启动器无法读取的值：", fields, u"。此处显示的是默认值，开关均为关闭——请检查这些设置并重新保存"); }
// Takes the whole list of times as one string and merely puts "于" before it, so sorting and
// separating the times must happen earlier.
QString AppLocalizationsZh::travelSummaryScheduled(const QString &times) const { return catalogueText(u"于 ", times); }
QString AppLocalizationsZh::travelTimesLimit(int max) const { return catalogueText(u"最多可设置 ", max, u" 个时间"); }
// The steps are given in the order the user has to take them: stop the bot first, then check for
// updates again. The message announces a published version and does not say that it has been
// installed.
QString AppLocalizationsZh::updBotStopFirst(const QString &version) const { return catalogueText(u"机器人 ", version, u" 已发布。请先停止机器人，再检查一次"); }
QString AppLocalizationsZh::updBotUpdated(const QString &version) const { return catalogueText(u"机器人已更新至 ", version); }
QString AppLocalizationsZh::updLauncherBody(const QString &version) const { return catalogueText(u"版本 ", version, u" 已就绪。启动器将重启。"); }
QString AppLocalizationsZh::updLauncherDone(const QString &version) const { return catalogueText(u"启动器已更新至版本 ", version); }
// States first that the launcher is still on its previous version, then the reason. An empty
// reason would leave the sentence ending at the colon, so callers should pass some wording.
QString AppLocalizationsZh::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"启动器仍在使用之前的版本。原因：", reason); }
QString AppLocalizationsZh::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"无法将启动器更新至版本 ", version); }
// The launcher version comes first and the bot version second. Both are QString, so a swap would
// go unnoticed by the compiler. For "3.2" and "1.9" the text is "已是最新版本：启动器 3.2，机器人 1.9". The next
// method covers the case where just the launcher version is to be shown.
QString AppLocalizationsZh::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"已是最新版本：启动器 ", launcherVersion, u"，机器人 ", botVersion); }
QString AppLocalizationsZh::updUpToDateLauncher(const QString &version) const { return catalogueText(u"启动器已是最新版本：", version); }
QString AppLocalizationsZh::verifyPromptText(const QString &email) const { return catalogueText(u"请验证邮箱 ", email, u"：打开邮件中的链接。"); }
// The number opens the text, so 42 gives "42 秒后可重发". Like the restart texts, it holds the value of
// one moment and must be built again as the time runs down.
QString AppLocalizationsZh::verifyResendCooldown(int seconds) const { return catalogueText(seconds, u" 秒后可重发"); }

// From here on most texts are fixed. QStringLiteral builds the string data at compile time, so
// returning one needs no conversion at run time. The characters are taken straight from the
// source, so this file has to stay in the encoding the compiler is told to read, or the Chinese
// text would come out garbled.
QString AppLocalizationsZh::authEmail() const { return QStringLiteral("邮箱"); }
QString AppLocalizationsZh::authErrorAccountDisabled() const { return QStringLiteral("账号已被封禁"); }
QString AppLocalizationsZh::authErrorInsecureUrl() const { return QStringLiteral("服务器地址必须以 https:// 开头"); }
// Names email and password together, so the user is not told which of the two was wrong.
QString AppLocalizationsZh::authErrorInvalid() const { return QStringLiteral("邮箱或密码错误"); }
QString AppLocalizationsZh::authErrorNetwork() const { return QStringLiteral("无法连接后端，请检查地址和网络"); }
// Asks for a wait of a few minutes, whereas supErrRateLimited() asks for an hour. The two limits
// are worded separately and should not share one text.
QString AppLocalizationsZh::authErrorRateLimited() const { return QStringLiteral("尝试次数过多，请等待几分钟后重试"); }
QString AppLocalizationsZh::authErrorUnknown() const { return QStringLiteral("登录失败"); }
QString AppLocalizationsZh::authLoggingIn() const { return QStringLiteral("登录中..."); }
QString AppLocalizationsZh::authLogin() const { return QStringLiteral("登录"); }
QString AppLocalizationsZh::authPassword() const { return QStringLiteral("密码"); }
QString AppLocalizationsZh::authSubtitle() const { return QStringLiteral("使用与网站相同的凭据登录"); }
QString AppLocalizationsZh::authTitle() const { return QStringLiteral("登录账户"); }
QString AppLocalizationsZh::signInCreateAccount() const { return QStringLiteral("创建账号"); }
QString AppLocalizationsZh::signInForgotPassword() const { return QStringLiteral("忘记密码？"); }
// The order matters to the user: register, confirm the email, and then sign in here with the same
// account details.
QString AppLocalizationsZh::signInRegisterHint() const { return QStringLiteral("注册后请验证邮箱，然后在这里用相同的账号信息登录。"); }
QString AppLocalizationsZh::signInReloginAfterVerify() const { return QStringLiteral("邮箱已验证 — 请重新登录"); }
QString AppLocalizationsZh::signInSettings() const { return QStringLiteral("语言和设置"); }
QString AppLocalizationsZh::signInSiteFailed() const { return QStringLiteral("无法打开网站"); }
QString AppLocalizationsZh::splashLoading() const { return QStringLiteral("正在检查登录状态…"); }
QString AppLocalizationsZh::authLogout() const { return QStringLiteral("退出"); }
QString AppLocalizationsZh::authRefresh() const { return QStringLiteral("刷新状态"); }
QString AppLocalizationsZh::btnCancel() const { return QStringLiteral("取消"); }
QString AppLocalizationsZh::subAccountTitle() const { return QStringLiteral("账号"); }
QString AppLocalizationsZh::subLogoutBody() const { return QStringLiteral("机器人将停止运行。重新登录后才能再次启动。"); }
QString AppLocalizationsZh::subLogoutTitle() const { return QStringLiteral("确定退出登录？"); }
QString AppLocalizationsZh::verifyConfirmed() const { return QStringLiteral("我已验证"); }
QString AppLocalizationsZh::verifyResend() const { return QStringLiteral("重新发送邮件"); }
// Worded as a condition on purpose of accuracy: the mail arrives if the address is not yet
// verified. It does not confirm that a message was sent, and an address that is already verified
// may explain why none comes.
QString AppLocalizationsZh::verifyResent() const { return QStringLiteral("如果邮箱尚未验证，邮件会在几分钟内送达。请同时检查垃圾邮件文件夹。"); }
// The quoted “我已验证” repeats the caption from verifyConfirmed() as plain text. Renaming that button
// means editing this sentence too, or it will send the user to a caption that no longer exists.
QString AppLocalizationsZh::verifyStillPending() const { return QStringLiteral("邮箱尚未验证 — 请打开邮件中的链接，然后再次点击“我已验证”。"); }
// The one-minute interval is part of the wording and not an argument, so it has to be kept equal
// to the real retry interval.
QString AppLocalizationsZh::offlineBanner() const { return QStringLiteral("无法连接服务器。每分钟重试一次。"); }
QString AppLocalizationsZh::tabBot() const { return QStringLiteral("机器人"); }
QString AppLocalizationsZh::tabNews() const { return QStringLiteral("新闻"); }
QString AppLocalizationsZh::tabSettings() const { return QStringLiteral("设置"); }
QString AppLocalizationsZh::tabSupport() const { return QStringLiteral("客服支持"); }
QString AppLocalizationsZh::tabTasks() const { return QStringLiteral("任务"); }
// Starts with the same "机器人：" as aboutBotVersion(), so the row keeps its label when there is no
// version to show.
QString AppLocalizationsZh::aboutBotVersionUnknown() const { return QStringLiteral("机器人：未安装"); }
QString AppLocalizationsZh::aboutTitle() const { return QStringLiteral("关于"); }
QString AppLocalizationsZh::paletteAmber() const { return QStringLiteral("琥珀"); }
QString AppLocalizationsZh::paletteEmerald() const { return QStringLiteral("祖母绿"); }
QString AppLocalizationsZh::paletteGold() const { return QStringLiteral("金色"); }
QString AppLocalizationsZh::paletteIce() const { return QStringLiteral("冰蓝"); }
QString AppLocalizationsZh::paletteMono() const { return QStringLiteral("单色"); }
QString AppLocalizationsZh::paletteRuby() const { return QStringLiteral("红宝石"); }
QString AppLocalizationsZh::paletteSakura() const { return QStringLiteral("樱花"); }
QString AppLocalizationsZh::paletteSapphire() const { return QStringLiteral("蓝宝石"); }
QString AppLocalizationsZh::paletteTeal() const { return QStringLiteral("青色"); }
QString AppLocalizationsZh::settingsLanguage() const { return QStringLiteral("语言"); }
QString AppLocalizationsZh::settingsPalette() const { return QStringLiteral("配色方案"); }
QString AppLocalizationsZh::settingsTheme() const { return QStringLiteral("主题"); }
QString AppLocalizationsZh::themeDark() const { return QStringLiteral("深色"); }
QString AppLocalizationsZh::themeLight() const { return QStringLiteral("浅色"); }
QString AppLocalizationsZh::themeSystem() const { return QStringLiteral("跟随系统"); }
QString AppLocalizationsZh::updCheckButton() const { return QStringLiteral("检查更新"); }
QString AppLocalizationsZh::updChecking() const { return QStringLiteral("正在检查…"); }
QString AppLocalizationsZh::blockAds() const { return QStringLiteral("广告"); }
QString AppLocalizationsZh::blockEmotions() const { return QStringLiteral("表情"); }
// Explains why no restart follows: the bot was already started from another launcher window. The
// advice is to close the extra window, not to start the bot again here.
QString AppLocalizationsZh::botRestartElsewhere() const { return QStringLiteral("机器人已在另一个启动器窗口中启动 — 此处不再重启。请关闭多余的窗口"); }
QString AppLocalizationsZh::btnLaunchServer() const { return QStringLiteral("启动机器人"); }
QString AppLocalizationsZh::captchaNotice() const { return QStringLiteral("AI Captcha：机器人自动完成游戏中的验证码。游戏语言为俄语或英语时效果最佳。"); }
QString AppLocalizationsZh::captchaNoticeHide() const { return QStringLiteral("隐藏"); }
// The two figures are the same amount: 3 GB is 3 × 1024 = 3072 MB. The menu names in Latin letters
// are what the user has to find in the emulator's settings, so translating them would make the
// path harder to follow.
QString AppLocalizationsZh::hostMemoryLow() const { return QStringLiteral("电脑内存不足 — 请将 LDPlayer 的内存降到 3 GB（设置 → Advanced → RAM 3072M）并重启它"); }
QString AppLocalizationsZh::sessionReenter() const { return QStringLiteral("游戏在其他设备上打开时返回游戏"); }
// The required size is written into the text. If the bot starts to expect another resolution, the
// number has to be changed here by hand.
QString AppLocalizationsZh::stopReasonBadResolution() const { return QStringLiteral("模拟器分辨率不正确 — 需要 796×447"); }
QString AppLocalizationsZh::stopReasonErrorLimit() const { return QStringLiteral("连续错误过多 — 机器人已停止，详情见日志"); }
QString AppLocalizationsZh::stopReasonGameNotInstalled() const { return QStringLiteral("模拟器上未安装 Bracken Forge"); }
// bot.max_cycles is the key the user has to look up in config.json, so it must stay exactly as it
// is spelled there and not be translated.
QString AppLocalizationsZh::stopReasonMaxCycles() const { return QStringLiteral("已达到 config.json 中的循环上限（bot.max_cycles）"); }
// Device problems have separate texts because the remedies differ: keep a single emulator when
// several devices are connected, start one when none is found, and use an emulator when just a
// phone or tablet is attached.
QString AppLocalizationsZh::stopReasonMultipleDevices() const { return QStringLiteral("连接了多个设备 — 请只保留一个模拟器"); }
QString AppLocalizationsZh::stopReasonNoDevice() const { return QStringLiteral("未找到模拟器 — 请启动 LDPlayer"); }
QString AppLocalizationsZh::stopReasonNoTasks() const { return QStringLiteral("没有已启用任务"); }
QString AppLocalizationsZh::stopReasonNotEmulator() const { return QStringLiteral("仅连接了手机或平板 — 机器人只能在模拟器上运行"); }
// Concerns one-off tasks and names the limit of 3 failures in a row as part of the wording, so the
// figure must follow the limit the bot applies.
QString AppLocalizationsZh::stopReasonTaskFailed() const { return QStringLiteral("并非所有任务都已完成：一次性任务连续失败 3 次 — 详情见日志"); }
QString AppLocalizationsZh::stopReasonTokenRevoked() const { return QStringLiteral("此电脑上的登录已被撤销 — 请重新登录账户并启动机器人"); }
QString AppLocalizationsZh::stopReasonUnknownState() const { return QStringLiteral("机器人内部错误 — 请重启机器人"); }
QString AppLocalizationsZh::stopReasonUpdateRequired() const { return QStringLiteral("此版本的机器人已过时 — 请重启启动器，它会更新机器人"); }
// The task names are bare nouns without punctuation, which lets them open composed texts such as
// taskWaiting(): "竞技场 · 等待中".
QString AppLocalizationsZh::taskArena() const { return QStringLiteral("竞技场"); }
QString AppLocalizationsZh::taskCathedral() const { return QStringLiteral("黑暗大教堂"); }
QString AppLocalizationsZh::taskColosseum() const { return QStringLiteral("斗兽场"); }
QString AppLocalizationsZh::taskDungeon() const { return QStringLiteral("地牢"); }
QString AppLocalizationsZh::taskGemBay() const { return QStringLiteral("宝石湾"); }
QString AppLocalizationsZh::taskInvasion() const { return QStringLiteral("入侵"); }
QString AppLocalizationsZh::taskLighthouse() const { return QStringLiteral("灯塔"); }
QString AppLocalizationsZh::taskPortal() const { return QStringLiteral("传送门"); }
QString AppLocalizationsZh::taskTitanic() const { return QStringLiteral("泰坦挖掘"); }
QString AppLocalizationsZh::taskTower() const { return QStringLiteral("塔楼"); }
QString AppLocalizationsZh::taskTravel() const { return QStringLiteral("旅行"); }
QString AppLocalizationsZh::taskTreasureHunt() const { return QStringLiteral("寻宝"); }
QString AppLocalizationsZh::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsZh::autoScroll() const { return QStringLiteral("自动滚动"); }
QString AppLocalizationsZh::botActivityCastleOnly() const { return QStringLiteral("仅城堡"); }
// One text covers two causes, another device or a long idle time. sessionReenterHint() tells the
// user that the game's windows for these two look alike, so the wording does not claim to know
// which one it is.
QString AppLocalizationsZh::botActivitySessionHold() const { return QStringLiteral("等待中：其他设备或长时间未操作"); }
QString AppLocalizationsZh::botActivityWalk() const { return QStringLiteral("巡视城堡"); }
QString AppLocalizationsZh::btnCancelRestart() const { return QStringLiteral("取消重启"); }
// Running the tasks and launching the bot are different actions: this caption is "运行任务", while
// btnLaunchServer() says "启动机器人". The stop captions are split the same way, with btnStopServer()
// naming the bot. Mixing them up would promise the wrong action.
QString AppLocalizationsZh::btnStart() const { return QStringLiteral("运行任务"); }
QString AppLocalizationsZh::btnStop() const { return QStringLiteral("停止"); }
QString AppLocalizationsZh::btnStopServer() const { return QStringLiteral("停止机器人"); }
QString AppLocalizationsZh::clear() const { return QStringLiteral("清除"); }
QString AppLocalizationsZh::connConnected() const { return QStringLiteral("已连接"); }
QString AppLocalizationsZh::connConnecting() const { return QStringLiteral("连接中..."); }
// Speaks of the connection to the bot, whereas serverStopped() speaks of the service itself not
// running. One does not imply the other.
QString AppLocalizationsZh::connDisconnected() const { return QStringLiteral("未连接到机器人"); }
QString AppLocalizationsZh::fsmCloseAds() const { return QStringLiteral("关闭广告"); }
QString AppLocalizationsZh::fsmDone() const { return QStringLiteral("所有任务已完成"); }
QString AppLocalizationsZh::fsmIdle() const { return QStringLiteral("空闲"); }
QString AppLocalizationsZh::fsmInit() const { return QStringLiteral("初始化"); }
QString AppLocalizationsZh::fsmMainMenu() const { return QStringLiteral("主菜单"); }
QString AppLocalizationsZh::fsmRecover() const { return QStringLiteral("恢复中"); }
QString AppLocalizationsZh::fsmRunTask() const { return QStringLiteral("执行任务"); }
QString AppLocalizationsZh::fsmStartGame() const { return QStringLiteral("启动游戏"); }
QString AppLocalizationsZh::fsmStop() const { return QStringLiteral("已停止"); }
QString AppLocalizationsZh::fsmWaitDevice() const { return QStringLiteral("等待模拟器"); }
QString AppLocalizationsZh::logCopyAll() const { return QStringLiteral("复制全部日志"); }
QString AppLocalizationsZh::logCopied() const { return QStringLiteral("日志已复制到剪贴板"); }
QString AppLocalizationsZh::logEmpty() const { return QStringLiteral("机器人启动后日志将显示在此处"); }
QString AppLocalizationsZh::logTitle() const { return QStringLiteral("日志"); }
QString AppLocalizationsZh::noticeHowToFix() const { return QStringLiteral("如何解决"); }
QString AppLocalizationsZh::serverLaunchFailed() const { return QStringLiteral("无法启动机器人"); }
QString AppLocalizationsZh::serverRunning() const { return QStringLiteral("服务已运行"); }
QString AppLocalizationsZh::serverStopped() const { return QStringLiteral("服务未运行"); }
QString AppLocalizationsZh::statCycles() const { return QStringLiteral("循环次数"); }
QString AppLocalizationsZh::statErrors() const { return QStringLiteral("错误"); }
QString AppLocalizationsZh::statStatus() const { return QStringLiteral("状态"); }
QString AppLocalizationsZh::statTask() const { return QStringLiteral("任务"); }
// Ends with a colon because it introduces a list. It needs at least one item after it, such as the
// text of settingsRejectedTaskOrder() or settingsRejectedTasks().
QString AppLocalizationsZh::settingsRejected() const { return QStringLiteral("机器人未接受以下设置："); }
QString AppLocalizationsZh::settingsRejectedTaskOrder() const { return QStringLiteral("任务顺序"); }
QString AppLocalizationsZh::settingsRejectedTasks() const { return QStringLiteral("任务设置"); }
QString AppLocalizationsZh::adsAllPlaces() const { return QStringLiteral("所有位置"); }
QString AppLocalizationsZh::adsCastleFood() const { return QStringLiteral("城堡中的苹果"); }
QString AppLocalizationsZh::adsCastleFoodHint() const { return QStringLiteral("城堡中的“苹果快用完了？”窗口：观看广告获取食物"); }
// The quoted “广告” is the title from blockAds(), repeated as plain text, so the two have to be
// changed together.
QString AppLocalizationsZh::adsOffInBlock() const { return QStringLiteral("广告已在“广告”区块中关闭"); }
QString AppLocalizationsZh::adsPlaces() const { return QStringLiteral("在哪里观看"); }
QString AppLocalizationsZh::arenaDisconnected() const { return QStringLiteral("请连接机器人以编辑设置"); }
QString AppLocalizationsZh::arenaInvalidInt() const { return QStringLiteral("请输入 ≥ 0 的整数"); }
// The bounds 0 and 5 are fixed in the wording, unlike emotionsWalkDelayInvalid(), which receives
// its limits. The same range appears in arenaPowerCeilingHint() and rivalPowerCeilingHint(), so a
// new limit means editing three texts.
QString AppLocalizationsZh::arenaInvalidPowerCeiling() const { return QStringLiteral("战力上限必须在 0 到 5 之间"); }
QString AppLocalizationsZh::arenaLoading() const { return QStringLiteral("正在加载设置..."); }
QString AppLocalizationsZh::arenaMinApples() const { return QStringLiteral("食物所需最少苹果"); }
QString AppLocalizationsZh::arenaMinTickets() const { return QStringLiteral("最少门票"); }
QString AppLocalizationsZh::arenaParticipation() const { return QStringLiteral("参与方式"); }
QString AppLocalizationsZh::arenaPowerCeiling() const { return QStringLiteral("战力上限"); }
// The ceiling is a multiplier of the player's own power. With 1.2 and a power of 10000, opponents
// up to 12000 qualify. If there are none, the weakest is attacked anyway, so here the ceiling is a
// preference and does not cause a stage to be skipped.
QString AppLocalizationsZh::arenaPowerCeilingHint() const { return QStringLiteral("攻击战力 ≤ 上限 × 我方的对手（0–5）。若没有，则攻击最弱的：机器人不会跳过阶段"); }
// Separates two kinds of advertisement: the reward ones, which this block controls, and those that
// pop up by themselves, which get closed whatever the settings are.
QString AppLocalizationsZh::blockAdsHint() const { return QStringLiteral("机器人替您观看的奖励广告。自行弹出的广告总是会被关闭。"); }
QString AppLocalizationsZh::blockOff() const { return QStringLiteral("已关闭"); }
QString AppLocalizationsZh::blockOldBot() const { return QStringLiteral("请更新机器人以在此处设置"); }
QString AppLocalizationsZh::cathedralDifficulty() const { return QStringLiteral("难度"); }
QString AppLocalizationsZh::cathedralMode() const { return QStringLiteral("通关模式"); }
QString AppLocalizationsZh::cathedralModeBossSpeedrun() const { return QStringLiteral("Boss 速通"); }
QString AppLocalizationsZh::cathedralModeClearAll() const { return QStringLiteral("全部清理"); }
QString AppLocalizationsZh::cathedralParticipation() const { return QStringLiteral("参与方式"); }
QString AppLocalizationsZh::cathedralPaymentFallback() const { return QStringLiteral("所选资源不足时，用另一种资源支付"); }
// Describes a bot that pays with the chosen resource alone unless this switch is on. The next text
// is for an older bot, which falls back to the other resource regardless. They state opposite
// defaults, so the caller must choose by what the running bot can do; the wrong one would mislead
// the user about what gets spent.
QString AppLocalizationsZh::cathedralPaymentFallbackHint() const { return QStringLiteral("默认情况下，机器人只用所选资源支付。开启后，所选资源不足时机器人会用另一种资源支付：用钥匙代替食物，或用食物代替钥匙"); }
QString AppLocalizationsZh::cathedralPaymentFallbackOldBot() const { return QStringLiteral("此版本的机器人在所选资源不足时总会改用另一种资源支付：用钥匙代替食物，或用食物代替钥匙。请更新机器人，以便只用所选资源支付"); }
QString AppLocalizationsZh::cathedralRepeatUntilResources() const { return QStringLiteral("资源足够时持续挑战"); }
// With this on, the number of runs set by the user no longer counts, and the entry cost alone
// decides when the runs end.
QString AppLocalizationsZh::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("忽略挑战次数，只要还够支付参与费用就立即开始下一次大教堂"); }
// Close to lighthouseHint() but not the same: here the bot fields the strongest team, there it
// uses the team already assembled. Both promise that just the free refresh is clicked and no gems
// are spent, so a change in that behaviour affects both texts.
QString AppLocalizationsZh::colosseumHint() const { return QStringLiteral("机器人在有能量时进行斗兽场战斗：按对手列表自上而下，使用最强队伍，可用时使用“快速战斗”，并以2倍速战斗。当天不会再次挑战曾经输给的对手。没有可战斗的对手时，机器人会点击“刷新”——但仅限免费刷新：从不点击需要宝石的按钮"); }
QString AppLocalizationsZh::diffHard() const { return QStringLiteral("困难"); }
QString AppLocalizationsZh::diffNightmare() const { return QStringLiteral("噩梦"); }
QString AppLocalizationsZh::diffNormal() const { return QStringLiteral("普通"); }
QString AppLocalizationsZh::dungeonPartnerWait() const { return QStringLiteral("队友离开时等待"); }
QString AppLocalizationsZh::dungeonPartnerWaitHint() const { return QStringLiteral("若队友未在时限内返回，副本将结束"); }
QString AppLocalizationsZh::dungeonTicket() const { return QStringLiteral("入场券"); }
// Tells the user that a bot with no tasks enabled keeps collecting in the castle until it is
// stopped, so an empty task list does not mean an idle bot.
QString AppLocalizationsZh::emotionsHint() const { return QStringLiteral("城堡房间上方的表情图标：机器人点击它们来收集资源和解决问题。没有开启任务时，机器人会留在城堡里持续收集，直到您按下“停止”。"); }
QString AppLocalizationsZh::emotionsProblems() const { return QStringLiteral("问题"); }
QString AppLocalizationsZh::emotionsResources() const { return QStringLiteral("资源"); }
QString AppLocalizationsZh::emotionsWalk() const { return QStringLiteral("在任务之间巡视城堡"); }
QString AppLocalizationsZh::emotionsWalkDelay() const { return QStringLiteral("巡视间隔（分钟）"); }
// The four directions are listed in walking order. Up, right, down and left by equal steps close
// the square, which brings the view back to where it began.
QString AppLocalizationsZh::emotionsWalkHint() const { return QStringLiteral("机器人围绕城堡当前视图走一个方形——上、右、下、左——并在每个视图中收集资源和图标。没有开启任务时，它会一直巡视城堡，直到您按下“停止”。"); }
QString AppLocalizationsZh::gemBayMinApples() const { return QStringLiteral("启动所需最少苹果"); }
// The N in “战斗：N” is a letter shown to the user and not a placeholder. This is a fixed literal, so
// nothing replaces it with a number.
QString AppLocalizationsZh::invasionHint() const { return QStringLiteral("机器人会在世界地图上找到所有“入侵”并逐一完成：在不动用储备的前提下食物足够时，以“战斗：N”连续作战，否则一次只打一场。战斗速度为2倍。机器人不使用英雄法术。"); }
QString AppLocalizationsZh::invasionMinApples() const { return QStringLiteral("城堡中保留的食物"); }
// The reserve is compared with what would be left after the battle. With a reserve of 100 and a
// cost of 30, 130 apples are enough, since 100 remain, but 129 are not. gemBayMinApples() means
// something else: the amount needed to start.
QString AppLocalizationsZh::invasionMinApplesHint() const { return QStringLiteral("苹果的保底储备：如果战斗后剩余的苹果会少于此数，机器人就不会开战。"); }
QString AppLocalizationsZh::invasionWatchAdOnLossHint() const { return QStringLiteral("战败后，机器人会观看“立即返还资源”广告，返还本场战斗消耗的食物。"); }
QString AppLocalizationsZh::lighthouseHint() const { return QStringLiteral("机器人在有能量时进行灯塔战斗：按对手列表自上而下，使用已组好的队伍，可用时使用“快速战斗”，并以2倍速战斗。当天不会再次挑战曾经输给的对手。没有可战斗的对手时，机器人会点击“刷新”——但仅限免费刷新：从不点击需要宝石的按钮"); }
QString AppLocalizationsZh::partFood() const { return QStringLiteral("用食物"); }
// The order of the words is the order of spending: food first, then tickets. partTicketThenFood()
// is the reverse, and the torch pair further down follows the same pattern, so each label must
// stay with its own option.
QString AppLocalizationsZh::partFoodThenTicket() const { return QStringLiteral("食物，然后门票"); }
QString AppLocalizationsZh::partKeys() const { return QStringLiteral("用钥匙"); }
QString AppLocalizationsZh::partTicket() const { return QStringLiteral("用门票"); }
QString AppLocalizationsZh::partTicketThenFood() const { return QStringLiteral("门票，然后食物"); }
// The waiting times are fixed choices with the duration written out, so a label has to agree with
// the value its option stands for.
QString AppLocalizationsZh::partnerWait1m() const { return QStringLiteral("1分钟"); }
QString AppLocalizationsZh::partnerWait2m() const { return QStringLiteral("2分钟"); }
QString AppLocalizationsZh::partnerWait30s() const { return QStringLiteral("30秒"); }
QString AppLocalizationsZh::partnerWait5m() const { return QStringLiteral("5分钟"); }
QString AppLocalizationsZh::partnerWaitNone() const { return QStringLiteral("不等待"); }
QString AppLocalizationsZh::portalHint() const { return QStringLiteral("机器人选择已开放的最高关卡：订阅可用时使用“自动战斗”，否则以2倍速“开战”。胜利后进入下一关。开关旁的计数器设定连续挑战的关卡数；战败或食物不足会提前结束"); }
QString AppLocalizationsZh::portalWaitHealth() const { return QStringLiteral("等待战士恢复生命值"); }
// The figures give the scale of the wait: 15 minutes are 900 seconds, so a try every 30 seconds
// makes about 30 tries. With the option off, the bot fights at once with the team as it is.
QString AppLocalizationsZh::portalWaitHealthHint() const { return QStringLiteral("如果战士在上一场战斗后尚未恢复，机器人不会开战，而是每30秒重试一次，最长15分钟。关闭时直接以当前队伍作战"); }
// Here the multiplier is a hard limit: 1.05 with a power of 10000 admits opponents up to 10500,
// and stronger ones are skipped without using energy. That differs from the arena, where the
// weakest opponent is attacked when none fits.
QString AppLocalizationsZh::rivalPowerCeilingHint() const { return QStringLiteral("不攻击战力高于我方战力 × 倍数（0–5）的对手：1.05 表示最多比我强5%。机器人会跳过此类对手，不消耗能量"); }
// The outcome is open in this case: no confirmation came back, so the text points to the log.
// settingsNotSaved() is definite: the bot was not running and nothing was stored. The quoted page
// name repeats tabBot().
QString AppLocalizationsZh::settingsNotConfirmed() const { return QStringLiteral("机器人未确认保存 — 请在“机器人”页查看日志"); }
QString AppLocalizationsZh::settingsNotSaved() const { return QStringLiteral("机器人未运行 — 设置未保存"); }
QString AppLocalizationsZh::settingsSavedMark() const { return QStringLiteral("已保存"); }
QString AppLocalizationsZh::smileBored() const { return QStringLiteral("无聊"); }
QString AppLocalizationsZh::smileDead() const { return QStringLiteral("死亡"); }
QString AppLocalizationsZh::smileFire() const { return QStringLiteral("火焰"); }
QString AppLocalizationsZh::smileFood() const { return QStringLiteral("食物"); }
QString AppLocalizationsZh::smileGhost() const { return QStringLiteral("幽灵"); }
QString AppLocalizationsZh::smileRes() const { return QStringLiteral("产出"); }
QString AppLocalizationsZh::smileSleep() const { return QStringLiteral("睡觉"); }
QString AppLocalizationsZh::smileSteam() const { return QStringLiteral("烟雾"); }
QString AppLocalizationsZh::smileVomit() const { return QStringLiteral("恶心"); }
QString AppLocalizationsZh::taskComingSoon() const { return QStringLiteral("即将推出 — 尚未实现"); }
QString AppLocalizationsZh::taskCyclic() const { return QStringLiteral("循环"); }
// Names the present state first and then what a click will do. The caller picks this text while
// the task is one-off and the next one while it is cyclic; swapping them would describe the
// opposite of both.
QString AppLocalizationsZh::taskCyclicOff() const { return QStringLiteral("一次性：每次启动执行一次。点击改为循环执行"); }
QString AppLocalizationsZh::taskCyclicOn() const { return QStringLiteral("循环：机器人运行期间反复执行。点击改为一次性"); }
QString AppLocalizationsZh::taskRepeatsTooltip() const { return QStringLiteral("连续次数（资源充足时）"); }
QString AppLocalizationsZh::taskWatchAd() const { return QStringLiteral("观看广告领取奖励"); }
QString AppLocalizationsZh::taskWatchAdHint() const { return QStringLiteral("机器人会在任务界面点击“观看”，并在出现关闭按钮时自动关闭广告。请留意模拟器"); }
QString AppLocalizationsZh::taskWatchAdOnLoss() const { return QStringLiteral("失败后观看广告"); }
// Matches invasionWatchAdOnLossHint() except for what is returned: energy here, food there. They
// are kept apart because a shared text would name the wrong resource for one of them.
QString AppLocalizationsZh::taskWatchAdOnLossHint() const { return QStringLiteral("在失败界面，机器人会观看“立即返还资源”广告，返还本场战斗消耗的能量"); }
// States when the bot stops by itself: the one-off tasks are done and no cyclic task exists, so a
// single cyclic task keeps it running. The 🔁 sign lies outside the basic Unicode plane and takes
// two QChar units, which matters to code that cuts or measures this string.
QString AppLocalizationsZh::tasksCyclicHint() const { return QStringLiteral("🔁 图标表示循环任务：机器人运行期间反复执行。没有它则为一次性任务：每次启动执行一次；当所有一次性任务完成且没有循环任务时，机器人会自行停止。"); }
// Refers to the layout of the row, with the handle on the right and the number on the left. Moving
// either in the interface makes this sentence wrong.
QString AppLocalizationsZh::tasksReorderHint() const { return QStringLiteral("拖动右侧手柄调整任务执行顺序。左侧数字为运行次序。"); }
QString AppLocalizationsZh::ticketFood() const { return QStringLiteral("用食物"); }
QString AppLocalizationsZh::ticketFoodThenTorch() const { return QStringLiteral("食物，然后火把"); }
QString AppLocalizationsZh::ticketTorch() const { return QStringLiteral("用火把"); }
QString AppLocalizationsZh::ticketTorchThenFood() const { return QStringLiteral("火把，然后食物"); }
QString AppLocalizationsZh::titanicAttackBoss() const { return QStringLiteral("攻击Boss"); }
QString AppLocalizationsZh::titanicAttackBossHint() const { return QStringLiteral("趁有门票时攻击Boss，之后再去挖矿"); }
QString AppLocalizationsZh::titanicBossSpendAll() const { return QStringLiteral("用完所有门票"); }
QString AppLocalizationsZh::titanicBossTickets() const { return QStringLiteral("Boss门票上限"); }
// Calls the ticket limit approximate because the bot steers by battle time and does not count
// exactly. Other texts should not present it as a strict maximum.
QString AppLocalizationsZh::titanicBossTicketsHint() const { return QStringLiteral("近似值——机器人按战斗时间趋近该值"); }
QString AppLocalizationsZh::titanicPickLimit() const { return QStringLiteral("挖掘镐数上限"); }
QString AppLocalizationsZh::titanicPickLimitEnable() const { return QStringLiteral("限制镐数"); }
QString AppLocalizationsZh::titanicSquad() const { return QStringLiteral("攻击Boss的队伍"); }
QString AppLocalizationsZh::titanicSquadBest() const { return QStringLiteral("部署最强阵容"); }
QString AppLocalizationsZh::titanicSquadPrevious() const { return QStringLiteral("上一支队伍"); }
// The tower's difficulties are named in this sentence itself as 简单, 困难 and 非常困难. They are not the
// same set as the diff labels above, which read 普通, 困难 and 噩梦, so one cannot stand in for the
// other.
QString AppLocalizationsZh::towerHint() const { return QStringLiteral("机器人每天一次用自动战斗通关塔楼的所有难度——简单、困难和非常困难：自动放置最强泰坦并以2倍速战斗。如果自动战斗因失败而中止，在塔楼每日刷新前不会重试该难度"); }
QString AppLocalizationsZh::travelAddTime() const { return QStringLiteral("添加时间"); }
QString AppLocalizationsZh::travelDuration() const { return QStringLiteral("选择哪种旅行"); }
QString AppLocalizationsZh::travelDurationFast() const { return QStringLiteral("优先短途"); }
// Explains the tie rule as well: with trips of 2, 4 and 2 hours and short ones preferred, the
// first 2-hour trip in the list is taken.
QString AppLocalizationsZh::travelDurationHint() const { return QStringLiteral("在可以开始的旅行中，机器人按旅行时长选择最短或最长的；时长相同时选择列表中靠上的那个"); }
QString AppLocalizationsZh::travelDurationLong() const { return QStringLiteral("优先长途"); }
QString AppLocalizationsZh::travelHint() const { return QStringLiteral("机器人领取已返回旅行的奖励，若已开启则观看广告，然后派出最强小队开始新的旅行。机器人会根据计时器得知小队何时返回，在此期间执行其他任务。"); }
QString AppLocalizationsZh::travelMode() const { return QStringLiteral("何时派出"); }
QString AppLocalizationsZh::travelModeAsap() const { return QStringLiteral("尽快派出"); }
// Priority here means going next, not interrupting: a task that is already running finishes first,
// and then the trip is sent ahead of the remaining tasks.
QString AppLocalizationsZh::travelModeAsapHint() const { return QStringLiteral("一旦可以开始旅行就派出——优先于其他任务，不受任务顺序影响，但不会打断当前任务：在其完成后立即进行。"); }
QString AppLocalizationsZh::travelModeScheduled() const { return QStringLiteral("按时间表"); }
// A time opens a window that lasts until the next one. With 08:00 and 12:00 set, a squad that
// returns at 09:30 is sent out again at once under the 08:00 entry. If it returns at 12:10, that
// entry has lapsed and the 12:00 one applies. The clock is the computer's, not the game's.
QString AppLocalizationsZh::travelModeScheduledHint() const { return QStringLiteral("使用电脑时间。每个时间点一直有效到下一个时间点：如果上一次旅行仍在进行，机器人会在其结束后立即派出新的旅行，但不晚于下一个时间点。"); }
QString AppLocalizationsZh::travelNoTimes() const { return QStringLiteral("请至少添加一个时间：否则不会按时间表派出旅行"); }
// Warns that a one-off travel task overrides the settings next to it: the bot looks once and
// ignores both the sending mode and the schedule. Those settings take effect when the task is
// cyclic.
QString AppLocalizationsZh::travelOneOffHint() const { return QStringLiteral("该任务为一次性：机器人只查看一次旅行——领取奖励，并在可以时立即派出新的旅行，不考虑派出方式和时间表。若旅行仍在进行，则无需派出。若要全天持续旅行，请开启循环（🔁）。"); }
QString AppLocalizationsZh::travelSendTimes() const { return QStringLiteral("派出时间"); }
QString AppLocalizationsZh::travelSummaryAsap() const { return QStringLiteral("一有空就出发"); }
QString AppLocalizationsZh::travelWatchAdHint() const { return QStringLiteral("机器人每次进入旅行窗口时观看一次广告以获得更多旅行奖励，并在出现关闭按钮时自动关闭广告。请留意模拟器"); }
QString AppLocalizationsZh::treasureHuntBreakAll() const { return QStringLiteral("敲碎所有雕像"); }
// Explains both positions of the switch. Off stops at the special reward and the wand, which may
// leave statues standing; on breaks the whole field, whose size of 20 is written into the text.
QString AppLocalizationsZh::treasureHuntBreakAllHint() const { return QStringLiteral("关闭——一直敲，直到找到特殊奖励和魔法棒，然后刷新场地。开启——敲碎全部20个雕像，然后刷新场地。"); }
QString AppLocalizationsZh::treasureHuntHint() const { return QStringLiteral("锤子活动：机器人通过活动日历进入活动，并在雕像场地上用完所有锤子。若活动未开启，则跳过该任务。"); }
// The quoted “重试” and “刷新” are buttons in the game's windows. The launcher uses the same words for
// updRetry() and newsRefresh(), but these quotes must follow the game's wording and not those
// captions.
QString AppLocalizationsZh::sessionReenterHint() const { return QStringLiteral("如果你也用手机玩，请关闭：在“你已在其他设备上登录”窗口中，机器人不会点“重试”，而是等待。你自己点游戏窗口里的按钮，机器人就会继续；否则它会在 30 分钟或更久之后自行返回。长时间未操作的“刷新”窗口看起来一样，机器人也不会点它。"); }
QString AppLocalizationsZh::tasksCommon() const { return QStringLiteral("适用于所有任务"); }
QString AppLocalizationsZh::newsEmpty() const { return QStringLiteral("暂无新闻。"); }
QString AppLocalizationsZh::newsKindNews() const { return QStringLiteral("新闻"); }
QString AppLocalizationsZh::newsKindPatch() const { return QStringLiteral("更新说明"); }
QString AppLocalizationsZh::newsKindUpcoming() const { return QStringLiteral("即将推出"); }
QString AppLocalizationsZh::newsLoadFailed() const { return QStringLiteral("无法加载新闻 — 请检查网络连接"); }
QString AppLocalizationsZh::newsMore() const { return QStringLiteral("加载更多"); }
QString AppLocalizationsZh::newsPinned() const { return QStringLiteral("置顶"); }
QString AppLocalizationsZh::newsRefresh() const { return QStringLiteral("刷新"); }
QString AppLocalizationsZh::newsTitle() const { return QStringLiteral("Quenvale 新闻"); }
QString AppLocalizationsZh::supBack() const { return QStringLiteral("全部工单"); }
QString AppLocalizationsZh::supBody() const { return QStringLiteral("详细描述"); }
QString AppLocalizationsZh::supBodyEmpty() const { return QStringLiteral("请描述问题"); }
QString AppLocalizationsZh::supBodyHint() const { return QStringLiteral("您做了什么、预期结果是什么，以及实际发生了什么"); }
QString AppLocalizationsZh::supCatBot() const { return QStringLiteral("机器人"); }
QString AppLocalizationsZh::supCatLauncher() const { return QStringLiteral("启动器"); }
QString AppLocalizationsZh::supCatLicense() const { return QStringLiteral("许可与付款"); }
QString AppLocalizationsZh::supCatOther() const { return QStringLiteral("其他"); }
QString AppLocalizationsZh::supCategory() const { return QStringLiteral("类别"); }
QString AppLocalizationsZh::supClose() const { return QStringLiteral("关闭工单"); }
QString AppLocalizationsZh::supCloseConfirm() const { return QStringLiteral("确定关闭此工单？关闭后将无法继续回复。"); }
QString AppLocalizationsZh::supCloseYes() const { return QStringLiteral("关闭"); }
QString AppLocalizationsZh::supClosedNote() const { return QStringLiteral("工单已关闭。如问题再次出现，请新建工单。"); }
QString AppLocalizationsZh::supEmpty() const { return QStringLiteral("暂无工单。"); }
QString AppLocalizationsZh::supErrClosed() const { return QStringLiteral("工单已关闭 — 请新建工单"); }
QString AppLocalizationsZh::supErrGeneric() const { return QStringLiteral("出了点问题 — 请重试"); }
QString AppLocalizationsZh::supErrNetwork() const { return QStringLiteral("无法连接服务器 — 请稍后再试"); }
QString AppLocalizationsZh::supErrRateLimited() const { return QStringLiteral("工单过多 — 请一小时后再试"); }
// Takes the page name from subAccountTitle() instead of repeating it, so renaming the page updates
// this message as well. With the present label it reads "请在“账号”页重新登录".
QString AppLocalizationsZh::supErrUnauthorized() const { return catalogueText(u"请在“", subAccountTitle(), u"”页重新登录"); }
QString AppLocalizationsZh::supIntro() const { return QStringLiteral("请描述问题 — 回复会显示在这里，并同步发送到您的邮箱。这些工单也可以在网站的个人中心查看。"); }
QString AppLocalizationsZh::supListTitle() const { return QStringLiteral("我的工单"); }
QString AppLocalizationsZh::supMax() const { return QStringLiteral("通过 MAX 联系我们"); }
QString AppLocalizationsZh::supMaxHint() const { return QStringLiteral("更习惯用 MAX？请在 MAX 上给我们留言。"); }
QString AppLocalizationsZh::supNew() const { return QStringLiteral("新建工单"); }
QString AppLocalizationsZh::supNewReply() const { return QStringLiteral("新回复"); }
QString AppLocalizationsZh::supRefresh() const { return QStringLiteral("刷新"); }
QString AppLocalizationsZh::supReplyHint() const { return QStringLiteral("输入消息…"); }
// A resolved ticket can still be reopened by replying, whereas supCloseConfirm() and
// supClosedNote() say that a closed one takes no more replies and needs a new ticket. The two
// states must not share a note.
QString AppLocalizationsZh::supResolvedNote() const { return QStringLiteral("客服已将此工单标记为已解决。如问题仍未解决，直接回复即可重新打开工单。"); }
QString AppLocalizationsZh::supSend() const { return QStringLiteral("发送"); }
// Also quotes the page through subAccountTitle(), but addresses someone who has yet to sign in and
// says what signing in makes possible. supErrUnauthorized() asks for signing in again.
QString AppLocalizationsZh::supSignInHint() const { return catalogueText(u"请在“", subAccountTitle(), u"”页登录，以创建工单并查看回复。"); }
QString AppLocalizationsZh::supStatusClosed() const { return QStringLiteral("已关闭"); }
QString AppLocalizationsZh::supStatusInProgress() const { return QStringLiteral("处理中"); }
// The status is worded by whose turn it is: support has to answer here, while
// supStatusWaitingUser() says the user does. Swapping the two would leave both sides waiting.
QString AppLocalizationsZh::supStatusOpen() const { return QStringLiteral("等待客服回复"); }
QString AppLocalizationsZh::supStatusResolved() const { return QStringLiteral("已解决"); }
QString AppLocalizationsZh::supStatusWaitingUser() const { return QStringLiteral("等待您回复"); }
QString AppLocalizationsZh::supSubject() const { return QStringLiteral("问题概述"); }
QString AppLocalizationsZh::supSubjectHint() const { return QStringLiteral("例如：机器人不点击“战斗”按钮"); }
// The minimum of 3 characters is fixed in the wording, so it must be kept equal to the length
// check on the subject field.
QString AppLocalizationsZh::supSubjectTooShort() const { return QStringLiteral("至少 3 个字符"); }
QString AppLocalizationsZh::supTeam() const { return QStringLiteral("客服"); }
QString AppLocalizationsZh::supTelegram() const { return QStringLiteral("通过 Telegram 联系我们"); }
QString AppLocalizationsZh::supTelegramHint() const { return QStringLiteral("简单问题？请在 Telegram 上提问。"); }
QString AppLocalizationsZh::supTitle() const { return QStringLiteral("客服支持"); }
QString AppLocalizationsZh::supYou() const { return QStringLiteral("您"); }
QString AppLocalizationsZh::btnClose() const { return QStringLiteral("关闭"); }
QString AppLocalizationsZh::newsOpenAll() const { return QStringLiteral("全部新闻"); }
// Reassures the user that a failed bot update leaves the current version in use. updCheckFailed()
// covers the earlier step, where the server could not be reached and it is not known whether an
// update exists.
QString AppLocalizationsZh::updBotFailed() const { return QStringLiteral("机器人更新失败——继续使用当前版本"); }
QString AppLocalizationsZh::updCheckFailed() const { return QStringLiteral("无法检查更新：无法连接服务器"); }
QString AppLocalizationsZh::updDownloadInstaller() const { return QStringLiteral("下载安装程序"); }
QString AppLocalizationsZh::updDownloading() const { return QStringLiteral("正在下载更新…"); }
QString AppLocalizationsZh::updLater() const { return QStringLiteral("稍后"); }
QString AppLocalizationsZh::updLauncherFailedUnknown() const { return QStringLiteral("原因未知"); }
QString AppLocalizationsZh::updLauncherTitle() const { return QStringLiteral("启动器有可用更新"); }
QString AppLocalizationsZh::updMandatory() const { return QStringLiteral("这是必需的更新。"); }
QString AppLocalizationsZh::updNow() const { return QStringLiteral("更新"); }
QString AppLocalizationsZh::updRetry() const { return QStringLiteral("重试"); }

} // namespace bf
