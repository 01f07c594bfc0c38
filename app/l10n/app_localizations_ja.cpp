/*
 * Supplies the Japanese wording of the launcher's interface, one string per method, covering
 * sign-in, settings, bot status, task options, news, support and updates. Methods that take
 * arguments pass literal fragments and values to catalogueText in Japanese reading order, which
 * can differ from the order of the parameters. Methods without arguments return a fixed
 * QStringLiteral, except supErrUnauthorized and supSignInHint, which build their sentence around
 * the text of subAccountTitle. No method here reads or changes a data member, so calls can come in
 * any order and repeat freely. Several sentences quote the caption of another method or state a
 * limit as plain text, so a change to one string may call for a matching change elsewhere.
 */
#include "l10n/app_localizations_ja.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here and not inside the class, so the destructor's body is generated in this
// translation unit. The header has to keep declaring it, because a destructor can't be defined out
// of class without that declaration.
AppLocalizationsJa::~AppLocalizationsJa() = default;

// The space after the half-width colon belongs to the literal. With version "1.4.0" the pieces
// read "ボット: 1.4.0". aboutBotVersionUnknown repeats the same "ボット: " prefix by hand, so change
// both together or the two forms of this line will look different.
QString AppLocalizationsJa::aboutBotVersion(const QString &version) const { return catalogueText(u"ボット: ", version); }
QString AppLocalizationsJa::aboutLauncherVersion(const QString &version) const { return catalogueText(u"ランチャー: ", version); }
QString AppLocalizationsJa::aboutServer(const QString &host) const { return catalogueText(u"サーバー: ", host); }
QString AppLocalizationsJa::aboutSite(const QString &host) const { return catalogueText(u"ウェブサイト: ", host); }
// The task name comes first and the literal is a suffix that starts with a full-width colon, which
// needs no space after it. With the text of taskArena as the argument, the pieces read "アリーナ：敗北後".
QString AppLocalizationsJa::adsOnLoss(const QString &task) const { return catalogueText(task, u"：敗北後"); }
// The count follows the label with no counter word, so 3 reads "場所: 3" and 0 reads "場所: 0".
// Japanese nouns don't change with number, so no plural branch is needed here or in
// emotionsSummary.
QString AppLocalizationsJa::adsSummary(int count) const { return catalogueText(u"場所: ", count); }
// The corner brackets around the button caption are part of the literals, so pass the bare
// caption; a caption with its own brackets would show them twice. This text covers repeated exits
// with an error, while the next two cover a bot that keeps hanging and one that couldn't be
// launched. They share the opening clause, which should stay identical across the three.
QString AppLocalizationsJa::botRestartGaveUp(const QString &button) const { return catalogueText(u"自動再起動を停止しました：ボットがエラーで終了を繰り返しています。「", button, u"」を押してください。再発する場合はサポートにご連絡ください"); }
QString AppLocalizationsJa::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"自動再起動を停止しました：ボットが応答しなくなることを繰り返しています。「", button, u"」を押してください。再発する場合はサポートにご連絡ください"); }
// Unlike its two neighbours, this one offers a choice: reinstall the launcher, or press the button
// to find the cause. The caption therefore sits in the second half of the sentence, and there is
// no request to contact support.
QString AppLocalizationsJa::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"自動再起動を停止しました：ボットを起動できませんでした。ウイルス対策ソフトがボットのファイルを削除した可能性があります — ランチャーを再インストールするか、「", button, u"」を押して原因を確認してください"); }
// The parameters arrive as cause, then button, but the sentence uses the button first and ends
// with the cause. Both are QString, so swapping them at a call site still compiles and puts the
// cause inside the button brackets. The cause closes the text with nothing after it, so a longer
// explanation fits there.
QString AppLocalizationsJa::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"ボットはあなたの操作を待っている間に終了しました — 自動では再起動しません。原因を解消してから「", button, u"」を押してください。原因：", cause); }
// Japanese states the total before the ordinal, so maxAttempts is placed ahead of attempt although
// it is the last parameter. For seconds 10, attempt 2 and maxAttempts 5 the pieces read "10
// 秒後に再起動します（5 回中 2 回目）". Attempt is worded as an ordinal, so it should count from 1. Keep the
// order when editing: three ints in the wrong places still compile.
QString AppLocalizationsJa::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"ボットが予期せず終了しました — ", seconds, u" 秒後に再起動します（", maxAttempts, u" 回中 ", attempt, u" 回目）"); }
QString AppLocalizationsJa::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"ボットが応答しません — ", seconds, u" 秒後に再起動します（", maxAttempts, u" 回中 ", attempt, u" 回目）"); }
// Uses the same total-before-ordinal order as the waiting messages: attempt 1 of 3 reads "（3 回中 1
// 回目）". It is phrased in the past tense, so it fits once the restart has happened and not during
// the countdown.
QString AppLocalizationsJa::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"エラーの後、ボットを再起動しました（", maxAttempts, u" 回中 ", attempt, u" 回目）"); }
QString AppLocalizationsJa::configProblem(const QString &message) const { return catalogueText(u"config.json を読み込めなかったため、ボットはすべてのタスクをオフにしました — 「タスク」タブで必要なタスクを有効にしてください。ボットのメッセージ: ", message); }
QString AppLocalizationsJa::emotionsSummary(int count) const { return catalogueText(u"アイコン: ", count); }
// The number opens the string, so no label precedes it: 15 reads "15 分ごとに巡回". The unit is fixed as
// minutes, the same unit that emotionsWalkDelay names in its label, so a value held in seconds has
// to be converted before the call.
QString AppLocalizationsJa::emotionsSummaryWalk(int minutes) const { return catalogueText(minutes, u" 分ごとに巡回"); }
// Puts both bounds into the message, so the allowed range can change without touching the
// translation. With min 5 and max 60 the pieces read "5〜60 の範囲". It is a fragment and not a full
// sentence, short enough to sit beside an input field.
QString AppLocalizationsJa::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(min, u"〜", max, u" の範囲"); }
QString AppLocalizationsJa::newsKindPatchVersion(const QString &version) const { return catalogueText(u"パッチ ", version); }
// The exit code stands inside full-width brackets at the end, so a negative code stays readable:
// -1 gives "（コード -1）".
QString AppLocalizationsJa::procExited(int code) const { return catalogueText(u"ボットが予期せず終了しました（コード ", code, u"）"); }
// Describes a half-finished save: the settings are in effect now, but the file still holds the old
// ones, so a bot restart brings those back. Keep both halves in any rewording, since
// settingsNotSaved already covers the case where nothing was stored.
QString AppLocalizationsJa::settingsNotWritten(const QString &error) const { return catalogueText(u"設定は適用されましたが config.json に書き込まれませんでした（", error, u"）— ボットの再起動後は以前の設定に戻ります"); }
QString AppLocalizationsJa::stopReasonOther(const QString &reason) const { return catalogueText(u"理由: ", reason); }
QString AppLocalizationsJa::supNumber(int number) const { return catalogueText(u"No.", number); }
// Used with a round number alone, while taskRoundOf below also has a total. Round 3 reads "ラウンド 3"
// here and "3 / 10" there, where the word for round is dropped because the slash already shows
// progress.
QString AppLocalizationsJa::taskRoundNo(int round) const { return catalogueText(u"ラウンド ", round); }
QString AppLocalizationsJa::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" / ", rounds); }
// Joins the task name and its state with a middle dot that has a space on each side.
// taskWaitingUntil uses the same separator and puts the time before "まで", so "アリーナ" and "14:30"
// read "アリーナ · 14:30 まで待機中". The time is a ready-made string, so its format is the caller's
// choice.
QString AppLocalizationsJa::taskWaiting(const QString &task) const { return catalogueText(task, u" · 待機中"); }
QString AppLocalizationsJa::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · ", time, u" まで待機中"); }
// The field list sits between the colon and a full stop supplied by the literal, so the list
// shouldn't end with punctuation of its own. The text also explains what the user sees now:
// default values and switches turned off, which must be checked and saved again.
QString AppLocalizationsJa::tasksUnreadable(const QString &fields) const { return catalogueText(u"ランチャーが読み取れない値をボットが送信しました: ", fields, u"。代わりに既定値を表示し、スイッチはオフになっています — これらの設定を確認して保存し直してください"); }
// The times come first, already joined into one string by the caller. For example, "09:00, 15:00"
// reads "09:00, 15:00 に送り出し". An empty string would leave the particle hanging at the start;
// travelNoTimes has the wording for a schedule without times.
QString AppLocalizationsJa::travelSummaryScheduled(const QString &times) const { return catalogueText(times, u" に送り出し"); }
QString AppLocalizationsJa::travelTimesLimit(int max) const { return catalogueText(u"時刻は最大 ", max, u" 件まで設定できます"); }
// Says that a newer bot version exists but that the bot has to be stopped before checking again.
// It announces nothing as installed; updBotUpdated is the text for that.
QString AppLocalizationsJa::updBotStopFirst(const QString &version) const { return catalogueText(u"ボットのバージョン ", version, u" が公開されています。ボットを停止してからもう一度確認してください"); }
QString AppLocalizationsJa::updBotUpdated(const QString &version) const { return catalogueText(u"ボットをバージョン ", version, u" に更新しました"); }
QString AppLocalizationsJa::updLauncherBody(const QString &version) const { return catalogueText(u"バージョン ", version, u" をインストールする準備ができました。ランチャーは再起動します。"); }
QString AppLocalizationsJa::updLauncherDone(const QString &version) const { return catalogueText(u"ランチャーをバージョン ", version, u" に更新しました"); }
QString AppLocalizationsJa::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"ランチャーは以前のバージョンのまま動作しています。理由: ", reason); }
QString AppLocalizationsJa::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"ランチャーをバージョン ", version, u" に更新できませんでした"); }
// Both parameters are QString and the launcher comes first, so a swapped call compiles and shows
// each version under the other's name. updUpToDateLauncher is the shorter form for when there is
// no bot version to report.
QString AppLocalizationsJa::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"最新バージョンです：ランチャー ", launcherVersion, u"、ボット ", botVersion); }
QString AppLocalizationsJa::updUpToDateLauncher(const QString &version) const { return catalogueText(u"ランチャーは最新バージョンです：", version); }
QString AppLocalizationsJa::verifyPromptText(const QString &email) const { return catalogueText(u"メールアドレス ", email, u" を確認してください: メール内のリンクを開きます。"); }
// The seconds lead and touch the unit without a space, so 30 reads "30秒後に再送信". The text changes
// with each value, so a countdown has to ask for it again on each tick.
QString AppLocalizationsJa::verifyResendCooldown(int seconds) const { return catalogueText(seconds, u"秒後に再送信"); }

