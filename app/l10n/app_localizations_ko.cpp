/*
 * Supplies the Korean interface text of a launcher that runs a game bot, one const method per
 * message. Methods that take arguments hand text fragments and values to catalogueText in Korean
 * reading order, which is not always parameter order. Methods without arguments return a fixed
 * QStringLiteral, except two support messages that build the account tab's name into their
 * sentence. Nothing here stores state or depends on call order, so a caller can ask for any text
 * at any time. The real coupling is in the wording: several sentences quote button, tab or block
 * labels defined by other methods, and those must be changed together.
 */
#include "l10n/app_localizations_ko.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here rather than in the class body, so the destructor is not inline and its code is
// emitted in this translation unit alone. The header must keep declaring it without a body.
AppLocalizationsKo::~AppLocalizationsKo() = default;

// The label keeps its colon and trailing space inside the literal, since nothing else separates it
// from the value. Version 1.4 gives "봇: 1.4". The same prefix is repeated by hand in
// aboutBotVersionUnknown, so a change to one label needs the other changed too.
QString AppLocalizationsKo::aboutBotVersion(const QString &version) const { return catalogueText(u"봇: ", version); }
QString AppLocalizationsKo::aboutLauncherVersion(const QString &version) const { return catalogueText(u"런처: ", version); }
QString AppLocalizationsKo::aboutServer(const QString &host) const { return catalogueText(u"서버: ", host); }
QString AppLocalizationsKo::aboutSite(const QString &host) const { return catalogueText(u"웹사이트: ", host); }
// The task name comes first here, so the literal begins with the colon instead of ending with it.
// Passing the text of taskArena gives "투기장: 패배 후".
QString AppLocalizationsKo::adsOnLoss(const QString &task) const { return catalogueText(task, u": 패배 후"); }
QString AppLocalizationsKo::adsSummary(int count) const { return catalogueText(u"장소: ", count); }
// The button label is a parameter, so the sentence shows whatever caption the caller passes
// instead of repeating one by hand. The particle is written "을(를)" because Korean picks 을 after a
// final consonant and 를 after a vowel, and the ending of the label is not known here. A closing
// quote before the particle does not change that.
QString AppLocalizationsKo::botRestartGaveUp(const QString &button) const { return catalogueText(u"자동 재시작이 중지되었습니다: 봇이 계속 오류로 종료됩니다. «", button, u"»을(를) 누르세요. 다시 발생하면 지원팀에 문의하세요"); }
// Same advice as botRestartGaveUp but for a bot that stops responding rather than one that exits
// with errors. Keep the two apart, because the first clause is the user's only hint about which
// failure used up the restarts.
QString AppLocalizationsKo::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"자동 재시작이 중지되었습니다: 봇이 계속 응답하지 않습니다. «", button, u"»을(를) 누르세요. 다시 발생하면 지원팀에 문의하세요"); }
// Here the bot could not be started at all, so the text adds a cause the other two lack: antivirus
// software may have deleted the bot's files. Reinstalling the launcher is therefore offered before
// pressing the button.
QString AppLocalizationsKo::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"자동 재시작이 중지되었습니다: 봇을 시작할 수 없습니다. 백신 프로그램이 봇 파일을 삭제했을 수 있습니다 — 런처를 다시 설치하거나 «", button, u"»을(를) 눌러 원인을 확인하세요"); }
// The parameters arrive as cause, button but are used as button, cause, because the Korean
// sentence gives the instruction first and ends with the reason. Both are QString, so a caller
// that swaps them still compiles and gets a sentence with the cause inside the quotation marks.
QString AppLocalizationsKo::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"봇이 사용자의 조치를 기다리는 중에 종료되었습니다 — 자동으로 다시 시작하지 않습니다. 원인을 해결한 뒤 «", button, u"»을(를) 누르세요. 원인: ", cause); }
// Three plain ints in a row, so only their order tells them apart: delay, current attempt, limit.
// Calling it with 10, 2, 5 yields "10초 후 다시 시작합니다 (시도 2/5)". The result is a snapshot, so a
// visible countdown needs a new call for each new number of seconds.
QString AppLocalizationsKo::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"봇이 예기치 않게 종료되었습니다 — ", seconds, u"초 후 다시 시작합니다 (시도 ", attempt, u"/", maxAttempts, u")"); }
QString AppLocalizationsKo::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"봇이 응답하지 않습니다 — ", seconds, u"초 후 다시 시작합니다 (시도 ", attempt, u"/", maxAttempts, u")"); }
// Reports a restart that has already happened, so it takes no delay. The attempt and limit keep
// the same "2/5" form as the waiting messages, which lets the user follow one count across both.
QString AppLocalizationsKo::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"오류 후 봇을 다시 시작했습니다 (시도 ", attempt, u"/", maxAttempts, u")"); }
// Sends the user to the tasks tab by writing its name, 작업, into the sentence. That word has to
// stay equal to tabTasks. The bot's own message goes last and is shown as received, so it may be
// in another language than the rest.
QString AppLocalizationsKo::configProblem(const QString &message) const { return catalogueText(u"config.json을 불러올 수 없어 봇이 모든 작업을 껐습니다 — 작업 탭에서 필요한 작업을 켜세요. 봇 메시지: ", message); }
QString AppLocalizationsKo::emotionsSummary(int count) const { return catalogueText(u"아이콘: ", count); }
// The number leads and the unit is attached directly, as Korean writes it: 15 gives "15분마다 둘러보기".
// A space added at the start of the literal would separate the number from its unit.
QString AppLocalizationsKo::emotionsSummaryWalk(int minutes) const { return catalogueText(minutes, u"분마다 둘러보기"); }
// The limits come from the caller, so the message follows whatever range was passed: 5 and 60 read
// "5에서 60 사이". The particle 에서 has a single form, so no bracketed alternative is needed after the
// number.
QString AppLocalizationsKo::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(min, u"에서 ", max, u" 사이"); }
QString AppLocalizationsKo::newsKindPatchVersion(const QString &version) const { return catalogueText(u"패치 ", version); }
QString AppLocalizationsKo::procExited(int code) const { return catalogueText(u"봇이 예기치 않게 종료되었습니다 (코드 ", code, u")"); }
// One of three different save outcomes. Here the bot has taken the settings but config.json was
// not written, so they hold until the bot restarts and then the old ones return.
// settingsNotConfirmed means no acknowledgement came, and settingsNotSaved means the bot was not
// running. Merging them would hide whether the change is in effect.
QString AppLocalizationsKo::settingsNotWritten(const QString &error) const { return catalogueText(u"설정이 적용되었지만 config.json에 기록되지 않았습니다(", error, u") — 봇을 다시 시작하면 이전 설정으로 돌아갑니다"); }
// Shows the given reason unchanged after a label, whereas the other stopReason methods take no
// argument and return a complete translated sentence. Text passed in here is not translated.
QString AppLocalizationsKo::stopReasonOther(const QString &reason) const { return catalogueText(u"사유: ", reason); }
QString AppLocalizationsKo::supNumber(int number) const { return catalogueText(u"#", number); }
QString AppLocalizationsKo::taskRoundNo(int round) const { return catalogueText(round, u"라운드"); }
// Both values are ints and the literal between them carries its own spaces, so 2 and 5 read "2 /
// 5". Unlike taskRoundNo, it needs a known total.
QString AppLocalizationsKo::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" / ", rounds); }
QString AppLocalizationsKo::taskWaiting(const QString &task) const { return catalogueText(task, u" · 대기 중"); }
// The time is expected as ready-made text, since no formatting happens here. With the arena task
// and "14:30" the result is "투기장 · 14:30까지 대기". The middle dot matches taskWaiting, so both
// variants line up when shown in the same place.
QString AppLocalizationsKo::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · ", time, u"까지 대기"); }
// Tells the user that what is on screen is not what the bot holds: unreadable fields show defaults
// and their switches appear off. Hence the advice to check before saving again, as saving would
// send those displayed values. The field names are inserted as passed, already joined into one
// string.
QString AppLocalizationsKo::tasksUnreadable(const QString &fields) const { return catalogueText(u"봇이 런처가 읽을 수 없는 값을 보냈습니다: ", fields, u". 대신 기본값이 표시되고 스위치는 꺼져 있습니다 — 이 설정을 확인하고 다시 저장하세요"); }
// Takes the whole list of times as one string, so the separator is the caller's choice. For
// "09:00, 15:00" it reads "09:00, 15:00에 보내기".
QString AppLocalizationsKo::travelSummaryScheduled(const QString &times) const { return catalogueText(times, u"에 보내기"); }
QString AppLocalizationsKo::travelTimesLimit(int max) const { return catalogueText(u"최대 ", max, u"개의 시각을 설정할 수 있습니다"); }
// Written as "이(가)" because the subject particle depends on how the last character of the version
// is read aloud in Korean: 3 (삼) ends in a consonant and takes 이, while 2 (이) ends in a vowel and
// takes 가. The version is unknown here, so both forms are shown.
QString AppLocalizationsKo::updBotStopFirst(const QString &version) const { return catalogueText(u"봇 버전 ", version, u"이(가) 나왔습니다. 봇을 중지한 뒤 다시 확인하세요"); }
// The bracketed "(으)로" covers both readings of the version's last digit, for the same reason as in
// updBotStopFirst. Keep this form in the launcher messages below as well, or some versions will
// read ungrammatically.
QString AppLocalizationsKo::updBotUpdated(const QString &version) const { return catalogueText(u"봇이 버전 ", version, u"(으)로 업데이트되었습니다"); }
QString AppLocalizationsKo::updLauncherBody(const QString &version) const { return catalogueText(u"버전 ", version, u"을(를) 설치할 준비가 되었습니다. 런처가 다시 시작됩니다."); }
QString AppLocalizationsKo::updLauncherDone(const QString &version) const { return catalogueText(u"런처가 버전 ", version, u"(으)로 업데이트되었습니다"); }
// The reason closes the sentence with no full stop after it, so a reason that brings its own
// punctuation does not end up with two marks. updLauncherFailedUnknown is phrased so that it can
// stand in this slot.
QString AppLocalizationsKo::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"런처는 이전 버전으로 계속 실행됩니다. 원인: ", reason); }
QString AppLocalizationsKo::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"런처를 버전 ", version, u"(으)로 업데이트하지 못했습니다"); }
// Two QString versions in a fixed order, launcher first and then bot. Swapped arguments compile
// and would label each version with the wrong program. updUpToDateLauncher covers the case where
// only the launcher's version is to be shown.
QString AppLocalizationsKo::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"최신 버전입니다: 런처 ", launcherVersion, u", 봇 ", botVersion); }
QString AppLocalizationsKo::updUpToDateLauncher(const QString &version) const { return catalogueText(u"런처가 최신 버전입니다: ", version); }
QString AppLocalizationsKo::verifyPromptText(const QString &email) const { return catalogueText(u"이메일 ", email, u"을 인증하세요: 메일의 링크를 여세요."); }
// Meant to be asked for again as the seconds run down, because the returned string does not change
// by itself. 30 gives "30초 후 다시 보내기". Once the wait is over, verifyResend is the matching caption
// without a number.
QString AppLocalizationsKo::verifyResendCooldown(int seconds) const { return catalogueText(seconds, u"초 후 다시 보내기"); }

