/*
 * Supplies the English wording of the launcher, one const method per text, with no data members
 * read and no order of calls to respect. Texts with a changing part pass their pieces to
 * catalogueText in reading order; the others return a QStringLiteral, whose character data is laid
 * down at compile time. Just two methods lean on another: supErrUnauthorized and supSignInHint
 * fetch the tab name from subAccountTitle. Elsewhere a sentence that quotes a button, a limit or a
 * config key repeats it by hand, so both places have to be edited together.
 */
#include "l10n/app_localizations_en.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defined out of line, so the destructor is generated in this source file; the class declares it,
// and dropping this line would leave that declaration without a definition at link time.
AppLocalizationsEn::~AppLocalizationsEn() = default;

// The space after the colon sits inside the literal, because the pieces are joined as they stand:
// "Bot: " and "1.4.2" give "Bot: 1.4.2". Trimming a literal here would glue the label to the
// value. The same holds for the spaces around the inserted values further down.
QString AppLocalizationsEn::aboutBotVersion(const QString &version) const { return catalogueText(u"Bot: ", version); }
QString AppLocalizationsEn::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Launcher: ", version); }
QString AppLocalizationsEn::aboutServer(const QString &host) const { return catalogueText(u"Server: ", host); }
QString AppLocalizationsEn::aboutSite(const QString &host) const { return catalogueText(u"Website: ", host); }
// Here the argument comes first and the literal follows, so the task name opens the text: with
// taskArena() it reads "Arena: after a defeat".
QString AppLocalizationsEn::adsOnLoss(const QString &task) const { return catalogueText(task, u": after a defeat"); }
// The number stands after its label, which lets one wording serve every count: "Places: 1" and
// "Places: 5" need no singular or plural form. emotionsSummary is built in the same way.
QString AppLocalizationsEn::adsSummary(int count) const { return catalogueText(u"Places: ", count); }
// The button label is an argument, so the advice follows whatever the button is called. The curly
// quotes around it belong to the neighbouring literals: the first ends with the opening one and
// the second begins with the closing one, so the label must come without quotes of its own. The
// two variants below open with the same words and differ in the failure they describe and the
// advice they give.
QString AppLocalizationsEn::botRestartGaveUp(const QString &button) const { return catalogueText(u"Auto-restart stopped: the bot keeps exiting with an error. Press “", button, u"”; if it happens again, contact support"); }
QString AppLocalizationsEn::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Auto-restart stopped: the bot stops responding again and again. Press “", button, u"”; if it happens again, contact support"); }
QString AppLocalizationsEn::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Auto-restart stopped: the bot could not be started. Antivirus may have removed the bot files — reinstall the launcher or press “", button, u"” to see the reason"); }
// The parameters do not follow the order of the sentence: cause comes first in the signature but
// is printed last, after the button. Both are QString, so swapping them at a call still compiles
// and merely produces a misleading message.
QString AppLocalizationsEn::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"The bot exited while waiting for your action — it will not be restarted automatically. Fix the cause and press “", button, u"”. Cause: ", cause); }
// Three plain ints in a row, in the order of the sentence: 10, 2 and 5 give "restarting in 10 s
// (attempt 2 of 5)". The compiler cannot catch a swapped pair, and nothing here checks that
// attempt stays within maxAttempts. The variant for a bot that stops responding takes the same
// three values in the same order.
QString AppLocalizationsEn::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"The bot exited unexpectedly — restarting in ", seconds, u" s (attempt ", attempt, u" of ", maxAttempts, u")"); }
QString AppLocalizationsEn::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"The bot is not responding — restarting in ", seconds, u" s (attempt ", attempt, u" of ", maxAttempts, u")"); }
QString AppLocalizationsEn::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"The bot was restarted after a failure (attempt ", attempt, u" of ", maxAttempts, u")"); }
// The bot's own message goes last and gets no closing full stop, so it can be of any length and
// bring its own punctuation. The "Tasks" in "Tasks tab" repeats tabTasks by hand and has to change
// with it.
QString AppLocalizationsEn::configProblem(const QString &message) const { return catalogueText(u"config.json could not be loaded, so the bot turned all tasks off — enable the ones you need on the Tasks tab. Bot message: ", message); }
QString AppLocalizationsEn::emotionsSummary(int count) const { return catalogueText(u"Icons: ", count); }
// Begins in lower case, unlike "Icons: " above, so it reads as the continuation of a line and not
// as its start. With 15 it gives "walk every 15 min".
QString AppLocalizationsEn::emotionsSummaryWalk(int minutes) const { return catalogueText(u"walk every ", minutes, u" min"); }
// The bounds are arguments, so this text follows a change of range by itself: 1 and 120 give "From
// 1 to 120". arenaInvalidPowerCeiling, by contrast, has its bounds written into the sentence.
QString AppLocalizationsEn::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"From ", min, u" to ", max); }
// Names the patch by its version, as in "Patch 2.1"; newsKindPatch is the wording that does
// without one.
QString AppLocalizationsEn::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Patch ", version); }
// The code is a signed int, so a 32-bit exit status with its top bit set turns negative:
// 0xC0000005 becomes -1073741819. Anyone looking up such a number has to convert it back to
// hexadecimal first.
QString AppLocalizationsEn::procExited(int code) const { return catalogueText(u"The bot exited unexpectedly (code ", code, u")"); }
// Covers a half-successful save: the running bot has the new values, but config.json still holds
// the old ones, so a restart brings those back. The error text is placed in brackets in
// mid-sentence and reads best without a full stop of its own.
QString AppLocalizationsEn::settingsNotWritten(const QString &error) const { return catalogueText(u"Settings applied but not written to config.json (", error, u") — the previous settings will return after the bot restarts"); }
// Prints the reason exactly as it was handed in, without translating it. The fixed stopReason
// sentences further down carry their own English wording instead.
QString AppLocalizationsEn::stopReasonOther(const QString &reason) const { return catalogueText(u"Reason: ", reason); }
QString AppLocalizationsEn::supNumber(int number) const { return catalogueText(u"#", number); }
// Gives the round alone, "round 2", while taskRoundOf below also states the total, "2 of 5".
// Neither checks its numbers, so a round above the total would be printed as it is.
QString AppLocalizationsEn::taskRoundNo(int round) const { return catalogueText(u"round ", round); }
QString AppLocalizationsEn::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" of ", rounds); }
QString AppLocalizationsEn::taskWaiting(const QString &task) const { return catalogueText(task, u" · waiting"); }
// The time arrives as finished text; no clock format is applied here. With "Arena" and "14:30" the
// result is "Arena · waiting until 14:30".
QString AppLocalizationsEn::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · waiting until ", time); }
// Takes the field names as one ready-made string, so a list must already be joined when it
// arrives. The full stop after it belongs to the next literal, and a list ending in its own would
// show two.
QString AppLocalizationsEn::tasksUnreadable(const QString &fields) const { return catalogueText(u"The bot sent values the launcher cannot read: ", fields, u". Defaults are shown instead and switches are off — check these settings and save them again"); }
// Lower case, like its counterpart travelSummaryAsap, so that either can follow other words on a
// line. The times come as one joined string: "08:00, 20:00" gives "at 08:00, 20:00".
QString AppLocalizationsEn::travelSummaryScheduled(const QString &times) const { return catalogueText(u"at ", times); }
QString AppLocalizationsEn::travelTimesLimit(int max) const { return catalogueText(u"You can set up to ", max, u" times"); }
QString AppLocalizationsEn::updBotStopFirst(const QString &version) const { return catalogueText(u"Bot ", version, u" is available. Stop the bot and check again"); }
QString AppLocalizationsEn::updBotUpdated(const QString &version) const { return catalogueText(u"Bot updated to version ", version); }
// States two things at once: the version is ready to install, and installing it restarts the
// launcher. If the restart were ever dropped from the update, the second sentence would have to go
// too.
QString AppLocalizationsEn::updLauncherBody(const QString &version) const { return catalogueText(u"Version ", version, u" is ready to install. The launcher will restart."); }
QString AppLocalizationsEn::updLauncherDone(const QString &version) const { return catalogueText(u"Launcher updated to version ", version); }
// Belongs with the title below: the body gives the reason and says the previous version is still
// in place, while the title names the version that could not be installed. Passing the running
// version to the title would turn its meaning round.
QString AppLocalizationsEn::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"The launcher is still on the previous version. Reason: ", reason); }
QString AppLocalizationsEn::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Could not update the launcher to version ", version); }
// Launcher version first, bot version second, both QString, so a swapped call compiles and shows
// the numbers against the wrong names. With "1.6.0" and "2.3.1" it reads "launcher 1.6.0, bot
// 2.3.1". The next method is the wording for the launcher alone.
QString AppLocalizationsEn::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"You have the latest versions: launcher ", launcherVersion, u", bot ", botVersion); }
QString AppLocalizationsEn::updUpToDateLauncher(const QString &version) const { return catalogueText(u"You have the latest launcher version: ", version); }
QString AppLocalizationsEn::verifyPromptText(const QString &email) const { return catalogueText(u"Confirm your email ", email, u": open the link from the email."); }
// The seconds are shown as given, without conversion to minutes: 90 reads "Resend in 90s". There
// is no space before the unit here, whereas the restart countdowns above print " s".
QString AppLocalizationsEn::verifyResendCooldown(int seconds) const { return catalogueText(u"Resend in ", seconds, u"s"); }