QString AppLocalizationsJa::authEmail() const { return QStringLiteral("メールアドレス"); }
QString AppLocalizationsJa::authErrorAccountDisabled() const { return QStringLiteral("アカウントがブロックされています"); }
QString AppLocalizationsJa::authErrorInsecureUrl() const { return QStringLiteral("サーバーアドレスは https:// で始まる必要があります"); }
// Names the address and the password together, so one text fits a mistake in either and doesn't
// say which of them was wrong.
QString AppLocalizationsJa::authErrorInvalid() const { return QStringLiteral("メールアドレスまたはパスワードが正しくありません"); }
QString AppLocalizationsJa::authErrorNetwork() const { return QStringLiteral("バックエンドに接続できません。アドレスとネットワークを確認してください"); }
// Asks for a wait of a few minutes without an exact figure, unlike supErrRateLimited, which names
// one hour. The two belong to different limits and shouldn't be merged.
QString AppLocalizationsJa::authErrorRateLimited() const { return QStringLiteral("試行回数が多すぎます。数分待ってから再試行してください"); }
QString AppLocalizationsJa::authErrorUnknown() const { return QStringLiteral("ログインに失敗しました"); }
QString AppLocalizationsJa::authLoggingIn() const { return QStringLiteral("ログイン中..."); }
QString AppLocalizationsJa::authLogin() const { return QStringLiteral("ログイン"); }
QString AppLocalizationsJa::authPassword() const { return QStringLiteral("パスワード"); }
QString AppLocalizationsJa::authSubtitle() const { return QStringLiteral("ウェブサイトと同じ認証情報を使用してください"); }
QString AppLocalizationsJa::authTitle() const { return QStringLiteral("ログイン"); }
QString AppLocalizationsJa::signInCreateAccount() const { return QStringLiteral("アカウントを作成"); }
QString AppLocalizationsJa::signInForgotPassword() const { return QStringLiteral("パスワードをお忘れですか？"); }
QString AppLocalizationsJa::signInRegisterHint() const { return QStringLiteral("登録後、メールアドレスを確認してから、同じ情報でここにサインインしてください。"); }
QString AppLocalizationsJa::signInReloginAfterVerify() const { return QStringLiteral("メールアドレスを確認しました — もう一度ログインしてください"); }
QString AppLocalizationsJa::signInSettings() const { return QStringLiteral("言語と設定"); }
QString AppLocalizationsJa::signInSiteFailed() const { return QStringLiteral("ウェブサイトを開けませんでした"); }
QString AppLocalizationsJa::splashLoading() const { return QStringLiteral("ログイン状態を確認中…"); }
QString AppLocalizationsJa::authLogout() const { return QStringLiteral("ログアウト"); }
QString AppLocalizationsJa::authRefresh() const { return QStringLiteral("ステータスを更新"); }
QString AppLocalizationsJa::btnCancel() const { return QStringLiteral("キャンセル"); }
QString AppLocalizationsJa::subAccountTitle() const { return QStringLiteral("アカウント"); }
// Spells out the side effect of logging out: the bot is stopped and can't be started until the
// user logs in again. It is the body under the question in subLogoutTitle, so it states
// consequences and doesn't repeat the question.
QString AppLocalizationsJa::subLogoutBody() const { return QStringLiteral("ボットは停止されます。再び起動するには、もう一度ログインしてください。"); }
QString AppLocalizationsJa::subLogoutTitle() const { return QStringLiteral("ログアウトしますか？"); }
// This caption is quoted word for word in verifyStillPending. If it changes, change the quotation
// too, or that message will tell the user to press a button they can't find.
QString AppLocalizationsJa::verifyConfirmed() const { return QStringLiteral("確認しました"); }
QString AppLocalizationsJa::verifyResend() const { return QStringLiteral("メールを再送信"); }
// Worded as a condition: mail arrives if the address is still unverified. It therefore stays true
// for an address that has been verified already, where no mail would come, and shouldn't be
// shortened to a plain "mail sent".
QString AppLocalizationsJa::verifyResent() const { return QStringLiteral("アドレスがまだ確認されていない場合、数分以内にメールが届きます。迷惑メールフォルダーも確認してください。"); }
QString AppLocalizationsJa::verifyStillPending() const { return QStringLiteral("メールアドレスはまだ確認されていません — メール内のリンクを開いてから、もう一度「確認しました」を押してください。"); }
// The one-minute interval is part of the text and no argument supplies it. If the retry timing
// changes, this sentence has to be edited by hand.
QString AppLocalizationsJa::offlineBanner() const { return QStringLiteral("サーバーに接続できません。1分ごとに再試行します。"); }
QString AppLocalizationsJa::tabBot() const { return QStringLiteral("ボット"); }
QString AppLocalizationsJa::tabNews() const { return QStringLiteral("ニュース"); }
QString AppLocalizationsJa::tabSettings() const { return QStringLiteral("設定"); }
QString AppLocalizationsJa::tabSupport() const { return QStringLiteral("サポート"); }
QString AppLocalizationsJa::tabTasks() const { return QStringLiteral("タスク"); }
// Takes the place of aboutBotVersion when there is no version to show, and says that the bot isn't
// installed. It is a complete line with its own prefix, so don't pass it to aboutBotVersion or the
// prefix would appear twice.
QString AppLocalizationsJa::aboutBotVersionUnknown() const { return QStringLiteral("ボット: 未インストール"); }
QString AppLocalizationsJa::aboutTitle() const { return QStringLiteral("このアプリについて"); }
QString AppLocalizationsJa::paletteAmber() const { return QStringLiteral("アンバー"); }
QString AppLocalizationsJa::paletteEmerald() const { return QStringLiteral("エメラルド"); }
QString AppLocalizationsJa::paletteGold() const { return QStringLiteral("ゴールド"); }
QString AppLocalizationsJa::paletteIce() const { return QStringLiteral("アイス"); }
QString AppLocalizationsJa::paletteMono() const { return QStringLiteral("モノクロ"); }
QString AppLocalizationsJa::paletteRuby() const { return QStringLiteral("ルビー"); }
QString AppLocalizationsJa::paletteSakura() const { return QStringLiteral("桜"); }
QString AppLocalizationsJa::paletteSapphire() const { return QStringLiteral("サファイア"); }
QString AppLocalizationsJa::paletteTeal() const { return QStringLiteral("ティール"); }
QString AppLocalizationsJa::settingsLanguage() const { return QStringLiteral("言語"); }
QString AppLocalizationsJa::settingsPalette() const { return QStringLiteral("カラースキーム"); }
QString AppLocalizationsJa::settingsTheme() const { return QStringLiteral("テーマ"); }
QString AppLocalizationsJa::themeDark() const { return QStringLiteral("ダーク"); }
QString AppLocalizationsJa::themeLight() const { return QStringLiteral("ライト"); }
QString AppLocalizationsJa::themeSystem() const { return QStringLiteral("システム"); }
QString AppLocalizationsJa::updCheckButton() const { return QStringLiteral("アップデートを確認"); }
QString AppLocalizationsJa::updChecking() const { return QStringLiteral("確認中…"); }
// adsOffInBlock quotes this block title by hand, so the two have to be changed together.
QString AppLocalizationsJa::blockAds() const { return QStringLiteral("広告"); }
QString AppLocalizationsJa::blockEmotions() const { return QStringLiteral("感情"); }
QString AppLocalizationsJa::botRestartElsewhere() const { return QStringLiteral("ボットは別のランチャーウィンドウで起動されました — ここでは再起動しません。余分なウィンドウを閉じてください"); }
// Starts the bot itself, while btnStart starts the tasks; btnStopServer and btnStop are the
// matching pair for stopping. The Japanese keeps them apart by naming the bot or the task, a
// difference that shorter captions would lose.
QString AppLocalizationsJa::btnLaunchServer() const { return QStringLiteral("ボットを起動"); }
QString AppLocalizationsJa::captchaNotice() const { return QStringLiteral("AI Captcha：ゲーム内のキャプチャはボットが自動で解きます。ゲームの言語はロシア語か英語が最適です。"); }
QString AppLocalizationsJa::captchaNoticeHide() const { return QStringLiteral("非表示"); }
// The two figures are one amount in different units: 3 GB is 3 × 1024 = 3072 MB, which the
// settings path shows as "RAM 3072M". Change both or neither. "Advanced" stays in English because
// it stands for a label the user has to find in the emulator's settings.
QString AppLocalizationsJa::hostMemoryLow() const { return QStringLiteral("パソコンのメモリが不足しています — LDPlayer のメモリを 3 GB に下げて（設定 → Advanced → RAM 3072M）、再起動してください"); }
QString AppLocalizationsJa::sessionReenter() const { return QStringLiteral("別の端末でゲームが開かれたときにゲームへ戻る"); }
// The required size is written into the sentence and isn't taken from a setting, so a change to
// the accepted resolution needs an edit here.
QString AppLocalizationsJa::stopReasonBadResolution() const { return QStringLiteral("エミュレーターの解像度が正しくありません — 796×447 が必要です"); }
QString AppLocalizationsJa::stopReasonErrorLimit() const { return QStringLiteral("エラーが連続しすぎたためボットを停止しました — 詳細はログを参照してください"); }
QString AppLocalizationsJa::stopReasonGameNotInstalled() const { return QStringLiteral("エミュレーターに Bracken Forge がインストールされていません"); }
// bot.max_cycles is a key in config.json and has to stay exactly as written, since the user will
// search the file for it.
QString AppLocalizationsJa::stopReasonMaxCycles() const { return QStringLiteral("config.json のサイクル上限（bot.max_cycles）に達しました"); }
QString AppLocalizationsJa::stopReasonMultipleDevices() const { return QStringLiteral("複数のデバイスが接続されています — エミュレーターを1台だけにしてください"); }
QString AppLocalizationsJa::stopReasonNoDevice() const { return QStringLiteral("エミュレーターが見つかりません — LDPlayer を起動してください"); }
QString AppLocalizationsJa::stopReasonNoTasks() const { return QStringLiteral("有効なタスクがありません"); }
QString AppLocalizationsJa::stopReasonNotEmulator() const { return QStringLiteral("スマートフォンまたはタブレットのみが接続されています — ボットはエミュレーターでのみ動作します"); }
// This reason concerns one-off tasks and states three failures in a row as fixed text.
// stopReasonErrorLimit describes a run of errors in general and gives no number.
QString AppLocalizationsJa::stopReasonTaskFailed() const { return QStringLiteral("一部のタスクが完了していません：単発タスクが3回連続で失敗しました — ログを参照してください"); }
QString AppLocalizationsJa::stopReasonTokenRevoked() const { return QStringLiteral("このPCでのサインインは取り消されました — もう一度サインインしてボットを起動してください"); }
QString AppLocalizationsJa::stopReasonUnknownState() const { return QStringLiteral("ボットの内部エラーです — ボットを再起動してください"); }
QString AppLocalizationsJa::stopReasonUpdateRequired() const { return QStringLiteral("このバージョンのボットは古くなっています — ランチャーを再起動すると、ボットが更新されます"); }
QString AppLocalizationsJa::taskArena() const { return QStringLiteral("アリーナ"); }
// Task names double as arguments for messages such as taskWaiting and adsOnLoss, where text is
// added straight after them. Keep them as short nouns without closing punctuation.
QString AppLocalizationsJa::taskCathedral() const { return QStringLiteral("闇の大聖堂"); }
QString AppLocalizationsJa::taskColosseum() const { return QStringLiteral("コロシアム"); }
QString AppLocalizationsJa::taskDungeon() const { return QStringLiteral("ダンジョン"); }
QString AppLocalizationsJa::taskGemBay() const { return QStringLiteral("宝石の入り江"); }
QString AppLocalizationsJa::taskInvasion() const { return QStringLiteral("侵略"); }
QString AppLocalizationsJa::taskLighthouse() const { return QStringLiteral("灯台"); }
QString AppLocalizationsJa::taskPortal() const { return QStringLiteral("ポータル"); }
QString AppLocalizationsJa::taskTitanic() const { return QStringLiteral("タイタン発掘"); }
QString AppLocalizationsJa::taskTower() const { return QStringLiteral("タワー"); }
QString AppLocalizationsJa::taskTravel() const { return QStringLiteral("旅"); }
QString AppLocalizationsJa::taskTreasureHunt() const { return QStringLiteral("宝探し"); }
// The application name stays in Latin script in the Japanese interface. newsTitle repeats it as a
// literal and doesn't call this method, so a rename has to be made in both.
QString AppLocalizationsJa::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsJa::autoScroll() const { return QStringLiteral("自動スクロール"); }
QString AppLocalizationsJa::botActivityCastleOnly() const { return QStringLiteral("城のみ"); }
QString AppLocalizationsJa::botActivitySessionHold() const { return QStringLiteral("待機中：別の端末または放置"); }
QString AppLocalizationsJa::botActivityWalk() const { return QStringLiteral("城の巡回"); }
QString AppLocalizationsJa::btnCancelRestart() const { return QStringLiteral("再起動をキャンセル"); }
QString AppLocalizationsJa::btnStart() const { return QStringLiteral("タスクを開始"); }
// The hints emotionsHint and emotionsWalkHint quote this caption as 「停止」 when they explain how to
// end endless collecting. fsmStop happens to have the same text but names a state and not an
// action, so the two may diverge.
QString AppLocalizationsJa::btnStop() const { return QStringLiteral("停止"); }
QString AppLocalizationsJa::btnStopServer() const { return QStringLiteral("ボットを停止"); }
QString AppLocalizationsJa::clear() const { return QStringLiteral("クリア"); }
QString AppLocalizationsJa::connConnected() const { return QStringLiteral("接続済み"); }
QString AppLocalizationsJa::connConnecting() const { return QStringLiteral("接続中..."); }
// Says that there is no connection to the bot, which is a different matter from the server
// messages: offlineBanner covers the backend being out of reach.
QString AppLocalizationsJa::connDisconnected() const { return QStringLiteral("ボットに接続されていません"); }
QString AppLocalizationsJa::fsmCloseAds() const { return QStringLiteral("広告を閉じています"); }
QString AppLocalizationsJa::fsmDone() const { return QStringLiteral("すべてのタスクが完了しました"); }
QString AppLocalizationsJa::fsmIdle() const { return QStringLiteral("待機中"); }
QString AppLocalizationsJa::fsmInit() const { return QStringLiteral("初期化中"); }
QString AppLocalizationsJa::fsmMainMenu() const { return QStringLiteral("メインメニュー"); }
QString AppLocalizationsJa::fsmRecover() const { return QStringLiteral("復旧中"); }
QString AppLocalizationsJa::fsmRunTask() const { return QStringLiteral("タスク実行中"); }
QString AppLocalizationsJa::fsmStartGame() const { return QStringLiteral("ゲームを起動中"); }
QString AppLocalizationsJa::fsmStop() const { return QStringLiteral("停止"); }
QString AppLocalizationsJa::fsmWaitDevice() const { return QStringLiteral("エミュレーターを待機中"); }
QString AppLocalizationsJa::logCopyAll() const { return QStringLiteral("ログをすべてコピー"); }
QString AppLocalizationsJa::logCopied() const { return QStringLiteral("ログをクリップボードにコピーしました"); }
QString AppLocalizationsJa::logEmpty() const { return QStringLiteral("ボットを起動するとここにログが表示されます"); }
QString AppLocalizationsJa::logTitle() const { return QStringLiteral("ログ"); }
QString AppLocalizationsJa::noticeHowToFix() const { return QStringLiteral("解決方法"); }
QString AppLocalizationsJa::serverLaunchFailed() const { return QStringLiteral("ボットを起動できませんでした"); }
QString AppLocalizationsJa::serverRunning() const { return QStringLiteral("サーバー稼働中"); }
QString AppLocalizationsJa::serverStopped() const { return QStringLiteral("サーバー停止中"); }
QString AppLocalizationsJa::statCycles() const { return QStringLiteral("サイクル"); }
QString AppLocalizationsJa::statErrors() const { return QStringLiteral("エラー"); }
QString AppLocalizationsJa::statStatus() const { return QStringLiteral("ステータス"); }
QString AppLocalizationsJa::statTask() const { return QStringLiteral("タスク"); }
// Ends with a full-width colon, so something has to follow it. The next two strings are noun
// phrases that fit there: with settingsRejectedTaskOrder it reads "ボットが設定を受け付けませんでした：タスクの順序".
QString AppLocalizationsJa::settingsRejected() const { return QStringLiteral("ボットが設定を受け付けませんでした："); }
QString AppLocalizationsJa::settingsRejectedTaskOrder() const { return QStringLiteral("タスクの順序"); }
QString AppLocalizationsJa::settingsRejectedTasks() const { return QStringLiteral("タスク設定"); }
QString AppLocalizationsJa::adsAllPlaces() const { return QStringLiteral("すべての場所"); }
QString AppLocalizationsJa::adsCastleFood() const { return QStringLiteral("城のリンゴ"); }
QString AppLocalizationsJa::adsCastleFoodHint() const { return QStringLiteral("城の「リンゴが足りなくなりそう？」のオファー：広告を見て食料を獲得"); }
QString AppLocalizationsJa::adsOffInBlock() const { return QStringLiteral("「広告」ブロックで広告がオフになっています"); }
QString AppLocalizationsJa::adsPlaces() const { return QStringLiteral("視聴する場所"); }
QString AppLocalizationsJa::arenaDisconnected() const { return QStringLiteral("設定を編集するにはボットに接続してください"); }
// Zero is accepted, as the ≥ sign shows; negative numbers and fractions are not. The message suits
// fields that hold a minimum, where 0 means that nothing has to be kept back.
QString AppLocalizationsJa::arenaInvalidInt() const { return QStringLiteral("≥ 0 の整数を入力してください"); }
// Gives the same 0 to 5 range as arenaPowerCeilingHint and rivalPowerCeilingHint. The bounds are
// plain text in all three, so a new limit means three edits.
QString AppLocalizationsJa::arenaInvalidPowerCeiling() const { return QStringLiteral("戦力上限は 0〜5 の範囲で指定してください"); }
QString AppLocalizationsJa::arenaLoading() const { return QStringLiteral("設定を読み込み中..."); }
QString AppLocalizationsJa::arenaMinApples() const { return QStringLiteral("食料参加の最低リンゴ数"); }
QString AppLocalizationsJa::arenaMinTickets() const { return QStringLiteral("最低チケット数"); }
QString AppLocalizationsJa::arenaParticipation() const { return QStringLiteral("参加方法"); }
QString AppLocalizationsJa::arenaPowerCeiling() const { return QStringLiteral("戦力上限"); }
// The comparison includes equality: with a ceiling of 1.2 and an own power of 1000, opponents up
// to 1200 qualify. If none does, the weakest is attacked anyway, so the ceiling is a preference
// here and not a barrier. rivalPowerCeilingHint describes a stricter rule, so the texts can't be
// exchanged.
QString AppLocalizationsJa::arenaPowerCeilingHint() const { return QStringLiteral("戦力が「上限 × 自分の戦力」以下の相手を攻撃します（0–5）。該当する相手がいなければ最も弱い相手を攻撃します。ボットはフェーズをスキップしません"); }
QString AppLocalizationsJa::blockAdsHint() const { return QStringLiteral("ボットが代わりに見る報酬付き広告です。勝手に表示される広告は常に閉じます。"); }
QString AppLocalizationsJa::blockOff() const { return QStringLiteral("オフ"); }
QString AppLocalizationsJa::blockOldBot() const { return QStringLiteral("ここで設定するにはボットを更新してください"); }
QString AppLocalizationsJa::cathedralDifficulty() const { return QStringLiteral("難易度"); }
QString AppLocalizationsJa::cathedralMode() const { return QStringLiteral("攻略モード"); }
QString AppLocalizationsJa::cathedralModeBossSpeedrun() const { return QStringLiteral("ボス速攻"); }
QString AppLocalizationsJa::cathedralModeClearAll() const { return QStringLiteral("すべて制圧"); }
QString AppLocalizationsJa::cathedralParticipation() const { return QStringLiteral("参加方法"); }
QString AppLocalizationsJa::cathedralPaymentFallback() const { return QStringLiteral("選択したリソースが尽きたら、もう一方で支払う"); }
// Describes a switch that is off by default: the bot pays with the chosen resource and turns to
// the other one once the switch is on. cathedralPaymentFallbackOldBot says the opposite about
// older bots, which always fall back, so showing the wrong text would mislead the user about what
// gets spent.
QString AppLocalizationsJa::cathedralPaymentFallbackHint() const { return QStringLiteral("既定では、ボットは選択したリソースでのみ支払います。オンにすると、選択したリソースが足りないときにもう一方で支払います：食料の代わりに鍵、または鍵の代わりに食料"); }
QString AppLocalizationsJa::cathedralPaymentFallbackOldBot() const { return QStringLiteral("このバージョンのボットは、選択したリソースが尽きると常にもう一方で支払います：食料の代わりに鍵、または鍵の代わりに食料。選択したリソースのみで支払うにはボットを更新してください"); }
QString AppLocalizationsJa::cathedralRepeatUntilResources() const { return QStringLiteral("リソースがある限り周回"); }
// Says that this option overrides the run count, so the number set for the task has no effect
// while it is on. The entry cost becomes the stopping point.
QString AppLocalizationsJa::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("実行回数を無視し、参加費を払える限りすぐに次の大聖堂を開始します"); }
// Nearly the same as lighthouseHint, with one real difference: here the strongest squad is used,
// there the squad that is already set up. Edit the shared sentences in both, but keep that phrase
// apart. The promise about buttons that cost diamonds is a firm rule for the user and shouldn't be
// softened.
QString AppLocalizationsJa::colosseumHint() const { return QStringLiteral("ボットはエネルギーがある限りコロシアムの戦闘を行います：対戦相手リストを上から順に、最強の部隊で、利用可能なら「クイックバトル」を使い、2x 速度で戦います。負けた相手には同じ日に再挑戦しません。戦える相手がいなくなると「更新」を押します — ただし無料の場合のみで、ダイヤモンドが必要なボタンは決して押しません"); }
QString AppLocalizationsJa::diffHard() const { return QStringLiteral("ハード"); }
QString AppLocalizationsJa::diffNightmare() const { return QStringLiteral("ナイトメア"); }
QString AppLocalizationsJa::diffNormal() const { return QStringLiteral("ノーマル"); }
QString AppLocalizationsJa::dungeonPartnerWait() const { return QStringLiteral("パートナーが離脱したら待つ"); }
QString AppLocalizationsJa::dungeonPartnerWaitHint() const { return QStringLiteral("時間内に戻らなければ探索を終了します"); }
QString AppLocalizationsJa::dungeonTicket() const { return QStringLiteral("入場チケット"); }
QString AppLocalizationsJa::emotionsHint() const { return QStringLiteral("城の部屋の上に出るアイコンです：ボットがタップしてリソースを集め、問題を解決します。有効なタスクがない場合、ボットは「停止」を押すまで城に残ってそれらを集め続けます。"); }
QString AppLocalizationsJa::emotionsProblems() const { return QStringLiteral("問題"); }
QString AppLocalizationsJa::emotionsResources() const { return QStringLiteral("リソース"); }
QString AppLocalizationsJa::emotionsWalk() const { return QStringLiteral("タスクの合間に城を巡回"); }
QString AppLocalizationsJa::emotionsWalkDelay() const { return QStringLiteral("巡回の間隔（分）"); }
// Lists the route as up, right, down, left around the current castle screen, so where the castle
// view stands at the start decides what gets covered. As in emotionsHint, the walk goes on until
// the stop button is pressed if no task is enabled.
QString AppLocalizationsJa::emotionsWalkHint() const { return QStringLiteral("ボットは今の城の画面を中心に上・右・下・左と四角く回り、各画面でリソースとアイコンを集めます。有効なタスクがない場合は、「停止」を押すまで城の巡回を続けます。"); }
QString AppLocalizationsJa::gemBayMinApples() const { return QStringLiteral("開始に必要な最低リンゴ数"); }
QString AppLocalizationsJa::invasionHint() const { return QStringLiteral("ボットはワールドマップ上のすべての侵略を見つけて攻略します：備蓄に手をつけずに食料が足りれば「戦闘: N」の連戦で、足りなければ1戦ずつ戦います。戦闘速度は 2x です。ボットはヒーローの呪文を使いません。"); }
QString AppLocalizationsJa::invasionMinApples() const { return QStringLiteral("城に残す食料"); }
// The reserve is checked against what would be left after a battle. With a reserve of 500, 520
// apples in stock and a battle costing 30, 490 would remain, so the battle isn't started.
QString AppLocalizationsJa::invasionMinApplesHint() const { return QStringLiteral("ボットが決して使わないリンゴの備蓄です：戦闘後のリンゴがこれより少なくなる場合、戦闘は開始されません。"); }
// Here the advert returns the food that was spent, while taskWatchAdOnLossHint speaks of energy.
// The quoted offer is the same in both, so choose the text by what the task consumes.
QString AppLocalizationsJa::invasionWatchAdOnLossHint() const { return QStringLiteral("敗北後、ボットが「リソースを即座に取り戻す」広告を見ます — 消費した食料が戻ります。"); }
QString AppLocalizationsJa::lighthouseHint() const { return QStringLiteral("ボットはエネルギーがある限り灯台の戦闘を行います：対戦相手リストを上から順に、編成済みの部隊で、利用可能なら「クイックバトル」を使い、2x 速度で戦います。負けた相手には同じ日に再挑戦しません。戦える相手がいなくなると「更新」を押します — ただし無料の場合のみで、ダイヤモンドが必要なボタンは決して押しません"); }
QString AppLocalizationsJa::partFood() const { return QStringLiteral("食料で"); }
QString AppLocalizationsJa::partFoodThenTicket() const { return QStringLiteral("食料、次にチケット"); }
QString AppLocalizationsJa::partKeys() const { return QStringLiteral("鍵で"); }
QString AppLocalizationsJa::partTicket() const { return QStringLiteral("チケットで"); }
QString AppLocalizationsJa::partTicketThenFood() const { return QStringLiteral("チケット、次に食料"); }
// These waiting times are defined in the order of their names and not of their length: one minute
// comes before thirty seconds. A list shown to the user needs its own order.
QString AppLocalizationsJa::partnerWait1m() const { return QStringLiteral("1分"); }
QString AppLocalizationsJa::partnerWait2m() const { return QStringLiteral("2分"); }
QString AppLocalizationsJa::partnerWait30s() const { return QStringLiteral("30秒"); }
QString AppLocalizationsJa::partnerWait5m() const { return QStringLiteral("5分"); }
QString AppLocalizationsJa::partnerWaitNone() const { return QStringLiteral("待たない"); }
QString AppLocalizationsJa::portalHint() const { return QStringLiteral("ボットは開放済みの最も高いレベルを選び、サブスクリプションで利用可能なら「オートバトル」、そうでなければ「戦闘開始！」を使い 2x 速度で戦います。勝利すると次のレベルに進みます。スイッチ横のカウンターで連続するレベル数を設定します。敗北または食料不足になると、シリーズは早めに終了します"); }
QString AppLocalizationsJa::portalWaitHealth() const { return QStringLiteral("戦士の回復を待つ"); }
// Retrying every 30 seconds for at most 15 minutes comes to about 30 tries, as 15 × 60 / 30 = 30.
// With the switch off, the bot fights with the squad in its current condition.
QString AppLocalizationsJa::portalWaitHealthHint() const { return QStringLiteral("前の戦闘後に戦士が回復していない場合、ボットは戦闘を開始せず、30秒ごとに最大15分間再試行します。オフの場合は現在の部隊のまま戦います"); }
// The multiplier is applied to the user's own power: at 1.05 and a power of 1000, an opponent of
// 1050 is attacked and one of 1051 is skipped. Skipping costs no energy. There is no fallback to
// the weakest opponent, so a low multiplier can leave nobody to fight.
QString AppLocalizationsJa::rivalPowerCeilingHint() const { return QStringLiteral("自分の戦力 × 倍率（0–5）より強い相手は攻撃しません。1.05 なら最大 5% 強い相手までです。そのような相手はエネルギーを使わずにスキップします"); }
// The bot is running but didn't confirm the save, so the outcome is unknown and the user is sent
// to the log. settingsNotSaved below is the definite case: the bot isn't running and nothing was
// stored. The quoted 「ボット」 matches tabBot and has to follow it.
QString AppLocalizationsJa::settingsNotConfirmed() const { return QStringLiteral("ボットが保存を確認しませんでした — 「ボット」タブのログを確認してください"); }
QString AppLocalizationsJa::settingsNotSaved() const { return QStringLiteral("ボットが起動していません — 設定は保存されませんでした"); }
QString AppLocalizationsJa::settingsSavedMark() const { return QStringLiteral("保存しました"); }
QString AppLocalizationsJa::smileBored() const { return QStringLiteral("退屈"); }
QString AppLocalizationsJa::smileDead() const { return QStringLiteral("死亡"); }
QString AppLocalizationsJa::smileFire() const { return QStringLiteral("火"); }
QString AppLocalizationsJa::smileFood() const { return QStringLiteral("食料"); }
QString AppLocalizationsJa::smileGhost() const { return QStringLiteral("幽霊"); }
QString AppLocalizationsJa::smileRes() const { return QStringLiteral("生産"); }
QString AppLocalizationsJa::smileSleep() const { return QStringLiteral("睡眠"); }
QString AppLocalizationsJa::smileSteam() const { return QStringLiteral("煙"); }
QString AppLocalizationsJa::smileVomit() const { return QStringLiteral("吐き気"); }
QString AppLocalizationsJa::taskComingSoon() const { return QStringLiteral("近日公開 — まだ実装されていません"); }
QString AppLocalizationsJa::taskCyclic() const { return QStringLiteral("ループ"); }
// The tooltip describes the present state, then what a tap will do: one-off now, loop after the
// tap. taskCyclicOn is its mirror image. Swapping the two would tell the user the reverse of the
// current setting.
QString AppLocalizationsJa::taskCyclicOff() const { return QStringLiteral("単発：起動ごとに1回実行します。タップでループに切り替え"); }
QString AppLocalizationsJa::taskCyclicOn() const { return QStringLiteral("ループ：ボットの動作中は繰り返します。タップで単発に切り替え"); }
QString AppLocalizationsJa::taskRepeatsTooltip() const { return QStringLiteral("連続実行回数（リソースがある限り）"); }
QString AppLocalizationsJa::taskWatchAd() const { return QStringLiteral("広告を見て報酬を獲得"); }
QString AppLocalizationsJa::taskWatchAdHint() const { return QStringLiteral("ボットはタスク画面で「見る」をタップし、閉じるボタンが表示されたら自動で広告を閉じます。エミュレーターを見守ってください"); }
QString AppLocalizationsJa::taskWatchAdOnLoss() const { return QStringLiteral("敗北後に広告を見る"); }
QString AppLocalizationsJa::taskWatchAdOnLossHint() const { return QStringLiteral("敗北画面でボットが「リソースを即座に取り戻す」広告を見ます — 戦闘で消費したエネルギーが戻ります"); }
// The 🔁 symbol in the text has to match the icon drawn on the task rows; travelOneOffHint shows it
// as well. The last sentence gives the stopping rule: the bot ends by itself once the one-off
// tasks are complete and no loop task exists.
QString AppLocalizationsJa::tasksCyclicHint() const { return QStringLiteral("🔁 アイコンはループタスクを示します：ボットの動作中は繰り返し実行されます。アイコンがないタスクは単発で、起動ごとに1回だけ実行されます。単発タスクがすべて完了し、ループタスクがない場合、ボットは自動的に停止します。"); }
// Depends on the layout of the list, with the handle on the right and the number on the left. If
// the row is rearranged, this text has to change with it.
QString AppLocalizationsJa::tasksReorderHint() const { return QStringLiteral("右側のハンドルで行をドラッグして実行順序を設定します。左の番号は実行順です。"); }
QString AppLocalizationsJa::ticketFood() const { return QStringLiteral("食料で"); }
QString AppLocalizationsJa::ticketFoodThenTorch() const { return QStringLiteral("食料、次に松明"); }
QString AppLocalizationsJa::ticketTorch() const { return QStringLiteral("松明で"); }
QString AppLocalizationsJa::ticketTorchThenFood() const { return QStringLiteral("松明、次に食料"); }
QString AppLocalizationsJa::titanicAttackBoss() const { return QStringLiteral("ボスを攻撃"); }
QString AppLocalizationsJa::titanicAttackBossHint() const { return QStringLiteral("チケットがある限りボスを攻撃し、その後採掘に向かいます"); }
QString AppLocalizationsJa::titanicBossSpendAll() const { return QStringLiteral("チケットをすべて使う"); }
QString AppLocalizationsJa::titanicBossTickets() const { return QStringLiteral("ボス用チケットの上限"); }
// Calls the ticket limit a target that the bot estimates from battle time, so the number used may
// differ from the number set. Wording that promises an exact limit would be wrong.
QString AppLocalizationsJa::titanicBossTicketsHint() const { return QStringLiteral("目安です — ボットは戦闘時間をもとにこの値を目指します"); }
QString AppLocalizationsJa::titanicPickLimit() const { return QStringLiteral("発掘のツルハシ上限"); }
QString AppLocalizationsJa::titanicPickLimitEnable() const { return QStringLiteral("ツルハシを制限"); }
QString AppLocalizationsJa::titanicSquad() const { return QStringLiteral("ボス攻撃用の部隊"); }
QString AppLocalizationsJa::titanicSquadBest() const { return QStringLiteral("最強の部隊を配置"); }
QString AppLocalizationsJa::titanicSquadPrevious() const { return QStringLiteral("前回の部隊"); }
// The quoted difficulty names are typed into this sentence and aren't taken from diffNormal,
// diffHard or diffNightmare. Two of the three differ from those captions, so don't replace them
// with calls. A difficulty that ends in defeat isn't tried again until the daily reset.
QString AppLocalizationsJa::towerHint() const { return QStringLiteral("1日1回、ボットはタワーの全難易度（「イージー」「ハード」「ベリーハード」）をオートバトルで攻略し、最強のタイタンを配置して 2x 速度で戦います。オートバトルが敗北で止まった場合、タワーの日次リセットまでその難易度には再挑戦しません"); }
QString AppLocalizationsJa::travelAddTime() const { return QStringLiteral("時刻を追加"); }
QString AppLocalizationsJa::travelDuration() const { return QStringLiteral("選ぶ旅"); }
QString AppLocalizationsJa::travelDurationFast() const { return QStringLiteral("短い順"); }
// Settles ties by position: of two journeys with the same duration, the one nearer the top of the
// list is chosen, for the shortest and the longest setting alike.
QString AppLocalizationsJa::travelDurationHint() const { return QStringLiteral("開始できる旅の中から、所要時間が最も短いものか最も長いものを選びます。同じ場合はリストの一番上のものを選びます"); }
QString AppLocalizationsJa::travelDurationLong() const { return QStringLiteral("長い順"); }
QString AppLocalizationsJa::travelHint() const { return QStringLiteral("ボットは帰還した旅の報酬を受け取り、有効なら広告を見て、最強の部隊を新しい旅に送り出します。タイマーから部隊の帰還時刻を読み取り、その間はほかのタスクを行います。"); }
QString AppLocalizationsJa::travelMode() const { return QStringLiteral("送り出すタイミング"); }
QString AppLocalizationsJa::travelModeAsap() const { return QStringLiteral("できるだけ早く"); }
// Priority applies between tasks and not in the middle of one: a journey goes ahead of the
// configured task order, but waits for the running task to finish.
QString AppLocalizationsJa::travelModeAsapHint() const { return QStringLiteral("旅を開始できるようになったらすぐに送り出します — タスクの順序に関係なくほかのタスクより優先しますが、実行中のタスクは中断せず、その直後に行います。"); }
QString AppLocalizationsJa::travelModeScheduled() const { return QStringLiteral("スケジュール"); }
// Each time opens a window that lasts until the next time. With 09:00 and 15:00, a squad still
// away at 09:00 that returns at 11:00 leaves again at 11:00, but the 09:00 slot isn't used after
// 15:00. The times follow the clock of the PC and not of the game.
QString AppLocalizationsJa::travelModeScheduledHint() const { return QStringLiteral("PC の時刻です。各時刻は次の時刻まで有効です：前の旅がまだ進行中なら、終わり次第すぐに新しい旅を送り出しますが、次の時刻より遅くはなりません。"); }
QString AppLocalizationsJa::travelNoTimes() const { return QStringLiteral("時刻を1つ以上追加してください：追加しないとスケジュールで旅は送り出されません"); }
// For a one-off task the send-out mode and the schedule are ignored: there is one check, and a
// journey still under way means that nothing is sent. The text points to the loop switch for
// journeys throughout the day.
QString AppLocalizationsJa::travelOneOffHint() const { return QStringLiteral("このタスクは単発です：ボットは旅を1回だけ確認し、報酬を受け取り、可能ならモードやスケジュールに関係なくすぐに新しい旅を送り出します。旅がまだ進行中なら、送り出すものはありません。1日中旅を続けるには、ループ（🔁）をオンにしてください。"); }
QString AppLocalizationsJa::travelSendTimes() const { return QStringLiteral("送り出し時刻"); }
QString AppLocalizationsJa::travelSummaryAsap() const { return QStringLiteral("利用可能になり次第"); }
QString AppLocalizationsJa::travelWatchAdHint() const { return QStringLiteral("旅のウィンドウで、ボットは訪問ごとに1回、旅の報酬を増やす広告を見て、閉じるボタンが表示されたら自動で閉じます。エミュレーターを見守ってください"); }
QString AppLocalizationsJa::treasureHuntBreakAll() const { return QStringLiteral("置物をすべて壊す"); }
// Explains both positions of one switch, so it can be shown whatever the setting. Off ends a field
// early, once the special reward and the wand are found; on breaks the full 20 objects first. The
// 20 is fixed text.
QString AppLocalizationsJa::treasureHuntBreakAllHint() const { return QStringLiteral("オフ：特別報酬と魔法の杖が見つかるまで叩き、その後フィールドを更新します。オン：20個の置物をすべて壊し、その後フィールドを更新します。"); }
QString AppLocalizationsJa::treasureHuntHint() const { return QStringLiteral("ハンマーを使うイベントです。ボットはイベントカレンダーから参加し、置物のフィールドでハンマーをすべて使い切ります。イベントが開催されていない場合、タスクはスキップされます。"); }
// Explains the price of turning re-entry off: the bot waits, resumes if the user presses the
// button in the game, and otherwise returns after at least 30 minutes. It also warns that the idle
// window looks the same and is left alone too, so that this wait isn't taken for a hang.
QString AppLocalizationsJa::sessionReenterHint() const { return QStringLiteral("スマホでも遊ぶ場合はオフにしてください。「別の端末からログインしました」のウィンドウでボットは「再試行」を押さずに待ちます。ゲーム画面のボタンを自分で押すとボットは再開します。押さない場合は30分以上たってから自動で戻ります。放置時の「更新」ウィンドウも見た目が同じため、ボットはこちらも押しません。"); }
QString AppLocalizationsJa::tasksCommon() const { return QStringLiteral("すべてのタスク共通"); }
QString AppLocalizationsJa::newsEmpty() const { return QStringLiteral("ニュースはまだありません。"); }
QString AppLocalizationsJa::newsKindNews() const { return QStringLiteral("ニュース"); }
// The general label for patch notes, while newsKindPatchVersion names a certain version, such as
// "パッチ 1.4". The first is a full noun and not a prefix, so don't add a version to it.
QString AppLocalizationsJa::newsKindPatch() const { return QStringLiteral("パッチノート"); }
QString AppLocalizationsJa::newsKindUpcoming() const { return QStringLiteral("近日公開"); }
QString AppLocalizationsJa::newsLoadFailed() const { return QStringLiteral("ニュースを読み込めませんでした — 接続を確認してください"); }
QString AppLocalizationsJa::newsMore() const { return QStringLiteral("さらに表示"); }
QString AppLocalizationsJa::newsPinned() const { return QStringLiteral("固定"); }
QString AppLocalizationsJa::newsRefresh() const { return QStringLiteral("更新"); }
QString AppLocalizationsJa::newsTitle() const { return QStringLiteral("Quenvale ニュース"); }
QString AppLocalizationsJa::supBack() const { return QStringLiteral("すべてのお問い合わせ"); }
QString AppLocalizationsJa::supBody() const { return QStringLiteral("詳細"); }
QString AppLocalizationsJa::supBodyEmpty() const { return QStringLiteral("問題の内容を入力してください"); }
QString AppLocalizationsJa::supBodyHint() const { return QStringLiteral("行った操作、期待した結果、実際に起きたこと"); }
QString AppLocalizationsJa::supCatBot() const { return QStringLiteral("ボット"); }
QString AppLocalizationsJa::supCatLauncher() const { return QStringLiteral("ランチャー"); }
QString AppLocalizationsJa::supCatLicense() const { return QStringLiteral("ライセンスと支払い"); }
QString AppLocalizationsJa::supCatOther() const { return QStringLiteral("その他"); }
QString AppLocalizationsJa::supCategory() const { return QStringLiteral("カテゴリ"); }
QString AppLocalizationsJa::supClose() const { return QStringLiteral("お問い合わせをクローズ"); }
// Warns that nothing more can be written after closing, so the confirmation has to keep that
// clause. supCloseYes is the matching button and names the action, which makes the choice clear
// without rereading the question.
QString AppLocalizationsJa::supCloseConfirm() const { return QStringLiteral("このお問い合わせをクローズしますか？クローズすると書き込めなくなります。"); }
QString AppLocalizationsJa::supCloseYes() const { return QStringLiteral("クローズ"); }
// Closed is final, and a returning problem needs a new request. supResolvedNote describes a softer
// state, in which a reply reopens the same request. Mixing them up would invite replies that can't
// be sent, or needless duplicates.
QString AppLocalizationsJa::supClosedNote() const { return QStringLiteral("このお問い合わせはクローズされました。問題が再発した場合は、新しいお問い合わせを作成してください。"); }
QString AppLocalizationsJa::supEmpty() const { return QStringLiteral("お問い合わせはまだありません。"); }
QString AppLocalizationsJa::supErrClosed() const { return QStringLiteral("このお問い合わせはクローズされています — 新しいお問い合わせを作成してください"); }
QString AppLocalizationsJa::supErrGeneric() const { return QStringLiteral("問題が発生しました — もう一度お試しください"); }
QString AppLocalizationsJa::supErrNetwork() const { return QStringLiteral("サーバーに接続できません — しばらくしてからもう一度お試しください"); }
// Names a wait of one hour as fixed text, so it has to be edited if the limit on new requests
// changes.
QString AppLocalizationsJa::supErrRateLimited() const { return QStringLiteral("お問い合わせが多すぎます — 1時間後にもう一度お試しください"); }
// Takes the tab name from subAccountTitle and doesn't repeat it as a literal, so a renamed tab is
// picked up here without an edit. With the present caption it reads "「アカウント」タブで再度ログインしてください". The
// brackets come from this method and not from the title.
QString AppLocalizationsJa::supErrUnauthorized() const { return catalogueText(u"「", subAccountTitle(), u"」タブで再度ログインしてください"); }
QString AppLocalizationsJa::supIntro() const { return QStringLiteral("問題の内容をご記入ください — 回答はここに表示され、メールにも届きます。同じお問い合わせはウェブサイトのアカウントページでも確認できます。"); }
QString AppLocalizationsJa::supListTitle() const { return QStringLiteral("お問い合わせ履歴"); }
QString AppLocalizationsJa::supMax() const { return QStringLiteral("MAXで問い合わせる"); }
QString AppLocalizationsJa::supMaxHint() const { return QStringLiteral("MAX のほうが便利なら、そちらでどうぞ。"); }
QString AppLocalizationsJa::supNew() const { return QStringLiteral("新しいお問い合わせ"); }
QString AppLocalizationsJa::supNewReply() const { return QStringLiteral("新しい返信"); }
QString AppLocalizationsJa::supRefresh() const { return QStringLiteral("更新"); }
QString AppLocalizationsJa::supReplyHint() const { return QStringLiteral("メッセージを入力…"); }
QString AppLocalizationsJa::supResolvedNote() const { return QStringLiteral("サポートがこのお問い合わせを解決済みにしました。問題が解決していない場合は、返信するとお問い合わせが再開されます。"); }
QString AppLocalizationsJa::supSend() const { return QStringLiteral("送信"); }
// Built like supErrUnauthorized around the same tab name, but worded for a user who hasn't signed
// in yet: it asks for a login and not for a renewed one.
QString AppLocalizationsJa::supSignInHint() const { return catalogueText(u"お問い合わせの作成や返信の確認には、「", subAccountTitle(), u"」タブでログインしてください。"); }
QString AppLocalizationsJa::supStatusClosed() const { return QStringLiteral("クローズ済み"); }
QString AppLocalizationsJa::supStatusInProgress() const { return QStringLiteral("対応中"); }
// Statuses are phrased by whose turn it is: this one waits for support, and supStatusWaitingUser
// waits for the customer. The Japanese differs in that one noun, so take care not to exchange
// them.
QString AppLocalizationsJa::supStatusOpen() const { return QStringLiteral("サポートの返信待ち"); }
QString AppLocalizationsJa::supStatusResolved() const { return QStringLiteral("解決済み"); }
QString AppLocalizationsJa::supStatusWaitingUser() const { return QStringLiteral("お客様の返信待ち"); }
QString AppLocalizationsJa::supSubject() const { return QStringLiteral("問題の概要"); }
QString AppLocalizationsJa::supSubjectHint() const { return QStringLiteral("例：ボットが「バトル」ボタンを押さない"); }
// States the minimum as three characters in plain text. It has to agree with the length check on
// the subject field, or the user could meet the stated minimum and still be refused.
QString AppLocalizationsJa::supSubjectTooShort() const { return QStringLiteral("3文字以上で入力してください"); }
QString AppLocalizationsJa::supTeam() const { return QStringLiteral("サポート"); }
QString AppLocalizationsJa::supTelegram() const { return QStringLiteral("Telegramで問い合わせる"); }
QString AppLocalizationsJa::supTelegramHint() const { return QStringLiteral("ちょっとした質問は Telegram でどうぞ。"); }
QString AppLocalizationsJa::supTitle() const { return QStringLiteral("サポート"); }
QString AppLocalizationsJa::supYou() const { return QStringLiteral("あなた"); }
QString AppLocalizationsJa::btnClose() const { return QStringLiteral("閉じる"); }
QString AppLocalizationsJa::newsOpenAll() const { return QStringLiteral("すべてのニュース"); }
// Reassures the user that the failed update left a working bot: the present version goes on
// running. updLauncherFailedBody says the same for the launcher but adds a reason, which this text
// has no place for.
QString AppLocalizationsJa::updBotFailed() const { return QStringLiteral("ボットの更新に失敗しました — 現在のバージョンで動作しています"); }
QString AppLocalizationsJa::updCheckFailed() const { return QStringLiteral("アップデートを確認できませんでした：サーバーに接続できません"); }
QString AppLocalizationsJa::updDownloadInstaller() const { return QStringLiteral("インストーラーをダウンロード"); }
QString AppLocalizationsJa::updDownloading() const { return QStringLiteral("アップデートをダウンロード中…"); }
QString AppLocalizationsJa::updLater() const { return QStringLiteral("後で"); }
// A whole sentence that stands for a missing reason, so it can be shown by itself.
QString AppLocalizationsJa::updLauncherFailedUnknown() const { return QStringLiteral("理由は不明です"); }
QString AppLocalizationsJa::updLauncherTitle() const { return QStringLiteral("ランチャーのアップデートがあります"); }
// A separate sentence with its own full stop, so it can stand next to the text of updLauncherBody
// without joining words.
QString AppLocalizationsJa::updMandatory() const { return QStringLiteral("このアップデートは必須です。"); }
QString AppLocalizationsJa::updNow() const { return QStringLiteral("アップデート"); }
QString AppLocalizationsJa::updRetry() const { return QStringLiteral("再試行"); }

} // namespace bf