// From here on the texts are fixed. QStringLiteral builds the UTF-16 data at compile time, so
// returning one does not parse or allocate at run time. It accepts only a literal, which is why
// any text containing a value has to go through catalogueText. The source must be compiled as
// UTF-8 for the Hangul to survive.
QString AppLocalizationsKo::authEmail() const { return QStringLiteral("이메일"); }
QString AppLocalizationsKo::authErrorAccountDisabled() const { return QStringLiteral("계정이 차단되었습니다"); }
QString AppLocalizationsKo::authErrorInsecureUrl() const { return QStringLiteral("서버 주소는 https://로 시작해야 합니다"); }
// Names email and password together on purpose of meaning: the message does not say which of the
// two was wrong, so it does not reveal whether an address has an account. Splitting it into two
// messages would lose that.
QString AppLocalizationsKo::authErrorInvalid() const { return QStringLiteral("이메일 또는 비밀번호가 올바르지 않습니다"); }
QString AppLocalizationsKo::authErrorNetwork() const { return QStringLiteral("백엔드에 연결할 수 없습니다. 주소와 네트워크를 확인하세요"); }
QString AppLocalizationsKo::authErrorRateLimited() const { return QStringLiteral("시도 횟수가 너무 많습니다. 몇 분 후 다시 시도하세요"); }
QString AppLocalizationsKo::authErrorUnknown() const { return QStringLiteral("로그인 실패"); }
QString AppLocalizationsKo::authLoggingIn() const { return QStringLiteral("로그인 중..."); }
// Same word as authTitle, but one is named for the action and the other for the heading. Keeping
// two methods lets either be reworded without changing the other.
QString AppLocalizationsKo::authLogin() const { return QStringLiteral("로그인"); }
QString AppLocalizationsKo::authPassword() const { return QStringLiteral("비밀번호"); }
QString AppLocalizationsKo::authSubtitle() const { return QStringLiteral("웹사이트와 동일한 계정 정보를 사용하세요"); }
QString AppLocalizationsKo::authTitle() const { return QStringLiteral("로그인"); }
QString AppLocalizationsKo::signInCreateAccount() const { return QStringLiteral("계정 만들기"); }
QString AppLocalizationsKo::signInForgotPassword() const { return QStringLiteral("비밀번호를 잊으셨나요?"); }
QString AppLocalizationsKo::signInRegisterHint() const { return QStringLiteral("가입 후 이메일을 인증하고 같은 정보로 여기에서 로그인하세요."); }
QString AppLocalizationsKo::signInReloginAfterVerify() const { return QStringLiteral("이메일이 인증되었습니다 — 다시 로그인하세요"); }
QString AppLocalizationsKo::signInSettings() const { return QStringLiteral("언어 및 설정"); }
QString AppLocalizationsKo::signInSiteFailed() const { return QStringLiteral("웹사이트를 열 수 없습니다"); }
QString AppLocalizationsKo::splashLoading() const { return QStringLiteral("로그인 확인 중…"); }
QString AppLocalizationsKo::authLogout() const { return QStringLiteral("로그아웃"); }
QString AppLocalizationsKo::authRefresh() const { return QStringLiteral("상태 새로고침"); }
QString AppLocalizationsKo::btnCancel() const { return QStringLiteral("취소"); }
// Besides being a title, this word is inserted into supErrUnauthorized and supSignInHint as the
// name of the tab to open. Any new wording therefore has to read well in front of " 탭에서" too.
QString AppLocalizationsKo::subAccountTitle() const { return QStringLiteral("계정"); }
QString AppLocalizationsKo::subLogoutBody() const { return QStringLiteral("봇이 중지됩니다. 다시 실행하려면 다시 로그인하세요."); }
QString AppLocalizationsKo::subLogoutTitle() const { return QStringLiteral("로그아웃할까요?"); }
// verifyStillPending quotes this caption inside 「」 as a literal copy. Change both together, or the
// user is told to press a button that does not exist under that name.
QString AppLocalizationsKo::verifyConfirmed() const { return QStringLiteral("인증했습니다"); }
QString AppLocalizationsKo::verifyResend() const { return QStringLiteral("메일 다시 보내기"); }
// Worded as a condition: mail arrives if the address is not yet verified. An already verified
// address gets the same text, so the message must not promise delivery outright.
QString AppLocalizationsKo::verifyResent() const { return QStringLiteral("주소가 아직 인증되지 않았다면 몇 분 안에 메일이 도착합니다. 스팸함도 확인하세요."); }
QString AppLocalizationsKo::verifyStillPending() const { return QStringLiteral("이메일이 아직 인증되지 않았습니다 — 메일의 링크를 연 다음 「인증했습니다」를 다시 누르세요."); }
// The one-minute interval is part of the text, not a parameter. If the retry period changes, this
// sentence has to be edited by hand.
QString AppLocalizationsKo::offlineBanner() const { return QStringLiteral("서버에 연결할 수 없습니다. 1분마다 다시 시도합니다."); }
// settingsNotConfirmed directs the user to the log on the "봇" tab by this name, so renaming the
// tab means editing that sentence too.
QString AppLocalizationsKo::tabBot() const { return QStringLiteral("봇"); }
QString AppLocalizationsKo::tabNews() const { return QStringLiteral("소식"); }
QString AppLocalizationsKo::tabSettings() const { return QStringLiteral("설정"); }
QString AppLocalizationsKo::tabSupport() const { return QStringLiteral("지원"); }
QString AppLocalizationsKo::tabTasks() const { return QStringLiteral("작업"); }
// Replaces aboutBotVersion when there is no version to show, and says the bot is not installed. It
// repeats the "봇: " label so that the line keeps its shape in both cases.
QString AppLocalizationsKo::aboutBotVersionUnknown() const { return QStringLiteral("봇: 설치되지 않음"); }
QString AppLocalizationsKo::aboutTitle() const { return QStringLiteral("정보"); }
QString AppLocalizationsKo::paletteAmber() const { return QStringLiteral("앰버"); }
QString AppLocalizationsKo::paletteEmerald() const { return QStringLiteral("에메랄드"); }
QString AppLocalizationsKo::paletteGold() const { return QStringLiteral("골드"); }
QString AppLocalizationsKo::paletteIce() const { return QStringLiteral("얼음"); }
QString AppLocalizationsKo::paletteMono() const { return QStringLiteral("모노크롬"); }
QString AppLocalizationsKo::paletteRuby() const { return QStringLiteral("루비"); }
QString AppLocalizationsKo::paletteSakura() const { return QStringLiteral("벚꽃"); }
QString AppLocalizationsKo::paletteSapphire() const { return QStringLiteral("사파이어"); }
QString AppLocalizationsKo::paletteTeal() const { return QStringLiteral("청록"); }
QString AppLocalizationsKo::settingsLanguage() const { return QStringLiteral("언어"); }
QString AppLocalizationsKo::settingsPalette() const { return QStringLiteral("색 구성"); }
QString AppLocalizationsKo::settingsTheme() const { return QStringLiteral("테마"); }
QString AppLocalizationsKo::themeDark() const { return QStringLiteral("다크"); }
QString AppLocalizationsKo::themeLight() const { return QStringLiteral("라이트"); }
QString AppLocalizationsKo::themeSystem() const { return QStringLiteral("시스템"); }
QString AppLocalizationsKo::updCheckButton() const { return QStringLiteral("업데이트 확인"); }
QString AppLocalizationsKo::updChecking() const { return QStringLiteral("확인 중…"); }
// adsOffInBlock quotes this heading in curly quotes as the place where ads are switched off. The
// quoted copy is separate text and has to follow any change here.
QString AppLocalizationsKo::blockAds() const { return QStringLiteral("광고"); }
QString AppLocalizationsKo::blockEmotions() const { return QStringLiteral("감정"); }
QString AppLocalizationsKo::botRestartElsewhere() const { return QStringLiteral("봇이 다른 런처 창에서 시작되었습니다 — 여기서는 다시 시작하지 않습니다. 여분의 창을 닫으세요"); }
// Starts the bot program itself, while btnStart below begins the tasks. btnStopServer and btnStop
// form the same pair. The wording keeps the two levels apart, so a shorter caption should not drop
// the word 봇 here.
QString AppLocalizationsKo::btnLaunchServer() const { return QStringLiteral("봇 실행"); }
QString AppLocalizationsKo::captchaNotice() const { return QStringLiteral("AI Captcha: 봇이 게임 속 캡차를 직접 풉니다. 게임 언어가 러시아어나 영어일 때 가장 잘 작동합니다."); }
QString AppLocalizationsKo::captchaNoticeHide() const { return QStringLiteral("숨기기"); }
// Gives the same amount in two units: 3 GB in the sentence and 3072M in the menu path, because 3 ×
// 1024 = 3072. Change both figures together. The menu words are there for the user to find on
// screen, so they should match what the emulator displays.
QString AppLocalizationsKo::hostMemoryLow() const { return QStringLiteral("컴퓨터 메모리가 부족합니다 — LDPlayer 메모리를 3 GB로 줄이고(설정 → Advanced → RAM 3072M) 다시 시작하세요"); }
QString AppLocalizationsKo::sessionReenter() const { return QStringLiteral("다른 기기에서 게임에 접속하면 게임으로 돌아가기"); }
// The required size is fixed in the text. It has to equal the size the bot checks for, or users
// will set a resolution that is still rejected.
QString AppLocalizationsKo::stopReasonBadResolution() const { return QStringLiteral("에뮬레이터 해상도가 잘못됨 — 796×447이 필요합니다"); }
QString AppLocalizationsKo::stopReasonErrorLimit() const { return QStringLiteral("연속 오류가 너무 많음 — 봇이 중지되었습니다. 자세한 내용은 로그를 확인하세요"); }
QString AppLocalizationsKo::stopReasonGameNotInstalled() const { return QStringLiteral("에뮬레이터에 Bracken Forge이 설치되어 있지 않습니다"); }
// Quotes the file name and the key bot.max_cycles exactly, so the user can search for them.
// Neither should be translated.
QString AppLocalizationsKo::stopReasonMaxCycles() const { return QStringLiteral("config.json의 사이클 제한에 도달했습니다(bot.max_cycles)"); }
QString AppLocalizationsKo::stopReasonMultipleDevices() const { return QStringLiteral("여러 기기가 연결됨 — 에뮬레이터 하나만 남겨 두세요"); }
QString AppLocalizationsKo::stopReasonNoDevice() const { return QStringLiteral("에뮬레이터를 찾을 수 없음 — LDPlayer를 실행하세요"); }
QString AppLocalizationsKo::stopReasonNoTasks() const { return QStringLiteral("활성 작업이 없습니다"); }
QString AppLocalizationsKo::stopReasonNotEmulator() const { return QStringLiteral("휴대폰 또는 태블릿만 연결됨 — 봇은 에뮬레이터에서만 작동합니다"); }
// Applies to one-off tasks and states the limit as three failures in a row. The number is plain
// text, so it must be kept equal to the limit the bot applies.
QString AppLocalizationsKo::stopReasonTaskFailed() const { return QStringLiteral("일부 작업이 완료되지 않음: 일회성 작업이 연속 3회 실패했습니다 — 로그를 확인하세요"); }
QString AppLocalizationsKo::stopReasonTokenRevoked() const { return QStringLiteral("이 PC의 로그인이 취소되었습니다 — 계정에 다시 로그인하고 봇을 실행하세요"); }
QString AppLocalizationsKo::stopReasonUnknownState() const { return QStringLiteral("봇 내부 오류 — 봇을 다시 시작하세요"); }
QString AppLocalizationsKo::stopReasonUpdateRequired() const { return QStringLiteral("이 봇 버전은 오래되었습니다 — 런처를 다시 시작하면 봇이 업데이트됩니다"); }
QString AppLocalizationsKo::taskArena() const { return QStringLiteral("투기장"); }
QString AppLocalizationsKo::taskCathedral() const { return QStringLiteral("어둠의 대성당"); }
QString AppLocalizationsKo::taskColosseum() const { return QStringLiteral("콜로세움"); }
QString AppLocalizationsKo::taskDungeon() const { return QStringLiteral("던전"); }
QString AppLocalizationsKo::taskGemBay() const { return QStringLiteral("보석 만"); }
QString AppLocalizationsKo::taskInvasion() const { return QStringLiteral("침공"); }
QString AppLocalizationsKo::taskLighthouse() const { return QStringLiteral("등대"); }
QString AppLocalizationsKo::taskPortal() const { return QStringLiteral("포털"); }
QString AppLocalizationsKo::taskTitanic() const { return QStringLiteral("타이탄 발굴"); }
QString AppLocalizationsKo::taskTower() const { return QStringLiteral("탑"); }
QString AppLocalizationsKo::taskTravel() const { return QStringLiteral("여행"); }
QString AppLocalizationsKo::taskTreasureHunt() const { return QStringLiteral("보물찾기"); }
// The product name is spelled out here and again inside newsTitle. A rename has to reach both.
QString AppLocalizationsKo::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsKo::autoScroll() const { return QStringLiteral("자동 스크롤"); }
QString AppLocalizationsKo::botActivityCastleOnly() const { return QStringLiteral("성만"); }
QString AppLocalizationsKo::botActivitySessionHold() const { return QStringLiteral("대기 중: 다른 기기 또는 방치"); }
QString AppLocalizationsKo::botActivityWalk() const { return QStringLiteral("성 둘러보기"); }
QString AppLocalizationsKo::btnCancelRestart() const { return QStringLiteral("재시작 취소"); }
QString AppLocalizationsKo::btnStart() const { return QStringLiteral("작업 시작"); }
// emotionsHint and emotionsWalkHint tell the user to press “중지” by this exact caption, so a new
// label has to be copied into both hints.
QString AppLocalizationsKo::btnStop() const { return QStringLiteral("중지"); }
QString AppLocalizationsKo::btnStopServer() const { return QStringLiteral("봇 중지"); }
QString AppLocalizationsKo::clear() const { return QStringLiteral("지우기"); }
QString AppLocalizationsKo::connConnected() const { return QStringLiteral("연결됨"); }
QString AppLocalizationsKo::connConnecting() const { return QStringLiteral("연결 중..."); }
QString AppLocalizationsKo::connDisconnected() const { return QStringLiteral("봇과 연결되지 않음"); }
QString AppLocalizationsKo::fsmCloseAds() const { return QStringLiteral("광고 닫는 중"); }
QString AppLocalizationsKo::fsmDone() const { return QStringLiteral("모든 작업 완료"); }
QString AppLocalizationsKo::fsmIdle() const { return QStringLiteral("대기"); }
QString AppLocalizationsKo::fsmInit() const { return QStringLiteral("초기화 중"); }
QString AppLocalizationsKo::fsmMainMenu() const { return QStringLiteral("메인 메뉴"); }
QString AppLocalizationsKo::fsmRecover() const { return QStringLiteral("복구 중"); }
QString AppLocalizationsKo::fsmRunTask() const { return QStringLiteral("작업 실행 중"); }
QString AppLocalizationsKo::fsmStartGame() const { return QStringLiteral("게임 시작 중"); }
QString AppLocalizationsKo::fsmStop() const { return QStringLiteral("중지됨"); }
QString AppLocalizationsKo::fsmWaitDevice() const { return QStringLiteral("에뮬레이터 대기 중"); }
QString AppLocalizationsKo::logCopyAll() const { return QStringLiteral("전체 로그 복사"); }
QString AppLocalizationsKo::logCopied() const { return QStringLiteral("로그를 클립보드에 복사했습니다"); }
QString AppLocalizationsKo::logEmpty() const { return QStringLiteral("봇이 시작되면 여기에 로그가 표시됩니다"); }
QString AppLocalizationsKo::logTitle() const { return QStringLiteral("로그"); }
QString AppLocalizationsKo::noticeHowToFix() const { return QStringLiteral("해결 방법"); }
QString AppLocalizationsKo::serverLaunchFailed() const { return QStringLiteral("봇을 실행하지 못했습니다"); }
QString AppLocalizationsKo::serverRunning() const { return QStringLiteral("서버 실행 중"); }
QString AppLocalizationsKo::serverStopped() const { return QStringLiteral("서버 중지됨"); }
QString AppLocalizationsKo::statCycles() const { return QStringLiteral("사이클"); }
QString AppLocalizationsKo::statErrors() const { return QStringLiteral("오류"); }
QString AppLocalizationsKo::statStatus() const { return QStringLiteral("상태"); }
QString AppLocalizationsKo::statTask() const { return QStringLiteral("작업"); }
// Ends with a colon because a list of what was refused is to follow. settingsRejectedTaskOrder and
// settingsRejectedTasks are short noun phrases that fit after it.
QString AppLocalizationsKo::settingsRejected() const { return QStringLiteral("봇이 설정을 거부했습니다:"); }
QString AppLocalizationsKo::settingsRejectedTaskOrder() const { return QStringLiteral("작업 순서"); }
QString AppLocalizationsKo::settingsRejectedTasks() const { return QStringLiteral("작업 설정"); }
QString AppLocalizationsKo::adsAllPlaces() const { return QStringLiteral("모든 장소"); }
QString AppLocalizationsKo::adsCastleFood() const { return QStringLiteral("성의 사과"); }
QString AppLocalizationsKo::adsCastleFoodHint() const { return QStringLiteral("성의 “사과가 떨어져 가나요?” 제안: 광고를 보고 식량 받기"); }
QString AppLocalizationsKo::adsOffInBlock() const { return QStringLiteral("“광고” 블록에서 광고가 꺼져 있습니다"); }
QString AppLocalizationsKo::adsPlaces() const { return QStringLiteral("시청 장소"); }
QString AppLocalizationsKo::arenaDisconnected() const { return QStringLiteral("설정을 편집하려면 봇에 연결하세요"); }
QString AppLocalizationsKo::arenaInvalidInt() const { return QStringLiteral("0 이상의 정수를 입력하세요"); }
// States the range 0 to 5 as fixed text, unlike emotionsWalkDelayInvalid, which receives its
// limits. The same range appears in arenaPowerCeilingHint and rivalPowerCeilingHint, so widening
// it means editing three strings.
QString AppLocalizationsKo::arenaInvalidPowerCeiling() const { return QStringLiteral("전투력 상한은 0에서 5 사이여야 합니다"); }
QString AppLocalizationsKo::arenaLoading() const { return QStringLiteral("설정 불러오는 중..."); }
QString AppLocalizationsKo::arenaMinApples() const { return QStringLiteral("식량 참가 최소 사과"); }
QString AppLocalizationsKo::arenaMinTickets() const { return QStringLiteral("최소 티켓"); }
QString AppLocalizationsKo::arenaParticipation() const { return QStringLiteral("참가 방식"); }
QString AppLocalizationsKo::arenaPowerCeiling() const { return QStringLiteral("전투력 상한"); }
// The ceiling is a multiplier of the player's own power. With power 1000 and a ceiling of 0.8,
// opponents up to 800 qualify. If nobody does, the bot still attacks the weakest one, so this
// setting is a preference and not a hard limit. rivalPowerCeilingHint describes the stricter rule.
QString AppLocalizationsKo::arenaPowerCeilingHint() const { return QStringLiteral("전투력이 상한 × 내 전투력 이하(0–5)인 상대를 공격합니다. 그런 상대가 없으면 가장 약한 상대를 공격합니다. 봇은 단계를 건너뛰지 않습니다"); }
QString AppLocalizationsKo::blockAdsHint() const { return QStringLiteral("봇이 대신 보는 보상형 광고입니다. 저절로 뜨는 광고는 항상 닫습니다."); }
QString AppLocalizationsKo::blockOff() const { return QStringLiteral("꺼짐"); }
QString AppLocalizationsKo::blockOldBot() const { return QStringLiteral("여기서 설정하려면 봇을 업데이트하세요"); }
QString AppLocalizationsKo::cathedralDifficulty() const { return QStringLiteral("난이도"); }
QString AppLocalizationsKo::cathedralMode() const { return QStringLiteral("진행 방식"); }
QString AppLocalizationsKo::cathedralModeBossSpeedrun() const { return QStringLiteral("보스 스피드런"); }
QString AppLocalizationsKo::cathedralModeClearAll() const { return QStringLiteral("모두 처치"); }
QString AppLocalizationsKo::cathedralParticipation() const { return QStringLiteral("참가 방식"); }
QString AppLocalizationsKo::cathedralPaymentFallback() const { return QStringLiteral("선택한 자원이 부족하면 다른 자원으로 지불"); }
// Describes the default, where only the chosen resource is spent and a shortage does not touch the
// other one. cathedralPaymentFallbackOldBot describes a bot version that always falls back. Which
// text is correct depends on the bot in use, so showing the wrong one misstates what will be
// spent.
QString AppLocalizationsKo::cathedralPaymentFallbackHint() const { return QStringLiteral("기본적으로 봇은 선택한 자원으로만 지불합니다. 이 옵션을 켜면 선택한 자원이 부족할 때 다른 자원으로 지불합니다: 식량 대신 열쇠, 또는 열쇠 대신 식량"); }
QString AppLocalizationsKo::cathedralPaymentFallbackOldBot() const { return QStringLiteral("이 버전의 봇은 선택한 자원이 부족하면 항상 다른 자원으로 지불합니다: 식량 대신 열쇠, 또는 열쇠 대신 식량. 선택한 자원으로만 지불하려면 봇을 업데이트하세요"); }
QString AppLocalizationsKo::cathedralRepeatUntilResources() const { return QStringLiteral("자원이 있는 동안 진행"); }
// Turning this on overrides the run count: the next run starts at once while the entry cost can be
// paid. The hint says so because the count would otherwise seem to have no effect.
QString AppLocalizationsKo::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("실행 횟수를 무시하고 참가 비용을 낼 수 있는 동안 바로 다음 대성당을 시작합니다"); }
// Nearly the same as lighthouseHint, but the squad differs: here the bot fields the strongest one,
// there it uses the squad already set up. Both promise that a refresh is pressed only when free
// and never for diamonds. Keep that promise in both texts when editing either.
QString AppLocalizationsKo::colosseumHint() const { return QStringLiteral("봇은 에너지가 있는 동안 콜로세움 전투를 합니다: 상대 목록을 위에서 아래로, 최강 부대로, 가능하면 빠른 전투로, 2배속으로 진행합니다. 같은 날 패배한 상대에게는 다시 가지 않습니다. 싸울 상대가 남지 않으면 봇이 새로고침을 누르지만 무료일 때만 누릅니다: 다이아몬드가 필요한 버튼은 절대 누르지 않습니다"); }
QString AppLocalizationsKo::diffHard() const { return QStringLiteral("어려움"); }
QString AppLocalizationsKo::diffNightmare() const { return QStringLiteral("악몽"); }
QString AppLocalizationsKo::diffNormal() const { return QStringLiteral("보통"); }
QString AppLocalizationsKo::dungeonPartnerWait() const { return QStringLiteral("동료가 나가면 대기"); }
// Explains what happens when the chosen wait runs out: the expedition ends. The partnerWait
// captions are the choices, from 30 seconds to 5 minutes, plus partnerWaitNone for not waiting at
// all.
QString AppLocalizationsKo::dungeonPartnerWaitHint() const { return QStringLiteral("시간 안에 돌아오지 않으면 원정을 종료합니다"); }
QString AppLocalizationsKo::dungeonTicket() const { return QStringLiteral("입장권"); }
QString AppLocalizationsKo::emotionsHint() const { return QStringLiteral("성의 방 위에 뜨는 아이콘: 봇이 탭해서 자원을 모으고 문제를 해결합니다. 켜진 작업이 없으면 봇은 “중지”를 누를 때까지 성에 머물며 계속 모읍니다."); }
QString AppLocalizationsKo::emotionsProblems() const { return QStringLiteral("문제"); }
QString AppLocalizationsKo::emotionsResources() const { return QStringLiteral("자원"); }
QString AppLocalizationsKo::emotionsWalk() const { return QStringLiteral("작업 사이에 성 둘러보기"); }
QString AppLocalizationsKo::emotionsWalkDelay() const { return QStringLiteral("둘러보기 간격(분)"); }
QString AppLocalizationsKo::emotionsWalkHint() const { return QStringLiteral("봇이 현재 성 화면을 기준으로 위, 오른쪽, 아래, 왼쪽으로 사각형을 그리며 이동하고 화면마다 자원과 아이콘을 모읍니다. 켜진 작업이 없으면 “중지”를 누를 때까지 성을 계속 둘러봅니다."); }
// A threshold for starting, in contrast to invasionMinApples, which is the amount to be left over.
// Similar method names, but the two captions describe different checks.
QString AppLocalizationsKo::gemBayMinApples() const { return QStringLiteral("시작 최소 사과"); }
QString AppLocalizationsKo::invasionHint() const { return QStringLiteral("봇은 월드 맵에서 모든 침공을 찾아 클리어합니다: 비축분을 건드리지 않고 식량이 충분하면 “전투: N” 연속 전투로, 그렇지 않으면 한 번에 한 전투씩 진행합니다. 전투 속도는 2배속입니다. 봇은 영웅 주문을 사용하지 않습니다."); }
QString AppLocalizationsKo::invasionMinApples() const { return QStringLiteral("성에 남겨 둘 식량"); }
// The reserve is compared with what would remain after the fight. With a reserve of 500 and a
// fight costing 40, 530 apples would leave 490, so the fight is not started. 540 would leave
// exactly 500, which is not less, so it is allowed.
QString AppLocalizationsKo::invasionMinApplesHint() const { return QStringLiteral("봇이 절대 쓰지 않는 사과 비축분: 전투 후 남는 사과가 이보다 적어지면 전투를 시작하지 않습니다."); }
// The refund named here is food, while taskWatchAdOnLossHint speaks of energy. The ad is the same
// offer, but the resource differs by task, so one text cannot serve both.
QString AppLocalizationsKo::invasionWatchAdOnLossHint() const { return QStringLiteral("패배 후 봇이 “즉시 자원 돌려받기” 광고를 봅니다 — 쓴 식량이 돌아옵니다."); }
QString AppLocalizationsKo::lighthouseHint() const { return QStringLiteral("봇은 에너지가 있는 동안 등대 전투를 합니다: 상대 목록을 위에서 아래로, 이미 구성된 부대로, 가능하면 빠른 전투로, 2배속으로 진행합니다. 같은 날 패배한 상대에게는 다시 가지 않습니다. 싸울 상대가 남지 않으면 봇이 새로고침을 누르지만 무료일 때만 누릅니다: 다이아몬드가 필요한 버튼은 절대 누르지 않습니다"); }
QString AppLocalizationsKo::partFood() const { return QStringLiteral("식량으로"); }
QString AppLocalizationsKo::partFoodThenTicket() const { return QStringLiteral("식량, 그다음 티켓"); }
QString AppLocalizationsKo::partKeys() const { return QStringLiteral("열쇠로"); }
QString AppLocalizationsKo::partTicket() const { return QStringLiteral("티켓으로"); }
QString AppLocalizationsKo::partTicketThenFood() const { return QStringLiteral("티켓, 그다음 식량"); }
QString AppLocalizationsKo::partnerWait1m() const { return QStringLiteral("1분"); }
QString AppLocalizationsKo::partnerWait2m() const { return QStringLiteral("2분"); }
QString AppLocalizationsKo::partnerWait30s() const { return QStringLiteral("30초"); }
QString AppLocalizationsKo::partnerWait5m() const { return QStringLiteral("5분"); }
QString AppLocalizationsKo::partnerWaitNone() const { return QStringLiteral("대기 안 함"); }
QString AppLocalizationsKo::portalHint() const { return QStringLiteral("봇은 열려 있는 가장 높은 레벨을 선택하고, 구독에서 허용되면 자동 전투로, 그렇지 않으면 “전투 개시!”로 2배속 전투를 합니다. 승리하면 다음 레벨로 넘어갑니다. 스위치 옆 카운터로 연속 레벨 수를 정합니다. 패배하거나 식량이 부족하면 연속 진행이 더 일찍 끝납니다"); }
QString AppLocalizationsKo::portalWaitHealth() const { return QStringLiteral("병사 회복 대기"); }
// Thirty-second retries for at most 15 minutes come to about 30 checks before the waiting ends.
// With the option off there is no wait and the bot fights with the squad as it stands.
QString AppLocalizationsKo::portalWaitHealthHint() const { return QStringLiteral("이전 전투 후 병사가 회복되지 않았으면 봇은 전투를 시작하지 않고 30초마다 다시 시도합니다 — 최대 15분 동안. 끄면 현재 부대 그대로 전투합니다"); }
// A hard limit, unlike the arena one: opponents above it are skipped without spending energy, with
// no fallback to the weakest. With own power 1000 and 1.05, opponents up to 1050 are fought and
// one at 1051 is passed over.
QString AppLocalizationsKo::rivalPowerCeilingHint() const { return QStringLiteral("내 전투력 × 배수(0–5)보다 강한 상대는 공격하지 않습니다. 1.05는 최대 5% 더 강한 상대까지라는 뜻입니다. 봇은 그런 상대를 에너지를 쓰지 않고 건너뜁니다"); }
QString AppLocalizationsKo::settingsNotConfirmed() const { return QStringLiteral("봇이 저장을 확인하지 않았습니다 — 봇 탭의 로그를 확인하세요"); }
QString AppLocalizationsKo::settingsNotSaved() const { return QStringLiteral("봇이 실행 중이 아닙니다 — 설정이 저장되지 않았습니다"); }
QString AppLocalizationsKo::settingsSavedMark() const { return QStringLiteral("저장됨"); }
QString AppLocalizationsKo::smileBored() const { return QStringLiteral("지루함"); }
QString AppLocalizationsKo::smileDead() const { return QStringLiteral("죽음"); }
QString AppLocalizationsKo::smileFire() const { return QStringLiteral("불"); }
QString AppLocalizationsKo::smileFood() const { return QStringLiteral("식량"); }
QString AppLocalizationsKo::smileGhost() const { return QStringLiteral("유령"); }
QString AppLocalizationsKo::smileRes() const { return QStringLiteral("생산"); }
QString AppLocalizationsKo::smileSleep() const { return QStringLiteral("수면"); }
QString AppLocalizationsKo::smileSteam() const { return QStringLiteral("연기"); }
QString AppLocalizationsKo::smileVomit() const { return QStringLiteral("메스꺼움"); }
QString AppLocalizationsKo::taskComingSoon() const { return QStringLiteral("준비 중 — 아직 구현되지 않음"); }
QString AppLocalizationsKo::taskCyclic() const { return QStringLiteral("반복"); }
// The text describes the current state first and then what a tap does, so the Off variant belongs
// to a one-off task and says that tapping makes it repeat. taskCyclicOn is the mirror image.
// Swapping them would describe the opposite of the switch.
QString AppLocalizationsKo::taskCyclicOff() const { return QStringLiteral("일회성: 실행할 때마다 한 번 수행합니다. 탭하면 반복으로 바뀝니다"); }
QString AppLocalizationsKo::taskCyclicOn() const { return QStringLiteral("반복: 봇이 실행되는 동안 반복합니다. 탭하면 일회성으로 바뀝니다"); }
QString AppLocalizationsKo::taskRepeatsTooltip() const { return QStringLiteral("연속 실행 횟수(자원이 있는 동안)"); }
QString AppLocalizationsKo::taskWatchAd() const { return QStringLiteral("광고 보고 보상 받기"); }
QString AppLocalizationsKo::taskWatchAdHint() const { return QStringLiteral("봇이 작업 화면에서 “보기”를 누르고, 닫기 버튼이 나타나면 광고를 직접 닫습니다. 에뮬레이터를 지켜봐 주세요"); }
QString AppLocalizationsKo::taskWatchAdOnLoss() const { return QStringLiteral("패배 후 광고 보기"); }
QString AppLocalizationsKo::taskWatchAdOnLossHint() const { return QStringLiteral("패배 화면에서 봇이 “즉시 자원 돌려받기” 광고를 봅니다 — 전투에 쓴 에너지가 돌아옵니다"); }
// Explains when the bot stops by itself: every one-off task has finished and no repeating task
// exists. A single repeating task keeps it running. The 🔁 sign is also used in travelOneOffHint,
// so replace the icon in both.
QString AppLocalizationsKo::tasksCyclicHint() const { return QStringLiteral("🔁 아이콘은 반복 작업을 뜻합니다: 봇이 실행되는 동안 계속 반복됩니다. 아이콘이 없으면 일회성 작업으로, 실행할 때마다 한 번만 수행됩니다. 이런 작업이 모두 끝나고 반복 작업이 없으면 봇은 자동으로 중지됩니다."); }
QString AppLocalizationsKo::tasksReorderHint() const { return QStringLiteral("오른쪽 핸들로 행을 끌어 실행 순서를 정하세요. 왼쪽 숫자는 실행 순서입니다."); }
QString AppLocalizationsKo::ticketFood() const { return QStringLiteral("식량으로"); }
QString AppLocalizationsKo::ticketFoodThenTorch() const { return QStringLiteral("식량, 그다음 횃불"); }
QString AppLocalizationsKo::ticketTorch() const { return QStringLiteral("횃불로"); }
QString AppLocalizationsKo::ticketTorchThenFood() const { return QStringLiteral("횃불, 그다음 식량"); }
QString AppLocalizationsKo::titanicAttackBoss() const { return QStringLiteral("보스 공격"); }
QString AppLocalizationsKo::titanicAttackBossHint() const { return QStringLiteral("티켓이 있는 동안 보스를 공격한 다음 발굴하러 갑니다"); }
QString AppLocalizationsKo::titanicBossSpendAll() const { return QStringLiteral("티켓 모두 사용"); }
QString AppLocalizationsKo::titanicBossTickets() const { return QStringLiteral("보스 티켓 제한"); }
// Warns that the ticket limit is approximate, since the bot works it out from fight time. Do not
// reword it as an exact count.
QString AppLocalizationsKo::titanicBossTicketsHint() const { return QStringLiteral("대략적인 값 — 봇이 전투 시간을 기준으로 맞춥니다"); }
// The caption for the limit's value, while titanicPickLimitEnable is the shorter one for switching
// it on. They look alike but are not interchangeable.
QString AppLocalizationsKo::titanicPickLimit() const { return QStringLiteral("발굴 곡괭이 제한"); }
QString AppLocalizationsKo::titanicPickLimitEnable() const { return QStringLiteral("곡괭이 제한"); }
QString AppLocalizationsKo::titanicSquad() const { return QStringLiteral("보스 공격 부대"); }
QString AppLocalizationsKo::titanicSquadBest() const { return QStringLiteral("최강 배치"); }
QString AppLocalizationsKo::titanicSquadPrevious() const { return QStringLiteral("이전 부대"); }
// The daily reset is the point to preserve: a difficulty that ended in defeat is not tried again
// until the tower resets, so a bot that leaves it alone that day is behaving as described.
QString AppLocalizationsKo::towerHint() const { return QStringLiteral("하루에 한 번 봇이 탑의 모든 난이도 — 쉬움, 어려움, 매우 어려움 — 를 자동 전투로 클리어하며, 최강 타이탄을 배치하고 2배속으로 진행합니다. 자동 전투가 패배로 멈추면 탑의 일일 초기화 전까지 해당 난이도를 다시 시도하지 않습니다"); }
QString AppLocalizationsKo::travelAddTime() const { return QStringLiteral("시각 추가"); }
QString AppLocalizationsKo::travelDuration() const { return QStringLiteral("선택할 여행"); }
QString AppLocalizationsKo::travelDurationFast() const { return QStringLiteral("짧은 것 먼저"); }
// Includes the tie rule: among startable trips of equal duration, the one highest in the list
// wins. So with trips of 2, 2 and 4 hours and short first, the upper 2-hour trip is sent.
QString AppLocalizationsKo::travelDurationHint() const { return QStringLiteral("시작할 수 있는 여행 중에서 봇이 여행 시간이 가장 짧거나 가장 긴 것을 선택합니다. 시간이 같으면 목록의 맨 위 여행을 선택합니다"); }
QString AppLocalizationsKo::travelDurationLong() const { return QStringLiteral("긴 것 먼저"); }
QString AppLocalizationsKo::travelHint() const { return QStringLiteral("봇은 돌아온 여행의 보상을 받고, 설정된 경우 광고를 본 뒤 최강 부대를 새 여행에 보냅니다. 타이머로 부대가 돌아올 시간을 확인하고 그동안 다른 작업을 수행합니다."); }
QString AppLocalizationsKo::travelMode() const { return QStringLiteral("보내는 시점"); }
QString AppLocalizationsKo::travelModeAsap() const { return QStringLiteral("가능한 한 빨리"); }
// Being first does not mean interrupting. The trip goes ahead of other tasks whatever their order,
// but only after the task in progress has finished.
QString AppLocalizationsKo::travelModeAsapHint() const { return QStringLiteral("여행을 시작할 수 있게 되는 즉시 — 순서와 관계없이 다른 작업보다 먼저, 다만 현재 작업은 중단하지 않고 그 직후에 보냅니다."); }
QString AppLocalizationsKo::travelModeScheduled() const { return QStringLiteral("일정에 따라"); }
// Each time opens a slot that lasts until the next one, by the PC's clock. With 09:00 and 15:00
// set and a trip returning at 11:00, the new one leaves at 11:00 under the 09:00 slot. After 15:00
// that slot has lapsed and the later one applies.
QString AppLocalizationsKo::travelModeScheduledHint() const { return QStringLiteral("PC 시간 기준입니다. 각 시각은 다음 시각까지 유효합니다: 이전 여행이 아직 진행 중이면 끝나는 즉시 새 여행을 보내되, 다음 시각보다 늦지 않게 보냅니다."); }
// Warns that an empty schedule is a valid but idle state: in scheduled mode with no times, no
// trips are sent.
QString AppLocalizationsKo::travelNoTimes() const { return QStringLiteral("시각을 하나 이상 추가하세요: 없으면 일정에 따라 여행을 보내지 않습니다"); }
// A one-off run ignores both mode and schedule: it checks once, collects, and sends a trip if it
// can. The text says so because otherwise the schedule settings would seem to apply here too.
QString AppLocalizationsKo::travelOneOffHint() const { return QStringLiteral("일회성 작업입니다: 봇이 여행을 한 번 확인하여 보상을 받고, 가능하면 방식과 일정에 관계없이 바로 새 여행을 보냅니다. 여행이 아직 진행 중이면 보낼 것이 없습니다. 하루 종일 여행을 계속하려면 반복(🔁)을 켜세요."); }
QString AppLocalizationsKo::travelSendTimes() const { return QStringLiteral("보내는 시각"); }
QString AppLocalizationsKo::travelSummaryAsap() const { return QStringLiteral("가능해지는 즉시"); }
QString AppLocalizationsKo::travelWatchAdHint() const { return QStringLiteral("여행 창에서 봇은 방문할 때마다 한 번 여행 보상을 늘리는 광고를 보고, 닫기 버튼이 나타나면 직접 닫습니다. 에뮬레이터를 지켜봐 주세요"); }
QString AppLocalizationsKo::treasureHuntBreakAll() const { return QStringLiteral("조각상 모두 부수기"); }
// Explains both switch positions in one text. Off stops as soon as the special reward and the wand
// are found, on breaks all 20 statues first, and either way the field is then refreshed. The 20 is
// written in, not computed.
QString AppLocalizationsKo::treasureHuntBreakAllHint() const { return QStringLiteral("끄기 — 특별 보상과 마법 지팡이를 찾을 때까지 두드린 뒤 필드를 새로 고칩니다. 켜기 — 조각상 20개를 모두 부순 뒤 필드를 새로 고칩니다."); }
QString AppLocalizationsKo::treasureHuntHint() const { return QStringLiteral("망치 이벤트: 봇이 이벤트 달력에서 이벤트에 들어가 조각상 필드에 망치를 모두 사용합니다. 이벤트가 진행 중이 아니면 작업을 건너뜁니다."); }
// Quotes window and button captions with escaped ASCII quotes, which the string literal needs.
// Curly quotes, used in other hints, need no backslash. The text also warns that the idle window
// looks the same, so switching the option off leaves that one unpressed as well, until the user
// acts or over 30 minutes have passed.
QString AppLocalizationsKo::sessionReenterHint() const { return QStringLiteral("휴대폰으로도 플레이한다면 끄세요. 봇은 \"다른 기기에서 로그인했습니다\" 창에서 \"다시 시도\"를 누르지 않고 기다립니다. 게임 창의 버튼을 직접 누르면 봇이 계속하고, 그렇지 않으면 30분 이상 지난 뒤 스스로 돌아옵니다. 방치 시 나오는 \"새로 고침\" 창도 똑같이 생겨서 봇은 그 창도 누르지 않습니다."); }
QString AppLocalizationsKo::tasksCommon() const { return QStringLiteral("모든 작업 공통"); }
QString AppLocalizationsKo::newsEmpty() const { return QStringLiteral("아직 소식이 없습니다."); }
QString AppLocalizationsKo::newsKindNews() const { return QStringLiteral("소식"); }
QString AppLocalizationsKo::newsKindPatch() const { return QStringLiteral("패치 노트"); }
QString AppLocalizationsKo::newsKindUpcoming() const { return QStringLiteral("출시 예정"); }
QString AppLocalizationsKo::newsLoadFailed() const { return QStringLiteral("소식을 불러올 수 없습니다 — 연결을 확인하세요"); }
QString AppLocalizationsKo::newsMore() const { return QStringLiteral("더 보기"); }
QString AppLocalizationsKo::newsPinned() const { return QStringLiteral("고정됨"); }
QString AppLocalizationsKo::newsRefresh() const { return QStringLiteral("새로 고침"); }
QString AppLocalizationsKo::newsTitle() const { return QStringLiteral("Quenvale 소식"); }
QString AppLocalizationsKo::supBack() const { return QStringLiteral("모든 문의"); }
QString AppLocalizationsKo::supBody() const { return QStringLiteral("상세 내용"); }
QString AppLocalizationsKo::supBodyEmpty() const { return QStringLiteral("문제를 설명하세요"); }
QString AppLocalizationsKo::supBodyHint() const { return QStringLiteral("무엇을 했는지, 무엇을 기대했는지, 실제로 어떤 일이 일어났는지"); }
QString AppLocalizationsKo::supCatBot() const { return QStringLiteral("봇"); }
QString AppLocalizationsKo::supCatLauncher() const { return QStringLiteral("런처"); }
QString AppLocalizationsKo::supCatLicense() const { return QStringLiteral("라이선스 및 결제"); }
QString AppLocalizationsKo::supCatOther() const { return QStringLiteral("기타"); }
QString AppLocalizationsKo::supCategory() const { return QStringLiteral("분류"); }
QString AppLocalizationsKo::supClose() const { return QStringLiteral("문의 종료"); }
QString AppLocalizationsKo::supCloseConfirm() const { return QStringLiteral("이 문의를 종료할까요? 종료하면 더 이상 메시지를 작성할 수 없습니다."); }
QString AppLocalizationsKo::supCloseYes() const { return QStringLiteral("종료"); }
QString AppLocalizationsKo::supClosedNote() const { return QStringLiteral("종료된 문의입니다. 문제가 다시 발생하면 새 문의를 작성하세요."); }
QString AppLocalizationsKo::supEmpty() const { return QStringLiteral("아직 문의가 없습니다."); }
QString AppLocalizationsKo::supErrClosed() const { return QStringLiteral("종료된 문의입니다 — 새 문의를 작성하세요"); }
QString AppLocalizationsKo::supErrGeneric() const { return QStringLiteral("문제가 발생했습니다 — 다시 시도하세요"); }
QString AppLocalizationsKo::supErrNetwork() const { return QStringLiteral("서버에 연결할 수 없습니다 — 나중에 다시 시도하세요"); }
QString AppLocalizationsKo::supErrRateLimited() const { return QStringLiteral("문의가 너무 많습니다 — 1시간 후에 다시 시도하세요"); }
// Uses catalogueText although it has no parameters, because the tab name is taken from
// subAccountTitle at the time of the call. This gives "계정 탭에서 다시 로그인하세요", and renaming the title
// updates the sentence by itself.
QString AppLocalizationsKo::supErrUnauthorized() const { return catalogueText(subAccountTitle(), u" 탭에서 다시 로그인하세요"); }
QString AppLocalizationsKo::supIntro() const { return QStringLiteral("문제를 설명하세요 — 답변은 여기에 표시되고 이메일로도 전송됩니다. 같은 문의는 웹사이트의 계정에서도 볼 수 있습니다."); }
QString AppLocalizationsKo::supListTitle() const { return QStringLiteral("내 문의"); }
QString AppLocalizationsKo::supMax() const { return QStringLiteral("MAX로 문의하기"); }
QString AppLocalizationsKo::supMaxHint() const { return QStringLiteral("MAX가 더 편하신가요? MAX로 물어보세요."); }
QString AppLocalizationsKo::supNew() const { return QStringLiteral("새 문의"); }
QString AppLocalizationsKo::supNewReply() const { return QStringLiteral("새 답변"); }
QString AppLocalizationsKo::supRefresh() const { return QStringLiteral("새로 고침"); }
QString AppLocalizationsKo::supReplyHint() const { return QStringLiteral("메시지를 입력하세요…"); }
// A resolved request is still open to the user: a reply reopens it. supClosedNote is for a closed
// one, where a new request is needed. Using the wrong note would invite a reply that cannot be
// sent.
QString AppLocalizationsKo::supResolvedNote() const { return QStringLiteral("지원팀이 이 문의를 해결됨으로 표시했습니다. 문제가 계속되면 답변을 보내세요 — 문의가 다시 열립니다."); }
QString AppLocalizationsKo::supSend() const { return QStringLiteral("보내기"); }
// Same approach as supErrUnauthorized, with the tab name in the middle of the sentence. The spaces
// around it belong to the neighbouring literals, so subAccountTitle must not carry its own.
QString AppLocalizationsKo::supSignInHint() const { return catalogueText(u"문의를 작성하고 답변을 보려면 ", subAccountTitle(), u" 탭에서 로그인하세요."); }
QString AppLocalizationsKo::supStatusClosed() const { return QStringLiteral("종료됨"); }
QString AppLocalizationsKo::supStatusInProgress() const { return QStringLiteral("처리 중"); }
// The open and waiting statuses say whose turn it is: here the support team owes an answer, in
// supStatusWaitingUser the user does. The distinction would be lost if both were shortened to
// "waiting".
QString AppLocalizationsKo::supStatusOpen() const { return QStringLiteral("지원팀 답변 대기"); }
QString AppLocalizationsKo::supStatusResolved() const { return QStringLiteral("해결됨"); }
QString AppLocalizationsKo::supStatusWaitingUser() const { return QStringLiteral("회원님 답변 대기"); }
QString AppLocalizationsKo::supSubject() const { return QStringLiteral("문제 요약"); }
QString AppLocalizationsKo::supSubjectHint() const { return QStringLiteral("예: 봇이 “전투” 버튼을 누르지 않음"); }
// The minimum of three characters is fixed in the wording and has to agree with the length check
// that leads to this message.
QString AppLocalizationsKo::supSubjectTooShort() const { return QStringLiteral("3자 이상 입력하세요"); }
QString AppLocalizationsKo::supTeam() const { return QStringLiteral("지원팀"); }
QString AppLocalizationsKo::supTelegram() const { return QStringLiteral("Telegram으로 문의하기"); }
QString AppLocalizationsKo::supTelegramHint() const { return QStringLiteral("간단한 질문인가요? Telegram으로 물어보세요."); }
QString AppLocalizationsKo::supTitle() const { return QStringLiteral("고객 지원"); }
QString AppLocalizationsKo::supYou() const { return QStringLiteral("나"); }
QString AppLocalizationsKo::btnClose() const { return QStringLiteral("닫기"); }
QString AppLocalizationsKo::newsOpenAll() const { return QStringLiteral("모든 소식"); }
// A failed bot update does not stop the user: the text says the bot runs in its current version.
// Keep that half of the sentence, as it tells the user that nothing needs to be done.
QString AppLocalizationsKo::updBotFailed() const { return QStringLiteral("봇 업데이트 실패 — 현재 버전으로 실행합니다"); }
QString AppLocalizationsKo::updCheckFailed() const { return QStringLiteral("업데이트를 확인하지 못했습니다: 서버에 연결할 수 없습니다"); }
QString AppLocalizationsKo::updDownloadInstaller() const { return QStringLiteral("설치 프로그램 다운로드"); }
QString AppLocalizationsKo::updDownloading() const { return QStringLiteral("업데이트 다운로드 중…"); }
QString AppLocalizationsKo::updLater() const { return QStringLiteral("나중에"); }
QString AppLocalizationsKo::updLauncherFailedUnknown() const { return QStringLiteral("원인을 알 수 없음"); }
QString AppLocalizationsKo::updLauncherTitle() const { return QStringLiteral("런처 업데이트 가능"); }
QString AppLocalizationsKo::updMandatory() const { return QStringLiteral("필수 업데이트입니다."); }
QString AppLocalizationsKo::updNow() const { return QStringLiteral("업데이트"); }
QString AppLocalizationsKo::updRetry() const { return QStringLiteral("다시 시도"); }

} // namespace bf