// From here on most texts are fixed. QStringLiteral turns its argument into a UTF-16 literal while
// compiling, so this source has to be saved and read as UTF-8; otherwise the dashes, curly quotes
// and symbols such as ≥ and × in the lines below would come out garbled.
QString AppLocalizationsEn::authEmail() const { return QStringLiteral("Email"); }
QString AppLocalizationsEn::authErrorAccountDisabled() const { return QStringLiteral("Your account has been blocked"); }
// The required prefix is spelled out in the text, so this message stays true only while the
// address check insists on https.
QString AppLocalizationsEn::authErrorInsecureUrl() const { return QStringLiteral("The server address must start with https://"); }
// Names both fields together and does not tell the user which of the two was wrong.
QString AppLocalizationsEn::authErrorInvalid() const { return QStringLiteral("Invalid email or password"); }
QString AppLocalizationsEn::authErrorNetwork() const { return QStringLiteral("Backend unreachable. Check the address and network"); }
// The waiting time is vague on purpose of wording alone: no number of minutes is passed in, unlike
// verifyResendCooldown, which counts exact seconds.
QString AppLocalizationsEn::authErrorRateLimited() const { return QStringLiteral("Too many attempts. Wait a few minutes and try again"); }
QString AppLocalizationsEn::authErrorUnknown() const { return QStringLiteral("Sign in failed"); }
QString AppLocalizationsEn::authLoggingIn() const { return QStringLiteral("Signing in..."); }
// Same words as authTitle below, yet the two are separate methods: changing the button text leaves
// the heading as it was, and the other way round.
QString AppLocalizationsEn::authLogin() const { return QStringLiteral("Sign in"); }
QString AppLocalizationsEn::authPassword() const { return QStringLiteral("Password"); }
QString AppLocalizationsEn::authSubtitle() const { return QStringLiteral("Use the same credentials as on the website"); }
QString AppLocalizationsEn::authTitle() const { return QStringLiteral("Sign in"); }
QString AppLocalizationsEn::signInCreateAccount() const { return QStringLiteral("Create account"); }
QString AppLocalizationsEn::signInForgotPassword() const { return QStringLiteral("Forgot password?"); }
QString AppLocalizationsEn::signInRegisterHint() const { return QStringLiteral("After signing up, confirm your email and sign in here with the same details."); }
QString AppLocalizationsEn::signInReloginAfterVerify() const { return QStringLiteral("Email confirmed — please sign in again"); }
QString AppLocalizationsEn::signInSettings() const { return QStringLiteral("Language and settings"); }
QString AppLocalizationsEn::signInSiteFailed() const { return QStringLiteral("Couldn't open the website"); }
QString AppLocalizationsEn::splashLoading() const { return QStringLiteral("Checking sign-in…"); }
QString AppLocalizationsEn::authLogout() const { return QStringLiteral("Sign out"); }
QString AppLocalizationsEn::authRefresh() const { return QStringLiteral("Refresh status"); }
QString AppLocalizationsEn::btnCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizationsEn::subAccountTitle() const { return QStringLiteral("Account"); }
// Tells the user that signing out also stops the bot, so this sentence has to follow any change in
// what signing out does.
QString AppLocalizationsEn::subLogoutBody() const { return QStringLiteral("The bot will be stopped. Sign in again to start it."); }
QString AppLocalizationsEn::subLogoutTitle() const { return QStringLiteral("Sign out?"); }
QString AppLocalizationsEn::verifyConfirmed() const { return QStringLiteral("I've confirmed"); }
QString AppLocalizationsEn::verifyResend() const { return QStringLiteral("Resend email"); }
// Worded as a condition, so it also holds for an address that is already confirmed, where no email
// need arrive. Shortening it to "Email sent" would claim more than that.
QString AppLocalizationsEn::verifyResent() const { return QStringLiteral("If the address isn't confirmed yet, the email will arrive within a couple of minutes. Check your spam folder."); }
// Quotes the button text of verifyConfirmed by hand. If that label changes, this sentence would
// send the user to a button that no longer exists under that name.
QString AppLocalizationsEn::verifyStillPending() const { return QStringLiteral("Your email isn't confirmed yet — open the link from the email and press “I've confirmed” again."); }
// The one-minute interval is part of the sentence and not an argument, so a different retry period
// means editing this text as well.
QString AppLocalizationsEn::offlineBanner() const { return QStringLiteral("No connection to the server. Retrying every minute."); }
QString AppLocalizationsEn::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsEn::tabNews() const { return QStringLiteral("News"); }
QString AppLocalizationsEn::tabSettings() const { return QStringLiteral("Settings"); }
QString AppLocalizationsEn::tabSupport() const { return QStringLiteral("Support"); }
QString AppLocalizationsEn::tabTasks() const { return QStringLiteral("Tasks"); }
// The counterpart of aboutBotVersion for when there is no version to show. It repeats the "Bot: "
// prefix, so that the line keeps its shape in both cases.
QString AppLocalizationsEn::aboutBotVersionUnknown() const { return QStringLiteral("Bot: not installed"); }
QString AppLocalizationsEn::aboutTitle() const { return QStringLiteral("About"); }
QString AppLocalizationsEn::paletteAmber() const { return QStringLiteral("Amber"); }
QString AppLocalizationsEn::paletteEmerald() const { return QStringLiteral("Emerald"); }
QString AppLocalizationsEn::paletteGold() const { return QStringLiteral("Gold"); }
QString AppLocalizationsEn::paletteIce() const { return QStringLiteral("Ice"); }
QString AppLocalizationsEn::paletteMono() const { return QStringLiteral("Monochrome"); }
QString AppLocalizationsEn::paletteRuby() const { return QStringLiteral("Ruby"); }
QString AppLocalizationsEn::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsEn::paletteSapphire() const { return QStringLiteral("Sapphire"); }
QString AppLocalizationsEn::paletteTeal() const { return QStringLiteral("Teal"); }
QString AppLocalizationsEn::settingsLanguage() const { return QStringLiteral("Language"); }
QString AppLocalizationsEn::settingsPalette() const { return QStringLiteral("Colour scheme"); }
QString AppLocalizationsEn::settingsTheme() const { return QStringLiteral("Theme"); }
QString AppLocalizationsEn::themeDark() const { return QStringLiteral("Dark"); }
QString AppLocalizationsEn::themeLight() const { return QStringLiteral("Light"); }
QString AppLocalizationsEn::themeSystem() const { return QStringLiteral("System"); }
QString AppLocalizationsEn::updCheckButton() const { return QStringLiteral("Check for updates"); }
// Ends in the single character "…", while authLoggingIn and connConnecting end in three separate
// dots. They look alike on screen but differ in length and in any comparison of text.
QString AppLocalizationsEn::updChecking() const { return QStringLiteral("Checking…"); }
QString AppLocalizationsEn::blockAds() const { return QStringLiteral("Ads"); }
QString AppLocalizationsEn::blockEmotions() const { return QStringLiteral("Emotions"); }
QString AppLocalizationsEn::botRestartElsewhere() const { return QStringLiteral("The bot was started in another launcher window — it is not restarted here. Close the extra window"); }
QString AppLocalizationsEn::btnLaunchServer() const { return QStringLiteral("Launch bot"); }
QString AppLocalizationsEn::captchaNotice() const { return QStringLiteral("AI Captcha: the bot solves the in-game captcha by itself. Works best with the game in Russian or English."); }
QString AppLocalizationsEn::captchaNoticeHide() const { return QStringLiteral("Hide"); }
// Gives one amount in two units, and they have to agree: 3 GB is 3 × 1024 = 3072 MB, the figure
// the user is told to pick in the emulator. Raising the advice to 4 GB would mean writing 4096M.
QString AppLocalizationsEn::hostMemoryLow() const { return QStringLiteral("The computer is running out of memory — lower LDPlayer's memory to 3 GB (settings → Advanced → RAM 3072M) and restart it"); }
QString AppLocalizationsEn::sessionReenter() const { return QStringLiteral("Return to the game if it was opened on another device"); }
// The required size is written out in the text, so it must be kept equal to the size the bot
// accepts.
QString AppLocalizationsEn::stopReasonBadResolution() const { return QStringLiteral("Wrong emulator resolution — 796×447 is required"); }
QString AppLocalizationsEn::stopReasonErrorLimit() const { return QStringLiteral("Too many errors in a row — the bot stopped, see the log for details"); }
QString AppLocalizationsEn::stopReasonGameNotInstalled() const { return QStringLiteral("Bracken Forge is not installed on the emulator"); }
// Spells out the file and the key, bot.max_cycles, so that the user can find the setting. The key
// is an identifier and not prose: it must match the config exactly and is not to be reworded.
QString AppLocalizationsEn::stopReasonMaxCycles() const { return QStringLiteral("Cycle limit from config.json reached (bot.max_cycles)"); }
// Together with stopReasonNoDevice and stopReasonNotEmulator this separates three situations:
// several devices, no emulator found, and a connected device of the wrong kind. Each calls for a
// different action from the user, so the texts are not interchangeable.
QString AppLocalizationsEn::stopReasonMultipleDevices() const { return QStringLiteral("Several devices connected — leave only one emulator"); }
QString AppLocalizationsEn::stopReasonNoDevice() const { return QStringLiteral("Emulator not found — start LDPlayer"); }
QString AppLocalizationsEn::stopReasonNoTasks() const { return QStringLiteral("No enabled tasks"); }
QString AppLocalizationsEn::stopReasonNotEmulator() const { return QStringLiteral("Only a phone or tablet is connected — the bot works only with an emulator"); }
// The limit of three failures is fixed in the wording, and it counts failures in a row of a
// one-off task, not errors in general; those are the subject of stopReasonErrorLimit.
QString AppLocalizationsEn::stopReasonTaskFailed() const { return QStringLiteral("Not all tasks were completed: a one-off task failed 3 times in a row — see the log"); }
QString AppLocalizationsEn::stopReasonTokenRevoked() const { return QStringLiteral("Sign-in on this PC was revoked — sign in to your account again and start the bot"); }
QString AppLocalizationsEn::stopReasonUnknownState() const { return QStringLiteral("Internal bot error — restart the bot"); }
// Sends the user to restart the launcher and not the bot, because it is the launcher that brings
// the bot up to date.
QString AppLocalizationsEn::stopReasonUpdateRequired() const { return QStringLiteral("This bot version is outdated — restart the launcher, it will update the bot"); }
// The task names are bare nouns without punctuation, which lets them go straight into the methods
// that take a task: taskTower() passed to taskWaiting gives "Tower · waiting". A full stop or a
// trailing space added to a name would show up inside those texts.
QString AppLocalizationsEn::taskArena() const { return QStringLiteral("Arena"); }
QString AppLocalizationsEn::taskCathedral() const { return QStringLiteral("Dark Cathedral"); }
QString AppLocalizationsEn::taskColosseum() const { return QStringLiteral("Colosseum"); }
QString AppLocalizationsEn::taskDungeon() const { return QStringLiteral("Dungeon"); }
QString AppLocalizationsEn::taskGemBay() const { return QStringLiteral("Gem Bay"); }
QString AppLocalizationsEn::taskInvasion() const { return QStringLiteral("Invasion"); }
QString AppLocalizationsEn::taskLighthouse() const { return QStringLiteral("Lighthouse"); }
QString AppLocalizationsEn::taskPortal() const { return QStringLiteral("Portal"); }
QString AppLocalizationsEn::taskTitanic() const { return QStringLiteral("Titanic Excavation"); }
QString AppLocalizationsEn::taskTower() const { return QStringLiteral("Tower"); }
QString AppLocalizationsEn::taskTravel() const { return QStringLiteral("Travel"); }
QString AppLocalizationsEn::taskTreasureHunt() const { return QStringLiteral("Treasure Hunt"); }
QString AppLocalizationsEn::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsEn::autoScroll() const { return QStringLiteral("Auto-scroll"); }
QString AppLocalizationsEn::botActivityCastleOnly() const { return QStringLiteral("Castle only"); }
// One label for two causes, play on another device or an idle session, so it cannot tell the user
// which of them applies.
QString AppLocalizationsEn::botActivitySessionHold() const { return QStringLiteral("Waiting: other device or idle"); }
QString AppLocalizationsEn::botActivityWalk() const { return QStringLiteral("Castle walk"); }
QString AppLocalizationsEn::btnCancelRestart() const { return QStringLiteral("Cancel restart"); }
// Starts a task, whereas btnLaunchServer starts the bot itself. The stop labels are split
// likewise: btnStop says just "Stop", btnStopServer names the bot.
QString AppLocalizationsEn::btnStart() const { return QStringLiteral("Start task"); }
QString AppLocalizationsEn::btnStop() const { return QStringLiteral("Stop"); }
QString AppLocalizationsEn::btnStopServer() const { return QStringLiteral("Stop bot"); }
QString AppLocalizationsEn::clear() const { return QStringLiteral("Clear"); }
QString AppLocalizationsEn::connConnected() const { return QStringLiteral("Connected"); }
QString AppLocalizationsEn::connConnecting() const { return QStringLiteral("Connecting..."); }
QString AppLocalizationsEn::connDisconnected() const { return QStringLiteral("No connection to bot"); }
// The ten texts of this group are sorted by method name, so their order says nothing about which
// state follows which. Note the difference between fsmDone, where the tasks are finished, fsmIdle
// and fsmStop.
QString AppLocalizationsEn::fsmCloseAds() const { return QStringLiteral("Closing ads"); }
QString AppLocalizationsEn::fsmDone() const { return QStringLiteral("All tasks done"); }
QString AppLocalizationsEn::fsmIdle() const { return QStringLiteral("Idle"); }
QString AppLocalizationsEn::fsmInit() const { return QStringLiteral("Initializing"); }
QString AppLocalizationsEn::fsmMainMenu() const { return QStringLiteral("Main menu"); }
QString AppLocalizationsEn::fsmRecover() const { return QStringLiteral("Recovering"); }
QString AppLocalizationsEn::fsmRunTask() const { return QStringLiteral("Running task"); }
QString AppLocalizationsEn::fsmStartGame() const { return QStringLiteral("Starting game"); }
QString AppLocalizationsEn::fsmStop() const { return QStringLiteral("Stopped"); }
QString AppLocalizationsEn::fsmWaitDevice() const { return QStringLiteral("Waiting for emulator"); }
QString AppLocalizationsEn::logCopyAll() const { return QStringLiteral("Copy the whole log"); }
QString AppLocalizationsEn::logCopied() const { return QStringLiteral("Log copied to the clipboard"); }
// Fills an empty log and says when lines will appear, so that a blank panel before the first start
// is not taken for a failure.
QString AppLocalizationsEn::logEmpty() const { return QStringLiteral("Logs will appear here once the bot starts"); }
QString AppLocalizationsEn::logTitle() const { return QStringLiteral("Log"); }
QString AppLocalizationsEn::noticeHowToFix() const { return QStringLiteral("How to fix"); }
QString AppLocalizationsEn::serverLaunchFailed() const { return QStringLiteral("Failed to launch bot"); }
QString AppLocalizationsEn::serverRunning() const { return QStringLiteral("Server running"); }
QString AppLocalizationsEn::serverStopped() const { return QStringLiteral("Server stopped"); }
QString AppLocalizationsEn::statCycles() const { return QStringLiteral("Cycles"); }
QString AppLocalizationsEn::statErrors() const { return QStringLiteral("Errors"); }
QString AppLocalizationsEn::statStatus() const { return QStringLiteral("Status"); }
QString AppLocalizationsEn::statTask() const { return QStringLiteral("Task"); }
// Ends in a colon but takes no argument: whatever was rejected has to be added by the code that
// shows it. There is no space after the colon, so text joined on the same line needs one. The two
// names below are short enough to follow it.
QString AppLocalizationsEn::settingsRejected() const { return QStringLiteral("The bot rejected the settings:"); }
QString AppLocalizationsEn::settingsRejectedTaskOrder() const { return QStringLiteral("Task order"); }
QString AppLocalizationsEn::settingsRejectedTasks() const { return QStringLiteral("Task settings"); }
QString AppLocalizationsEn::adsAllPlaces() const { return QStringLiteral("All places"); }
QString AppLocalizationsEn::adsCastleFood() const { return QStringLiteral("Apples in the castle"); }
// The offer is quoted with straight quotes, which need a backslash because a bare one would end
// the literal. The curly quotes used in other texts need none.
QString AppLocalizationsEn::adsCastleFoodHint() const { return QStringLiteral("The \"Running out of apples?\" offer in the castle: watch an ad for food"); }
// The quoted block name repeats blockAds by hand, so renaming that block means changing this
// sentence too.
QString AppLocalizationsEn::adsOffInBlock() const { return QStringLiteral("Ads are turned off in the \"Ads\" block"); }
QString AppLocalizationsEn::adsPlaces() const { return QStringLiteral("Where to watch"); }
QString AppLocalizationsEn::arenaDisconnected() const { return QStringLiteral("Connect to the bot to edit settings"); }
// Zero is accepted, as the sign ≥ says; a negative number or a fraction is what this message turns
// down.
QString AppLocalizationsEn::arenaInvalidInt() const { return QStringLiteral("Enter a whole number ≥ 0"); }
// The range from 0 to 5 is written out here and again in arenaPowerCeilingHint and
// rivalPowerCeilingHint. A new upper bound has to be entered in all three.
QString AppLocalizationsEn::arenaInvalidPowerCeiling() const { return QStringLiteral("Power ceiling must be between 0 and 5"); }
QString AppLocalizationsEn::arenaLoading() const { return QStringLiteral("Loading settings..."); }
// "Min" stands for minimum in this label and the next, but for minutes in emotionsWalkDelay and
// emotionsSummaryWalk. A search and replace on the word would mix up the two.
QString AppLocalizationsEn::arenaMinApples() const { return QStringLiteral("Min apples for food"); }
QString AppLocalizationsEn::arenaMinTickets() const { return QStringLiteral("Min tickets"); }
QString AppLocalizationsEn::arenaParticipation() const { return QStringLiteral("Participation type"); }
QString AppLocalizationsEn::arenaPowerCeiling() const { return QStringLiteral("Power ceiling"); }
// The ceiling multiplies the player's own power and the limit itself still counts: with a ceiling
// of 1.2 and a power of 50,000, opponents up to and including 60,000 qualify. If nobody does, the
// weakest is attacked all the same, so even a ceiling of 0 does not stop the fights.
// rivalPowerCeilingHint describes the opposite outcome for the same range.
QString AppLocalizationsEn::arenaPowerCeilingHint() const { return QStringLiteral("Attack opponents with power ≤ ceiling × yours (0–5). If there are none, the weakest: the bot never skips a phase"); }
// Draws the line between ads watched for a reward and ads that pop up by themselves; the latter
// are closed whatever is chosen in this block.
QString AppLocalizationsEn::blockAdsHint() const { return QStringLiteral("Rewarded ads the bot watches for you. Ads that pop up on their own are always closed."); }
QString AppLocalizationsEn::blockOff() const { return QStringLiteral("Off"); }
QString AppLocalizationsEn::blockOldBot() const { return QStringLiteral("Update the bot to set this up here"); }
QString AppLocalizationsEn::cathedralDifficulty() const { return QStringLiteral("Difficulty"); }
QString AppLocalizationsEn::cathedralMode() const { return QStringLiteral("Run mode"); }
QString AppLocalizationsEn::cathedralModeBossSpeedrun() const { return QStringLiteral("Boss speedrun"); }
QString AppLocalizationsEn::cathedralModeClearAll() const { return QStringLiteral("Clear all"); }
QString AppLocalizationsEn::cathedralParticipation() const { return QStringLiteral("Participation"); }
QString AppLocalizationsEn::cathedralPaymentFallback() const { return QStringLiteral("If the selected resource runs out, pay with the other"); }
// Describes the default first and then what the switch adds. The text for older bots below covers
// the case where paying with the other resource cannot be turned off, so the two must not be shown
// for the same bot version.
QString AppLocalizationsEn::cathedralPaymentFallbackHint() const { return QStringLiteral("By default the bot pays only with the selected resource. Turn this on to let it pay with the other one when the selected runs short: keys instead of food or food instead of keys"); }
QString AppLocalizationsEn::cathedralPaymentFallbackOldBot() const { return QStringLiteral("This bot version always pays with the other resource when the selected one runs out: keys instead of food or food instead of keys. Update the bot to pay only with the selected one"); }
QString AppLocalizationsEn::cathedralRepeatUntilResources() const { return QStringLiteral("Run while resources last"); }
// The switch overrides the run count and does not add to it: with a count of 3 and resources for
// five entries, the text promises five runs, not three.
QString AppLocalizationsEn::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Ignore the run count and immediately start the next Cathedral while there is enough to pay for participation"); }
// Nearly the same text as lighthouseHint, so a change in the shared rules (order of opponents, no
// return to one that won, free refresh only) belongs in both. The real difference is the squad:
// here the best one is used, there the one already set up.
QString AppLocalizationsEn::colosseumHint() const { return QStringLiteral("The bot fights Colosseum battles while there is energy: top to bottom through the list of opponents, with the best squad, using Quick battle when available, at 2x speed. It does not go back the same day to an opponent it lost to. When there is no one left to fight, the bot presses Refresh — but only when it is free: it never presses the button with gems"); }
QString AppLocalizationsEn::diffHard() const { return QStringLiteral("Hard"); }
QString AppLocalizationsEn::diffNightmare() const { return QStringLiteral("Nightmare"); }
QString AppLocalizationsEn::diffNormal() const { return QStringLiteral("Normal"); }
// An unfinished clause that the partnerWait texts complete, as in "If the partner leaves, wait"
// followed by "30 seconds". The hint below tells what happens once that time is over: the run is
// finished without the partner.
QString AppLocalizationsEn::dungeonPartnerWait() const { return QStringLiteral("If the partner leaves, wait"); }
QString AppLocalizationsEn::dungeonPartnerWaitHint() const { return QStringLiteral("If they don't return in time, the run is finished"); }
QString AppLocalizationsEn::dungeonTicket() const { return QStringLiteral("Entry ticket"); }
// The name "Stop" repeats btnStop. The last sentence matters for a setup without tasks: the bot
// does not end by itself then but keeps collecting.
QString AppLocalizationsEn::emotionsHint() const { return QStringLiteral("Icons above the castle rooms: the bot taps them to collect resources and fix problems. With no tasks turned on, the bot stays in the castle and keeps collecting them until you press Stop."); }
QString AppLocalizationsEn::emotionsProblems() const { return QStringLiteral("Problems"); }
QString AppLocalizationsEn::emotionsResources() const { return QStringLiteral("Resources"); }
QString AppLocalizationsEn::emotionsWalk() const { return QStringLiteral("Walk around the castle between tasks"); }
QString AppLocalizationsEn::emotionsWalkDelay() const { return QStringLiteral("Delay between walks, min"); }
// The four moves cancel out, so a walk ends on the view where it began: from (0,0) up to (0,1),
// right to (1,1), down to (1,0) and left back to (0,0). Dropping or reordering a direction in the
// text would describe a different route.
QString AppLocalizationsEn::emotionsWalkHint() const { return QStringLiteral("The bot walks a square around the current castle view — up, right, down and left — and collects resources and icons on every view. With no tasks turned on it keeps walking the castle until you press Stop."); }
QString AppLocalizationsEn::gemBayMinApples() const { return QStringLiteral("Min apples to start"); }
// The N in the quoted series is literal text and is not filled in. The series is chosen when the
// food covers it without touching the reserve described below; otherwise the battles are fought
// singly, which lets the bot go on with less food.
QString AppLocalizationsEn::invasionHint() const { return QStringLiteral("The bot finds every Invasion on the world map and clears it: in a “Battles: N” series if there is enough food without touching the reserve, otherwise one battle at a time. Battle speed is 2x. The bot does not use hero spells."); }
QString AppLocalizationsEn::invasionMinApples() const { return QStringLiteral("Food to keep in the castle"); }
// What counts is the food left after the battle, and exactly the reserve is still enough. With 500
// apples and a battle costing 120, 380 remain: a reserve of 380 allows the battle, a reserve of
// 400 prevents it.
QString AppLocalizationsEn::invasionMinApplesHint() const { return QStringLiteral("Apple reserve the bot never spends: a battle will not start if fewer apples would be left after it."); }
// Names food as what comes back, while taskWatchAdOnLossHint quotes the same ad but speaks of
// energy. The two cannot stand in for each other.
QString AppLocalizationsEn::invasionWatchAdOnLossHint() const { return QStringLiteral("After a defeat the bot watches the “Instantly get resources back” ad — the food spent comes back."); }
QString AppLocalizationsEn::lighthouseHint() const { return QStringLiteral("The bot fights Lighthouse battles while there is energy: top to bottom through the list of opponents, with the squad already set up, using Quick battle when available, at 2x speed. It does not go back the same day to an opponent it lost to. When there is no one left to fight, the bot presses Refresh — but only when it is free: it never presses the button with gems"); }
QString AppLocalizationsEn::partFood() const { return QStringLiteral("For food"); }
// The order of the words is the order of payment: food is spent first and tickets after it.
// partTicketThenFood is the reverse, and the torch pair further down follows the same pattern.
QString AppLocalizationsEn::partFoodThenTicket() const { return QStringLiteral("Food, then tickets"); }
QString AppLocalizationsEn::partKeys() const { return QStringLiteral("For keys"); }
QString AppLocalizationsEn::partTicket() const { return QStringLiteral("For tickets"); }
QString AppLocalizationsEn::partTicketThenFood() const { return QStringLiteral("Tickets, then food"); }
// Sorted by method name and not by length, so 30 seconds comes after 2 minutes. A list that should
// run from short to long has to set its own order.
QString AppLocalizationsEn::partnerWait1m() const { return QStringLiteral("1 minute"); }
QString AppLocalizationsEn::partnerWait2m() const { return QStringLiteral("2 minutes"); }
QString AppLocalizationsEn::partnerWait30s() const { return QStringLiteral("30 seconds"); }
QString AppLocalizationsEn::partnerWait5m() const { return QStringLiteral("5 minutes"); }
QString AppLocalizationsEn::partnerWaitNone() const { return QStringLiteral("Don't wait"); }
// The counter is an upper limit on a series of wins: set to 5, with a defeat in the third battle,
// the series ends there after two levels won.
QString AppLocalizationsEn::portalHint() const { return QStringLiteral("The bot takes the highest open level and fights with Auto battle when your subscription allows it, otherwise with “To battle!” at 2x speed. After a win it moves on to the next level. The counter next to the switch sets how many levels in a row; a defeat or a lack of food ends the series earlier"); }
QString AppLocalizationsEn::portalWaitHealth() const { return QStringLiteral("Wait for fighters to heal"); }
// A retry every 30 seconds for up to 15 minutes comes to about 30 attempts, since 900 / 30 = 30.
// Both figures are fixed in the text, so changing the waiting rule means editing them here.
QString AppLocalizationsEn::portalWaitHealthHint() const { return QStringLiteral("If fighters have not healed after the previous battle, the bot will not start the battle and will retry every 30 seconds — for up to 15 minutes. When off, it fights with the squad as it is"); }
// Here a too strong opponent is skipped, while in the Arena the weakest is fought anyway. With a
// power of 40,000 the multiplier 1.05 sets the limit at 42,000, and an opponent of exactly 42,000
// is still attacked.
QString AppLocalizationsEn::rivalPowerCeilingHint() const { return QStringLiteral("Do not attack opponents stronger than my power × multiplier (0–5): 1.05 means at most 5% stronger. The bot skips such an opponent without spending energy"); }
// One of several outcomes of a save that must be kept apart: no confirmation came, so the result
// is unknown; settingsNotSaved says nothing was stored because the bot is not running;
// settingsNotWritten says the values are in use but not in the file.
QString AppLocalizationsEn::settingsNotConfirmed() const { return QStringLiteral("The bot did not confirm saving — check the log on the Bot tab"); }
QString AppLocalizationsEn::settingsNotSaved() const { return QStringLiteral("Bot is not running — settings were not saved"); }
QString AppLocalizationsEn::settingsSavedMark() const { return QStringLiteral("Saved"); }
QString AppLocalizationsEn::smileBored() const { return QStringLiteral("Boredom"); }
QString AppLocalizationsEn::smileDead() const { return QStringLiteral("Death"); }
QString AppLocalizationsEn::smileFire() const { return QStringLiteral("Fire"); }
QString AppLocalizationsEn::smileFood() const { return QStringLiteral("Food"); }
QString AppLocalizationsEn::smileGhost() const { return QStringLiteral("Ghost"); }
// The wording departs from the method name here, as it does in smileSteam, which reads "Smoke". To
// find the method behind a label on screen, search for the text.
QString AppLocalizationsEn::smileRes() const { return QStringLiteral("Production"); }
QString AppLocalizationsEn::smileSleep() const { return QStringLiteral("Sleep"); }
QString AppLocalizationsEn::smileSteam() const { return QStringLiteral("Smoke"); }
QString AppLocalizationsEn::smileVomit() const { return QStringLiteral("Sickness"); }
QString AppLocalizationsEn::taskComingSoon() const { return QStringLiteral("Coming soon — not implemented yet"); }
QString AppLocalizationsEn::taskCyclic() const { return QStringLiteral("Cyclic"); }
// Tells the present state first and then what a tap does, which is the opposite state. The next
// text is its mirror image; swapping the two would describe the wrong mode and the wrong effect at
// once.
QString AppLocalizationsEn::taskCyclicOff() const { return QStringLiteral("One-off: run once per launch. Tap to repeat in a loop"); }
QString AppLocalizationsEn::taskCyclicOn() const { return QStringLiteral("Loop: repeat while the bot runs. Tap to make it one-off"); }
// The number is a maximum and not a promise, since the series also ends when the resources run
// out.
QString AppLocalizationsEn::taskRepeatsTooltip() const { return QStringLiteral("Runs in a row (while resources last)"); }
QString AppLocalizationsEn::taskWatchAd() const { return QStringLiteral("Watch ads for rewards"); }
QString AppLocalizationsEn::taskWatchAdHint() const { return QStringLiteral("The bot taps “Watch” on the task screen and closes the ad itself once the close button appears. Keep an eye on the emulator"); }
QString AppLocalizationsEn::taskWatchAdOnLoss() const { return QStringLiteral("Watch an ad after a defeat"); }
QString AppLocalizationsEn::taskWatchAdOnLossHint() const { return QStringLiteral("On the defeat screen the bot watches the “Instantly get resources back” ad — the energy spent on the battle comes back"); }
// The icon has to match the one drawn beside the tasks, and travelOneOffHint uses it too. It lies
// outside the basic Unicode plane and takes two QChar units, so cutting this text by position
// could split it. The sentence also gives the condition for the bot to stop by itself: the one-off
// tasks are done and none loops.
QString AppLocalizationsEn::tasksCyclicHint() const { return QStringLiteral("The 🔁 icon marks a looping task: it repeats while the bot runs. Without it the task is one-off: it runs once per launch, and when all such tasks are done and none loops, the bot stops by itself."); }
QString AppLocalizationsEn::tasksReorderHint() const { return QStringLiteral("Drag rows by the handle on the right to set the execution order. The number on the left is the run order."); }
QString AppLocalizationsEn::ticketFood() const { return QStringLiteral("For food"); }
QString AppLocalizationsEn::ticketFoodThenTorch() const { return QStringLiteral("Food, then torches"); }
QString AppLocalizationsEn::ticketTorch() const { return QStringLiteral("For torches"); }
QString AppLocalizationsEn::ticketTorchThenFood() const { return QStringLiteral("Torches, then food"); }
QString AppLocalizationsEn::titanicAttackBoss() const { return QStringLiteral("Attack the boss"); }
// Gives the order of work: the boss comes first and mining starts when the tickets are used up.
QString AppLocalizationsEn::titanicAttackBossHint() const { return QStringLiteral("Hit the boss while tickets last, then go mining"); }
QString AppLocalizationsEn::titanicBossSpendAll() const { return QStringLiteral("Spend all tickets"); }
QString AppLocalizationsEn::titanicBossTickets() const { return QStringLiteral("Boss ticket limit"); }
// The limit is steered by battle time and not by counting tickets, so the number spent may differ
// from the number entered.
QString AppLocalizationsEn::titanicBossTicketsHint() const { return QStringLiteral("Approximate — the bot aims for it by battle time"); }
QString AppLocalizationsEn::titanicPickLimit() const { return QStringLiteral("Pick limit for excavation"); }
QString AppLocalizationsEn::titanicPickLimitEnable() const { return QStringLiteral("Limit picks"); }
QString AppLocalizationsEn::titanicSquad() const { return QStringLiteral("Squad for boss attack"); }
QString AppLocalizationsEn::titanicSquadBest() const { return QStringLiteral("Deploy the best"); }
QString AppLocalizationsEn::titanicSquadPrevious() const { return QStringLiteral("Previous squad"); }
// These difficulties are Easy, Hard and Very hard, unlike the diffNormal, diffHard and
// diffNightmare labels above, so those cannot be reused here. A defeat blocks just the difficulty
// it happened on, and it does so until the daily reset.
QString AppLocalizationsEn::towerHint() const { return QStringLiteral("Once a day the bot clears every Tower difficulty — Easy, Hard and Very hard — with Auto battle, placing the best titans at 2x speed. If Auto battle stops on a defeat, the bot does not retry that difficulty until the Tower's daily reset"); }
QString AppLocalizationsEn::travelAddTime() const { return QStringLiteral("Add time"); }
QString AppLocalizationsEn::travelDuration() const { return QStringLiteral("Which travel to pick"); }
QString AppLocalizationsEn::travelDurationFast() const { return QStringLiteral("Shortest first"); }
// Travels that cannot be started are left out before durations are compared. With 4 h, 2 h and 2 h
// from top to bottom, shortest first picks the second row, the upper of the equal two, and longest
// first picks the top row.
QString AppLocalizationsEn::travelDurationHint() const { return QStringLiteral("Among the travels that can be started, the bot picks the shortest or the longest by travel time; on a tie, the topmost one in the list"); }
QString AppLocalizationsEn::travelDurationLong() const { return QStringLiteral("Longest first"); }
QString AppLocalizationsEn::travelHint() const { return QStringLiteral("The bot collects the reward for a returned travel, watches the ad if enabled and sends the best squad on a new travel. It reads from the timer when the squad will be back and does the other tasks meanwhile."); }
QString AppLocalizationsEn::travelMode() const { return QStringLiteral("When to send"); }
QString AppLocalizationsEn::travelModeAsap() const { return QStringLiteral("As soon as possible"); }
// Priority without interruption: a travel that becomes possible during another task waits for that
// task to end and then goes before the rest of the queue.
QString AppLocalizationsEn::travelModeAsapHint() const { return QStringLiteral("As soon as a travel can be started — ahead of the other tasks, regardless of their order, but without interrupting the current one: right after it."); }
QString AppLocalizationsEn::travelModeScheduled() const { return QStringLiteral("On schedule"); }
// A time stays valid until the next one takes over. With 08:00 and 14:00 set and the previous
// travel ending at 10:30, the new one leaves at 10:30 on the 08:00 slot; had it ended at 15:00,
// the 14:00 slot would apply instead. The clock is that of the PC, so changing its time zone
// shifts the schedule.
QString AppLocalizationsEn::travelModeScheduledHint() const { return QStringLiteral("PC time. Each time holds until the next one: if the previous travel is still going, the bot sends a new one as soon as it ends, but no later than the next time."); }
// With an empty list the scheduled mode sends nothing at all; it does not fall back to sending as
// soon as possible.
QString AppLocalizationsEn::travelNoTimes() const { return QStringLiteral("Add at least one time: without it no travel will be sent on schedule"); }
// A one-off task makes both travel modes irrelevant: there is one check, and a travel still under
// way means nothing is sent. The schedule described above has its effect when the task loops.
QString AppLocalizationsEn::travelOneOffHint() const { return QStringLiteral("The task is one-off: the bot checks travels once — collects the reward and, if possible, sends a new travel right away, ignoring the mode and the schedule. If a travel is still under way, there is nothing to send. To keep travels going all day, turn on Loop (🔁)."); }
QString AppLocalizationsEn::travelSendTimes() const { return QStringLiteral("Send times"); }
QString AppLocalizationsEn::travelSummaryAsap() const { return QStringLiteral("as soon as available"); }
QString AppLocalizationsEn::travelWatchAdHint() const { return QStringLiteral("In the travel window the bot watches the ad for bigger travel rewards once per visit and closes it itself once the close button appears. Keep an eye on the emulator"); }
QString AppLocalizationsEn::treasureHuntBreakAll() const { return QStringLiteral("Break all figurines"); }
// When off, both finds are needed before the field is refreshed: if the special reward turns up at
// the third figurine and the wand at the ninth, the refresh comes after the ninth. When on, it
// comes after the twentieth, whatever was found before.
QString AppLocalizationsEn::treasureHuntBreakAllHint() const { return QStringLiteral("Off — hit until the special reward and the magic wand are found, then refresh the field. On — break all 20 figurines, then refresh the field."); }
QString AppLocalizationsEn::treasureHuntHint() const { return QStringLiteral("Event with hammers: the bot opens it from the event calendar and spends all hammers on the figurine field. If the event isn't running, the task is skipped."); }
// Explains why one switch affects two windows: they look the same to the bot, so with the switch
// off the idle window is left alone as well. The half hour is a lower bound, as "or later" says.
QString AppLocalizationsEn::sessionReenterHint() const { return QStringLiteral("Turn off if you also play from your phone: the bot will not press \"Try again\" in the \"You logged in from another device\" window and will wait. Press the button in the game window yourself and the bot continues; otherwise it returns by itself in 30 minutes or later. The idle window with the \"Update\" button looks the same, so the bot does not press it either."); }
QString AppLocalizationsEn::tasksCommon() const { return QStringLiteral("For all tasks"); }
// For a news list that is really empty; a failed request has its own text in newsLoadFailed, so
// that a lost connection is not shown as an absence of news.
QString AppLocalizationsEn::newsEmpty() const { return QStringLiteral("No news yet."); }
QString AppLocalizationsEn::newsKindNews() const { return QStringLiteral("News"); }
QString AppLocalizationsEn::newsKindPatch() const { return QStringLiteral("Patch notes"); }
QString AppLocalizationsEn::newsKindUpcoming() const { return QStringLiteral("Coming soon"); }
QString AppLocalizationsEn::newsLoadFailed() const { return QStringLiteral("Couldn't load the news — check the connection"); }
QString AppLocalizationsEn::newsMore() const { return QStringLiteral("More"); }
QString AppLocalizationsEn::newsPinned() const { return QStringLiteral("Pinned"); }
QString AppLocalizationsEn::newsRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsEn::newsTitle() const { return QStringLiteral("Quenvale news"); }
QString AppLocalizationsEn::supBack() const { return QStringLiteral("All requests"); }
QString AppLocalizationsEn::supBody() const { return QStringLiteral("Details"); }
QString AppLocalizationsEn::supBodyEmpty() const { return QStringLiteral("Describe the problem"); }
QString AppLocalizationsEn::supBodyHint() const { return QStringLiteral("What you did, what you expected and what actually happened"); }
QString AppLocalizationsEn::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsEn::supCatLauncher() const { return QStringLiteral("Launcher"); }
QString AppLocalizationsEn::supCatLicense() const { return QStringLiteral("License and payment"); }
QString AppLocalizationsEn::supCatOther() const { return QStringLiteral("Other"); }
QString AppLocalizationsEn::supCategory() const { return QStringLiteral("Topic"); }
QString AppLocalizationsEn::supClose() const { return QStringLiteral("Close request"); }
// The warning is final because a closed request takes no more messages. supClosedNote and
// supErrClosed say the same and point to a new request as the way on.
QString AppLocalizationsEn::supCloseConfirm() const { return QStringLiteral("Close this request? You won't be able to write in it anymore."); }
QString AppLocalizationsEn::supCloseYes() const { return QStringLiteral("Close"); }
QString AppLocalizationsEn::supClosedNote() const { return QStringLiteral("This request is closed. If the problem is back, create a new one."); }
QString AppLocalizationsEn::supEmpty() const { return QStringLiteral("No requests yet."); }
QString AppLocalizationsEn::supErrClosed() const { return QStringLiteral("This request is closed — create a new one"); }
QString AppLocalizationsEn::supErrGeneric() const { return QStringLiteral("Something went wrong — try again"); }
QString AppLocalizationsEn::supErrNetwork() const { return QStringLiteral("No connection to the server — try again later"); }
// The hour is fixed in the wording, unlike authErrorRateLimited, which speaks of a few minutes;
// the two limits are described separately.
QString AppLocalizationsEn::supErrRateLimited() const { return QStringLiteral("Too many requests — try again in an hour"); }
// Asks subAccountTitle for the tab name instead of repeating it, so a new name appears here by
// itself. With the present text the result is "Sign in again on the Account tab". The call is also
// why this line uses catalogueText and not QStringLiteral, which takes nothing but a literal.
QString AppLocalizationsEn::supErrUnauthorized() const { return catalogueText(u"Sign in again on the ", subAccountTitle(), u" tab"); }
QString AppLocalizationsEn::supIntro() const { return QStringLiteral("Describe the problem — the reply will appear here and in your email. The same requests are in your account on the website."); }
QString AppLocalizationsEn::supListTitle() const { return QStringLiteral("My requests"); }
QString AppLocalizationsEn::supMax() const { return QStringLiteral("Message us on MAX"); }
QString AppLocalizationsEn::supMaxHint() const { return QStringLiteral("Prefer MAX? Message us there."); }
QString AppLocalizationsEn::supNew() const { return QStringLiteral("New request"); }
QString AppLocalizationsEn::supNewReply() const { return QStringLiteral("New reply"); }
QString AppLocalizationsEn::supRefresh() const { return QStringLiteral("Refresh"); }
QString AppLocalizationsEn::supReplyHint() const { return QStringLiteral("Write a message…"); }
// Resolved is not closed: a reply reopens this request, while a closed one needs a new request.
// The two notes must not be exchanged.
QString AppLocalizationsEn::supResolvedNote() const { return QStringLiteral("Support marked this request as resolved. If the problem persists, just reply and it will reopen."); }
QString AppLocalizationsEn::supSend() const { return QStringLiteral("Send"); }
// Built like supErrUnauthorized, with the tab name fetched from subAccountTitle, but meant for
// someone who is not signed in at all: it says what signing in makes possible and does not ask to
// do it again.
QString AppLocalizationsEn::supSignInHint() const { return catalogueText(u"Sign in on the ", subAccountTitle(), u" tab to create requests and see replies."); }
QString AppLocalizationsEn::supStatusClosed() const { return QStringLiteral("Closed"); }
QString AppLocalizationsEn::supStatusInProgress() const { return QStringLiteral("In progress"); }
// Support has the next move here, whereas supStatusWaitingUser puts it with the user. Mixing up
// the two would leave both sides waiting.
QString AppLocalizationsEn::supStatusOpen() const { return QStringLiteral("Awaiting support"); }
QString AppLocalizationsEn::supStatusResolved() const { return QStringLiteral("Resolved"); }
QString AppLocalizationsEn::supStatusWaitingUser() const { return QStringLiteral("Awaiting your reply"); }
QString AppLocalizationsEn::supSubject() const { return QStringLiteral("Short summary"); }
QString AppLocalizationsEn::supSubjectHint() const { return QStringLiteral("For example: the bot doesn't press “Battle”"); }
// The minimum is part of the sentence, so it has to be kept equal to the length the form really
// asks for.
QString AppLocalizationsEn::supSubjectTooShort() const { return QStringLiteral("At least 3 characters"); }
// "Support" is also the text of supTitle and tabSupport, each with its own method, so renaming the
// tab alone leaves the other two as they are.
QString AppLocalizationsEn::supTeam() const { return QStringLiteral("Support"); }
QString AppLocalizationsEn::supTelegram() const { return QStringLiteral("Message us on Telegram"); }
QString AppLocalizationsEn::supTelegramHint() const { return QStringLiteral("Quick question? Ask in Telegram."); }
QString AppLocalizationsEn::supTitle() const { return QStringLiteral("Support"); }
QString AppLocalizationsEn::supYou() const { return QStringLiteral("You"); }
QString AppLocalizationsEn::btnClose() const { return QStringLiteral("Close"); }
QString AppLocalizationsEn::newsOpenAll() const { return QStringLiteral("All news"); }
// Says that the failure does not stop the work: the bot already installed runs on. updCheckFailed
// is a different case, where the server could not be asked at all.
QString AppLocalizationsEn::updBotFailed() const { return QStringLiteral("Bot update failed — running current version"); }
QString AppLocalizationsEn::updCheckFailed() const { return QStringLiteral("Couldn't check for updates: no connection to the server"); }
QString AppLocalizationsEn::updDownloadInstaller() const { return QStringLiteral("Download installer"); }
QString AppLocalizationsEn::updDownloading() const { return QStringLiteral("Downloading update…"); }
QString AppLocalizationsEn::updLater() const { return QStringLiteral("Later"); }
// In lower case and without a full stop because it fits after "Reason: " in updLauncherFailedBody,
// giving "Reason: unknown reason" when nothing better is known.
QString AppLocalizationsEn::updLauncherFailedUnknown() const { return QStringLiteral("unknown reason"); }
QString AppLocalizationsEn::updLauncherTitle() const { return QStringLiteral("Launcher update available"); }
QString AppLocalizationsEn::updMandatory() const { return QStringLiteral("This update is mandatory."); }
QString AppLocalizationsEn::updNow() const { return QStringLiteral("Update"); }
QString AppLocalizationsEn::updRetry() const { return QStringLiteral("Retry"); }

} // namespace bf
