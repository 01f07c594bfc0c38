/*
 * Supplies the Russian wording of the launcher's screens, from sign-in and bot status to task
 * settings, support and updates. Texts with parameters come first and are assembled at call time
 * by catalogueText, which receives the fragments and values in reading order. The rest return
 * fixed literals, except two support messages that insert the title from subAccountTitle(). No
 * method here reads or changes a field, so calls can come in any order and a result depends on
 * nothing but the arguments. Conditions are not tested here: the caller decides which message
 * applies and passes values that are ready to show.
 */
#include "l10n/app_localizations_ru.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted outside the class body, which makes the destructor user-provided and puts its code in
// this source file. The header has to go on declaring it; dropping this line alone leaves code
// that destroys an instance with an unresolved symbol at link time.
AppLocalizationsRu::~AppLocalizationsRu() = default;

// The space after the colon is part of the literal, as are the spaces and punctuation in the other
// assembled texts, so arguments should arrive without padding. "1.4.0" gives "Бот: 1.4.0". An
// empty version would leave a bare label; aboutBotVersionUnknown() is the wording for a bot that
// is not installed.
QString AppLocalizationsRu::aboutBotVersion(const QString &version) const { return catalogueText(u"Бот: ", version); }
QString AppLocalizationsRu::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Лаунчер: ", version); }
QString AppLocalizationsRu::aboutServer(const QString &host) const { return catalogueText(u"Сервер: ", host); }
QString AppLocalizationsRu::aboutSite(const QString &host) const { return catalogueText(u"Сайт: ", host); }
// The task name leads and the literal starts with the colon, so the name has to be in its
// dictionary form: the result of taskArena() gives "Арена: после поражения".
QString AppLocalizationsRu::adsOnLoss(const QString &task) const { return catalogueText(task, u": после поражения"); }
// Label first, number last keeps the noun in one form. Russian changes a noun after 1, 2 or 5, but
// "Мест: 1" and "Мест: 5" both read correctly, so no plural selection is needed. emotionsSummary
// relies on the same layout.
QString AppLocalizationsRu::adsSummary(int count) const { return catalogueText(u"Мест: ", count); }
// The button caption is a parameter so that the sentence can quote exactly what the screen shows.
// The quotation marks « and » belong to the literals on either side, so pass the bare caption:
// btnLaunchServer() would give "Нажмите «Запустить бота»".
QString AppLocalizationsRu::botRestartGaveUp(const QString &button) const { return catalogueText(u"Автоперезапуск остановлен: бот снова и снова завершается с ошибкой. Нажмите «", button, u"»; если повторится — напишите в поддержку"); }
QString AppLocalizationsRu::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Автоперезапуск остановлен: бот снова и снова перестаёт отвечать. Нажмите «", button, u"»; если повторится — напишите в поддержку"); }
// The three texts for an abandoned restart open alike and differ in the cause: repeated exits with
// an error, repeated hangs, or, here, a bot that could not be started. This one suggests a
// reinstall, since missing files would not come back by pressing the button again, and offers the
// button as a way to see the reason.
QString AppLocalizationsRu::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Автоперезапуск остановлен: бота не удалось запустить. Возможно, антивирус удалил файлы бота — переустановите лаунчер или нажмите «", button, u"», чтобы увидеть причину"); }
// Parameter order and text order differ: cause is the first argument but ends the sentence, while
// button is the second and appears in the middle. Both are QString, so swapped arguments compile
// without a warning and would put the cause inside the quotation marks.
QString AppLocalizationsRu::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"Бот завершился, когда ждал ваших действий, — автоперезапуска не будет. Устраните причину и нажмите «", button, u"». Причина: ", cause); }
// All three values are int, so the compiler cannot catch a wrong order. With 15, 2 and 5 the text
// ends "перезапуск через 15 с (попытка 2 из 5)". The abbreviation "с" for seconds needs no plural
// form, whatever the number.
QString AppLocalizationsRu::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Бот неожиданно завершился — перезапуск через ", seconds, u" с (попытка ", attempt, u" из ", maxAttempts, u")"); }
// Same parameters and ending as botRestartWaiting, but the opening says that the bot stopped
// responding, not that it exited. A change to the countdown or attempt wording has to be made in
// both to keep them alike.
QString AppLocalizationsRu::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Бот не отвечает — перезапуск через ", seconds, u" с (попытка ", attempt, u" из ", maxAttempts, u")"); }
// Reports a restart that has already happened, so there is no delay to show and attempt is the
// first argument, not the second as in the two waiting texts. 2 and 5 give "(попытка 2 из 5)".
QString AppLocalizationsRu::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"Бот перезапущен после сбоя (попытка ", attempt, u" из ", maxAttempts, u")"); }
// The message is appended without being translated here, so it shows in whatever language its
// producer wrote it.
QString AppLocalizationsRu::configProblem(const QString &message) const { return catalogueText(u"Проблема с config.json: ", message); }
QString AppLocalizationsRu::emotionsSummary(int count) const { return catalogueText(u"Смайлов: ", count); }
// Begins in lower case and has no full stop, so it reads as a fragment of a longer line: 15 gives
// "обход раз в 15 мин". The argument is in minutes, the unit that emotionsWalkDelay() names in its
// label.
QString AppLocalizationsRu::emotionsSummaryWalk(int minutes) const { return catalogueText(u"обход раз в ", minutes, u" мин"); }
// Formats the limits without comparing them to anything. The caller should pass the same bounds
// that its check uses, otherwise the hint names a range that the field does not accept. 1 and 60
// give "От 1 до 60".
QString AppLocalizationsRu::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"От ", min, u" до ", max); }
QString AppLocalizationsRu::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Патч ", version); }
QString AppLocalizationsRu::procExited(int code) const { return catalogueText(u"Бот неожиданно завершился (код ", code, u")"); }
// Covers a half-finished save: the settings are in force now but will revert when the bot
// restarts, because config.json still holds the earlier ones. The error text lands in brackets in
// mid-sentence, so a full stop or line break inside it would break up the message.
QString AppLocalizationsRu::settingsNotWritten(const QString &error) const { return catalogueText(u"Настройки применены, но не записаны в config.json (", error, u") — после перезапуска бота вернутся прежние"); }
// Carries a reason supplied as text, whereas the other stopReason methods each return a complete
// fixed message with its own advice.
QString AppLocalizationsRu::stopReasonOther(const QString &reason) const { return catalogueText(u"Причина: ", reason); }
// No space between the sign and the number: 128 gives "№128".
QString AppLocalizationsRu::supNumber(int number) const { return catalogueText(u"№", number); }
QString AppLocalizationsRu::taskRoundNo(int round) const { return catalogueText(u"раунд ", round); }
// Starts with a number, with no leading word, so 3 and 10 give "3 из 10". taskRoundNo() is the
// form without a total and adds the word itself: "раунд 3".
QString AppLocalizationsRu::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" из ", rounds); }
QString AppLocalizationsRu::taskWaiting(const QString &task) const { return catalogueText(task, u" · ждёт"); }
// The time is text that the caller has already formatted; no clock or time zone is handled here.
// taskTravel() with "14:30" gives "Путешествие · ждёт до 14:30". Both parameters are QString, so a
// swapped pair would compile.
QString AppLocalizationsRu::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · ждёт до ", time); }
// The argument is one string, so several field names must be joined before the call. The next
// literal opens with the full stop, so the list should not end in punctuation of its own. The text
// also tells the user that defaults are shown and the checkboxes are off; the settings screen has
// to behave that way for the message to hold.
QString AppLocalizationsRu::tasksUnreadable(const QString &fields) const { return catalogueText(u"Бот прислал значения, которые лаунчер не может прочитать: ", fields, u". Вместо них показаны значения по умолчанию, галочки выключены — проверьте эти настройки и сохраните их заново"); }
// Expects the times already joined: "09:00, 18:00" gives "в 09:00, 18:00". Like
// travelSummaryAsap(), it starts in lower case, so the two can stand in the same place in a
// summary line.
QString AppLocalizationsRu::travelSummaryScheduled(const QString &times) const { return catalogueText(u"в ", times); }
// The maximum is passed in, so changing the limit needs no edit here, unlike texts that spell
// their limits out, such as arenaInvalidPowerCeiling().
QString AppLocalizationsRu::travelTimesLimit(int max) const { return catalogueText(u"Можно задать не больше ", max, u" времён"); }
// Tells the user both steps in order: stop the bot, then check for updates again. The full stop
// after the version comes from the literal.
QString AppLocalizationsRu::updBotStopFirst(const QString &version) const { return catalogueText(u"Вышла версия бота ", version, u". Остановите бота и проверьте ещё раз"); }
QString AppLocalizationsRu::updBotUpdated(const QString &version) const { return catalogueText(u"Бот обновлён до версии ", version); }
QString AppLocalizationsRu::updLauncherBody(const QString &version) const { return catalogueText(u"Версия ", version, u" готова к установке. Лаунчер перезапустится."); }
QString AppLocalizationsRu::updLauncherDone(const QString &version) const { return catalogueText(u"Лаунчер обновлён до версии ", version); }
QString AppLocalizationsRu::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"Лаунчер работает на прежней версии. Причина: ", reason); }
QString AppLocalizationsRu::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Не удалось обновить лаунчер до версии ", version); }
// The launcher version goes first and the bot version second, and both are QString, so a swap
// would silently show each number under the wrong name. "2.1.0" and "3.4.2" end the text with
// "лаунчер 2.1.0, бот 3.4.2". updUpToDateLauncher() states the launcher's version alone.
QString AppLocalizationsRu::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"Установлены последние версии: лаунчер ", launcherVersion, u", бот ", botVersion); }
QString AppLocalizationsRu::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Установлена последняя версия лаунчера: ", version); }
QString AppLocalizationsRu::verifyPromptText(const QString &email) const { return catalogueText(u"Подтвердите почту ", email, u": откройте ссылку из письма."); }
// The number is fixed when the string is built. A visible countdown therefore needs a fresh call
// for each new value: 30 gives "Ещё раз через 30 с", and the string does not change afterwards.
QString AppLocalizationsRu::verifyResendCooldown(int seconds) const { return catalogueText(u"Ещё раз через ", seconds, u" с"); }

// From here on, texts without parameters use QStringLiteral, which builds the string data at
// compile time, so returning one needs no heap allocation for the characters. It accepts a literal
// and nothing else, so a text that gains a runtime value has to move to catalogueText. The
// Cyrillic literals also require the compiler to read this file as UTF-8.
QString AppLocalizationsRu::authEmail() const { return QStringLiteral("Email"); }
QString AppLocalizationsRu::authErrorAccountDisabled() const { return QStringLiteral("Аккаунт заблокирован"); }
QString AppLocalizationsRu::authErrorInsecureUrl() const { return QStringLiteral("Адрес сервера должен начинаться с https://"); }
// One message for a wrong address and a wrong password alike: it does not tell the user which of
// the two failed. Splitting it would reveal whether an email is registered.
QString AppLocalizationsRu::authErrorInvalid() const { return QStringLiteral("Неверный email или пароль"); }
// Names both things the user can check, the server address and the network, because an unreachable
// server can come from either.
QString AppLocalizationsRu::authErrorNetwork() const { return QStringLiteral("Бэкенд недоступен. Проверьте адрес и сеть"); }
QString AppLocalizationsRu::authErrorRateLimited() const { return QStringLiteral("Слишком много попыток. Подождите несколько минут и попробуйте снова"); }
QString AppLocalizationsRu::authErrorUnknown() const { return QStringLiteral("Не удалось войти"); }
QString AppLocalizationsRu::authLoggingIn() const { return QStringLiteral("Вход..."); }
QString AppLocalizationsRu::authLogin() const { return QStringLiteral("Войти"); }
QString AppLocalizationsRu::authPassword() const { return QStringLiteral("Пароль"); }
QString AppLocalizationsRu::authSubtitle() const { return QStringLiteral("Войдите теми же данными, что и на сайте"); }
QString AppLocalizationsRu::authTitle() const { return QStringLiteral("Вход в аккаунт"); }
QString AppLocalizationsRu::signInCreateAccount() const { return QStringLiteral("Создать аккаунт"); }
QString AppLocalizationsRu::signInForgotPassword() const { return QStringLiteral("Забыли пароль?"); }
QString AppLocalizationsRu::signInRegisterHint() const { return QStringLiteral("После регистрации подтвердите почту и войдите здесь теми же данными."); }
QString AppLocalizationsRu::signInReloginAfterVerify() const { return QStringLiteral("Почта подтверждена — войдите ещё раз"); }
QString AppLocalizationsRu::signInSettings() const { return QStringLiteral("Язык и настройки"); }
QString AppLocalizationsRu::signInSiteFailed() const { return QStringLiteral("Не удалось открыть сайт"); }
QString AppLocalizationsRu::splashLoading() const { return QStringLiteral("Проверяем вход…"); }
QString AppLocalizationsRu::authLogout() const { return QStringLiteral("Выйти"); }
QString AppLocalizationsRu::authRefresh() const { return QStringLiteral("Обновить статус"); }
QString AppLocalizationsRu::btnCancel() const { return QStringLiteral("Отмена"); }
// Doubles as a building block: supErrUnauthorized() and supSignInHint() put it between quotation
// marks as the name of the tab to open. Renaming it here updates both sentences. It needs no case
// ending there, because the quoted title stays in its dictionary form.
QString AppLocalizationsRu::subAccountTitle() const { return QStringLiteral("Аккаунт"); }
// Promises a side effect: confirming has to stop the bot as well as end the session. If sign-out
// stops doing that, this text must change too.
QString AppLocalizationsRu::subLogoutBody() const { return QStringLiteral("Бот будет остановлен. Чтобы снова запустить его, войдите в аккаунт."); }
QString AppLocalizationsRu::subLogoutTitle() const { return QStringLiteral("Выйти из аккаунта?"); }
QString AppLocalizationsRu::verifyConfirmed() const { return QStringLiteral("Я подтвердил"); }
QString AppLocalizationsRu::verifyResend() const { return QStringLiteral("Отправить письмо ещё раз"); }
// Phrased conditionally so that it holds whether or not the address is already confirmed, and it
// does not state that a letter was sent. Keep the condition if the sentence is reworded.
QString AppLocalizationsRu::verifyResent() const { return QStringLiteral("Если адрес ещё не подтверждён, письмо придёт в течение пары минут. Проверьте папку «Спам»."); }
// Quotes the caption of verifyConfirmed() by hand. Changing "Я подтвердил" in one place and not
// the other would send the user to a button that the screen does not have.
QString AppLocalizationsRu::verifyStillPending() const { return QStringLiteral("Почта пока не подтверждена — откройте ссылку из письма и нажмите «Я подтвердил» ещё раз."); }
// The interval is written into the sentence, so it has to be edited together with whatever
// schedules the connection check.
QString AppLocalizationsRu::offlineBanner() const { return QStringLiteral("Нет связи с сервером. Проверяем снова каждую минуту."); }
QString AppLocalizationsRu::tabBot() const { return QStringLiteral("Бот"); }
QString AppLocalizationsRu::tabNews() const { return QStringLiteral("Новости"); }
QString AppLocalizationsRu::tabSettings() const { return QStringLiteral("Настройки"); }
QString AppLocalizationsRu::tabSupport() const { return QStringLiteral("Поддержка"); }
QString AppLocalizationsRu::tabTasks() const { return QStringLiteral("Задания"); }
QString AppLocalizationsRu::aboutBotVersionUnknown() const { return QStringLiteral("Бот: не установлен"); }
QString AppLocalizationsRu::aboutTitle() const { return QStringLiteral("О программе"); }
// Palette names are for display and belong to this language. A saved choice should be keyed on
// something other than the text, since the same palette may read differently once the interface
// language changes.
QString AppLocalizationsRu::paletteAmber() const { return QStringLiteral("Янтарь"); }
QString AppLocalizationsRu::paletteEmerald() const { return QStringLiteral("Изумруд"); }
QString AppLocalizationsRu::paletteGold() const { return QStringLiteral("Золото"); }
QString AppLocalizationsRu::paletteIce() const { return QStringLiteral("Лёд"); }
QString AppLocalizationsRu::paletteMono() const { return QStringLiteral("Монохром"); }
QString AppLocalizationsRu::paletteRuby() const { return QStringLiteral("Рубин"); }
QString AppLocalizationsRu::paletteSakura() const { return QStringLiteral("Сакура"); }
QString AppLocalizationsRu::paletteSapphire() const { return QStringLiteral("Сапфир"); }
QString AppLocalizationsRu::paletteTeal() const { return QStringLiteral("Бирюза"); }
QString AppLocalizationsRu::settingsLanguage() const { return QStringLiteral("Язык"); }
QString AppLocalizationsRu::settingsPalette() const { return QStringLiteral("Цветовая схема"); }
QString AppLocalizationsRu::settingsTheme() const { return QStringLiteral("Тема"); }
// The three theme names are feminine adjectives because they agree with "Тема" from
// settingsTheme(). If that label becomes a noun of another gender, they have to change with it.
QString AppLocalizationsRu::themeDark() const { return QStringLiteral("Тёмная"); }
QString AppLocalizationsRu::themeLight() const { return QStringLiteral("Светлая"); }
QString AppLocalizationsRu::themeSystem() const { return QStringLiteral("Системная"); }
QString AppLocalizationsRu::updCheckButton() const { return QStringLiteral("Проверить обновления"); }
QString AppLocalizationsRu::updChecking() const { return QStringLiteral("Проверяем…"); }
QString AppLocalizationsRu::blockAds() const { return QStringLiteral("Реклама"); }
QString AppLocalizationsRu::blockEmotions() const { return QStringLiteral("Эмоции"); }
// Explains why this window does not restart the bot: it was started from another launcher window,
// so the remedy is to close the extra window and not to press start here.
QString AppLocalizationsRu::botRestartElsewhere() const { return QStringLiteral("Бота запустили в другом окне лаунчера — здесь он не перезапускается. Закройте лишнее окно"); }
QString AppLocalizationsRu::btnLaunchServer() const { return QStringLiteral("Запустить бота"); }
QString AppLocalizationsRu::captchaNotice() const { return QStringLiteral("AI Captcha: бот сам проходит капчу в игре. Лучше всего — когда игра на русском или английском."); }
QString AppLocalizationsRu::captchaNoticeHide() const { return QStringLiteral("Скрыть"); }
// States the same amount twice, in the unit people use and in the form to pick in the emulator's
// settings: 3 ГБ is 3 × 1024 = 3072 MB. Change both figures together. The path is quoted as menu
// names, so "Advanced" and "RAM" stay in English.
QString AppLocalizationsRu::hostMemoryLow() const { return QStringLiteral("Компьютеру не хватает памяти — уменьшите память LDPlayer до 3 ГБ (настройки → Advanced → RAM 3072M) и перезапустите его"); }
QString AppLocalizationsRu::sessionReenter() const { return QStringLiteral("Возвращаться в игру, если в неё зашли с другого устройства"); }
// The required size is part of the text and not a parameter, so a change in the resolution the bot
// accepts has to be repeated here.
QString AppLocalizationsRu::stopReasonBadResolution() const { return QStringLiteral("Неверное разрешение эмулятора — нужно 796×447"); }
QString AppLocalizationsRu::stopReasonErrorLimit() const { return QStringLiteral("Слишком много ошибок подряд — бот остановлен, подробности в логе"); }
QString AppLocalizationsRu::stopReasonGameNotInstalled() const { return QStringLiteral("На эмуляторе не установлена игра Bracken Forge"); }
// Gives the file and key exactly as they are spelled in the configuration, so that the user can
// search for them. Do not translate or reword "bot.max_cycles".
QString AppLocalizationsRu::stopReasonMaxCycles() const { return QStringLiteral("Достигнут лимит циклов из config.json (bot.max_cycles)"); }
QString AppLocalizationsRu::stopReasonMultipleDevices() const { return QStringLiteral("Подключено несколько устройств — оставьте один эмулятор"); }
QString AppLocalizationsRu::stopReasonNoDevice() const { return QStringLiteral("Эмулятор не найден — запустите LDPlayer"); }
QString AppLocalizationsRu::stopReasonNoTasks() const { return QStringLiteral("Нет включённых заданий"); }
// One of three device problems with different remedies: none found means start the emulator,
// several connected means leave one, and here the connected device is a phone or tablet, which the
// bot does not work with.
QString AppLocalizationsRu::stopReasonNotEmulator() const { return QStringLiteral("Подключён телефон или планшет — бот работает только с эмулятором"); }
// The count of 3 failures in a row is fixed in the sentence and concerns one-off tasks. It has to
// follow the bot's retry limit if that changes.
QString AppLocalizationsRu::stopReasonTaskFailed() const { return QStringLiteral("Не все задания выполнены: разовое задание сорвалось 3 раза подряд — подробности в логе"); }
QString AppLocalizationsRu::stopReasonTokenRevoked() const { return QStringLiteral("Вход на этом ПК отозван — войдите в аккаунт заново и запустите бота"); }
QString AppLocalizationsRu::stopReasonUnknownState() const { return QStringLiteral("Внутренняя ошибка бота — перезапустите его"); }
QString AppLocalizationsRu::stopReasonUpdateRequired() const { return QStringLiteral("Версия бота устарела — перезапустите лаунчер, он обновит бота"); }
// Task names are in their dictionary form, without quotation marks or punctuation, so they work
// alone as a title and also as the task argument of adsOnLoss, taskWaiting and taskWaitingUntil:
// taskTower() gives "Башня · ждёт".
QString AppLocalizationsRu::taskArena() const { return QStringLiteral("Арена"); }
QString AppLocalizationsRu::taskCathedral() const { return QStringLiteral("Тёмный Собор"); }
QString AppLocalizationsRu::taskColosseum() const { return QStringLiteral("Колизей"); }
QString AppLocalizationsRu::taskDungeon() const { return QStringLiteral("Подземелье"); }
QString AppLocalizationsRu::taskGemBay() const { return QStringLiteral("Бухта Самоцветов"); }
QString AppLocalizationsRu::taskInvasion() const { return QStringLiteral("Вторжение"); }
QString AppLocalizationsRu::taskLighthouse() const { return QStringLiteral("Маяк"); }
QString AppLocalizationsRu::taskPortal() const { return QStringLiteral("Портал"); }
QString AppLocalizationsRu::taskTitanic() const { return QStringLiteral("Раскопки Титана"); }
QString AppLocalizationsRu::taskTower() const { return QStringLiteral("Башня"); }
QString AppLocalizationsRu::taskTravel() const { return QStringLiteral("Путешествие"); }
QString AppLocalizationsRu::taskTreasureHunt() const { return QStringLiteral("Поиск сокровищ"); }
// The product name is not translated. newsTitle() spells it out again in its own literal, so a
// rename has to touch both.
QString AppLocalizationsRu::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsRu::autoScroll() const { return QStringLiteral("Авто-скролл"); }
QString AppLocalizationsRu::botActivityCastleOnly() const { return QStringLiteral("Только замок"); }
QString AppLocalizationsRu::botActivitySessionHold() const { return QStringLiteral("Ждёт: другое устройство или простой"); }
QString AppLocalizationsRu::botActivityWalk() const { return QStringLiteral("Обход замка"); }
QString AppLocalizationsRu::btnCancelRestart() const { return QStringLiteral("Отменить перезапуск"); }
QString AppLocalizationsRu::btnStart() const { return QStringLiteral("Запустить задание"); }
QString AppLocalizationsRu::btnStop() const { return QStringLiteral("Остановить"); }
QString AppLocalizationsRu::btnStopServer() const { return QStringLiteral("Остановить бота"); }
QString AppLocalizationsRu::clear() const { return QStringLiteral("Очистить"); }
QString AppLocalizationsRu::connConnected() const { return QStringLiteral("Подключено"); }
QString AppLocalizationsRu::connConnecting() const { return QStringLiteral("Подключение..."); }
QString AppLocalizationsRu::connDisconnected() const { return QStringLiteral("Нет связи с ботом"); }
QString AppLocalizationsRu::fsmCloseAds() const { return QStringLiteral("Закрываю окна"); }
// Means that the work ran out, while fsmStop() says just that the bot is stopped. Showing one in
// place of the other would misreport why nothing is running.
QString AppLocalizationsRu::fsmDone() const { return QStringLiteral("Все задания выполнены"); }
QString AppLocalizationsRu::fsmIdle() const { return QStringLiteral("Ожидание"); }
QString AppLocalizationsRu::fsmInit() const { return QStringLiteral("Инициализация"); }
QString AppLocalizationsRu::fsmMainMenu() const { return QStringLiteral("Главное меню"); }
QString AppLocalizationsRu::fsmRecover() const { return QStringLiteral("Восстановление"); }
QString AppLocalizationsRu::fsmRunTask() const { return QStringLiteral("Выполняю задание"); }
QString AppLocalizationsRu::fsmStartGame() const { return QStringLiteral("Запуск игры"); }
QString AppLocalizationsRu::fsmStop() const { return QStringLiteral("Остановлен"); }
QString AppLocalizationsRu::fsmWaitDevice() const { return QStringLiteral("Жду эмулятор"); }
QString AppLocalizationsRu::logCopyAll() const { return QStringLiteral("Копировать весь лог"); }
QString AppLocalizationsRu::logCopied() const { return QStringLiteral("Лог скопирован в буфер обмена"); }
QString AppLocalizationsRu::logEmpty() const { return QStringLiteral("Логи появятся здесь после запуска бота"); }
QString AppLocalizationsRu::logTitle() const { return QStringLiteral("Лог"); }
QString AppLocalizationsRu::noticeHowToFix() const { return QStringLiteral("Как исправить"); }
QString AppLocalizationsRu::serverLaunchFailed() const { return QStringLiteral("Не удалось запустить бота"); }
QString AppLocalizationsRu::serverRunning() const { return QStringLiteral("Сервер запущен"); }
QString AppLocalizationsRu::serverStopped() const { return QStringLiteral("Сервер не запущен"); }
// Genitive plural, the form that suits a counter with its number beside it. statErrors() does the
// same, while statStatus() and statTask() are nominative because their values are not counts.
QString AppLocalizationsRu::statCycles() const { return QStringLiteral("Циклов"); }
QString AppLocalizationsRu::statErrors() const { return QStringLiteral("Ошибок"); }
QString AppLocalizationsRu::statStatus() const { return QStringLiteral("Статус"); }
QString AppLocalizationsRu::statTask() const { return QStringLiteral("Задание"); }
// Ends in a colon because details are expected after it. settingsRejectedTaskOrder() and
// settingsRejectedTasks() are written as bare names of a rejected part and fit there.
QString AppLocalizationsRu::settingsRejected() const { return QStringLiteral("Бот не принял настройки:"); }
QString AppLocalizationsRu::settingsRejectedTaskOrder() const { return QStringLiteral("Порядок заданий"); }
QString AppLocalizationsRu::settingsRejectedTasks() const { return QStringLiteral("Настройки заданий"); }
QString AppLocalizationsRu::adsAllPlaces() const { return QStringLiteral("Все места"); }
QString AppLocalizationsRu::adsCastleFood() const { return QStringLiteral("Яблоки в замке"); }
// The words in quotation marks are the title of a window in the game, not a text of this
// catalogue. They should follow the game's Russian wording, so that the user recognises the
// window.
QString AppLocalizationsRu::adsCastleFoodHint() const { return QStringLiteral("Окно «Заканчиваются яблоки?» в замке: посмотреть ролик за еду"); }
// Names the settings block by repeating the text of blockAds() inside the literal. Renaming the
// block needs the same edit here.
QString AppLocalizationsRu::adsOffInBlock() const { return QStringLiteral("Реклама выключена в блоке «Реклама»"); }
QString AppLocalizationsRu::adsPlaces() const { return QStringLiteral("Где смотреть"); }
QString AppLocalizationsRu::arenaDisconnected() const { return QStringLiteral("Подключитесь к боту, чтобы изменить настройки"); }
// Zero is accepted; negative numbers and fractions are not. Whole-number fields such as the
// minimum of tickets can therefore be set to 0 to ask for no minimum.
QString AppLocalizationsRu::arenaInvalidInt() const { return QStringLiteral("Введите целое число ≥ 0"); }
// Both ends belong to the range. The same 0 to 5 is written out in arenaPowerCeilingHint() and
// rivalPowerCeilingHint(), so a new limit means editing three texts.
QString AppLocalizationsRu::arenaInvalidPowerCeiling() const { return QStringLiteral("Потолок мощи должен быть от 0 до 5"); }
QString AppLocalizationsRu::arenaLoading() const { return QStringLiteral("Загрузка настроек..."); }
QString AppLocalizationsRu::arenaMinApples() const { return QStringLiteral("Мин. яблок для еды"); }
QString AppLocalizationsRu::arenaMinTickets() const { return QStringLiteral("Мин. билетов"); }
QString AppLocalizationsRu::arenaParticipation() const { return QStringLiteral("Тип участия"); }
QString AppLocalizationsRu::arenaPowerCeiling() const { return QStringLiteral("Потолок мощи"); }
// The ceiling multiplies the player's own power: with 100 000 and a ceiling of 1.2, opponents up
// to 120 000 qualify. When none does, the bot still fights and takes the weakest, because an arena
// phase is not skipped. That fallback is what separates this hint from rivalPowerCeilingHint().
QString AppLocalizationsRu::arenaPowerCeilingHint() const { return QStringLiteral("Нападать на соперников с мощью ≤ потолок × моя (0–5). Если таких нет — на слабейшего: фазу бот не пропускает"); }
// Separates two kinds of advertising: rewarded clips, which the settings in this block control,
// and pop-ups, which the bot closes whatever is chosen here.
QString AppLocalizationsRu::blockAdsHint() const { return QStringLiteral("Реклама за награду, которую бот смотрит за вас. Рекламу, всплывшую саму, бот закрывает всегда."); }
QString AppLocalizationsRu::blockOff() const { return QStringLiteral("Выключено"); }
QString AppLocalizationsRu::blockOldBot() const { return QStringLiteral("Обновите бота, чтобы настраивать это здесь"); }
QString AppLocalizationsRu::cathedralDifficulty() const { return QStringLiteral("Сложность"); }
QString AppLocalizationsRu::cathedralMode() const { return QStringLiteral("Режим прохождения"); }
QString AppLocalizationsRu::cathedralModeBossSpeedrun() const { return QStringLiteral("Спидран по боссам"); }
QString AppLocalizationsRu::cathedralModeClearAll() const { return QStringLiteral("Зачистить всё"); }
QString AppLocalizationsRu::cathedralParticipation() const { return QStringLiteral("Тип участия"); }
QString AppLocalizationsRu::cathedralPaymentFallback() const { return QStringLiteral("Если выбранного ресурса не хватает — платить другим"); }
QString AppLocalizationsRu::cathedralPaymentFallbackHint() const { return QStringLiteral("По умолчанию бот платит только выбранным ресурсом. Включите, чтобы при его нехватке бот платил вторым: ключами вместо еды или едой вместо ключей"); }
// Replaces the choice offered by cathedralPaymentFallback() for a bot version that lacks it. The
// behaviours are opposite: such a bot pays with the second resource whenever the chosen one runs
// short, whereas the newer default is to pay with the chosen one alone. Showing the wrong hint
// would mislead the user about what gets spent.
QString AppLocalizationsRu::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Эта версия бота всегда платит вторым ресурсом, если выбранного не хватает: ключами вместо еды или едой вместо ключей. Обновите бота, чтобы платить только выбранным"); }
QString AppLocalizationsRu::cathedralRepeatUntilResources() const { return QStringLiteral("Проходить, пока хватает ресурсов"); }
// Says that this option overrides the number of runs: the next Cathedral starts while there is
// something to pay with, so a repeat count set elsewhere has no effect while it is on.
QString AppLocalizationsRu::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Игнорировать число заходов и сразу начинать следующий Собор, пока есть чем заплатить за участие"); }
QString AppLocalizationsRu::colosseumHint() const { return QStringLiteral("Бот играет бои Колизея, пока есть энергия: сверху вниз по списку соперников, лучшим отрядом, «Быстрым боем», если он доступен, и на скорости 2x. К сопернику, которому проиграл, в тот же день не возвращается. Когда воевать больше не с кем, бот жмёт «Обновить» — но только бесплатное: кнопку с алмазами он не нажимает никогда"); }
// Feminine to agree with "Сложность" from cathedralDifficulty(). towerHint() names the Tower's
// difficulties with different words, so these three cannot be reused there.
QString AppLocalizationsRu::diffHard() const { return QStringLiteral("Тяжёлая"); }
QString AppLocalizationsRu::diffNightmare() const { return QStringLiteral("Кошмарная"); }
QString AppLocalizationsRu::diffNormal() const { return QStringLiteral("Нормальная"); }
QString AppLocalizationsRu::dungeonPartnerWait() const { return QStringLiteral("Если напарник ушёл — ждать"); }
QString AppLocalizationsRu::dungeonPartnerWaitHint() const { return QStringLiteral("Не вернётся за это время — поход завершится"); }
QString AppLocalizationsRu::dungeonTicket() const { return QStringLiteral("Билет на вход"); }
// Describes two behaviours: with tasks enabled, collecting goes on alongside them; with none, the
// bot stays in the castle and collects until it is stopped. The second explains why an empty task
// list need not end the run.
QString AppLocalizationsRu::emotionsHint() const { return QStringLiteral("Смайлы над комнатами замка: бот тапает по ним, чтобы собрать ресурсы и убрать проблемы. Если включённых заданий нет, бот остаётся в замке и собирает их, пока не нажмут «Стоп»."); }
QString AppLocalizationsRu::emotionsProblems() const { return QStringLiteral("Проблемы"); }
QString AppLocalizationsRu::emotionsResources() const { return QStringLiteral("Ресурсы"); }
QString AppLocalizationsRu::emotionsWalk() const { return QStringLiteral("Круговой обход замка между заданиями"); }
// The unit is minutes. emotionsSummaryWalk() prints its argument in the same unit, and the bounds
// given to emotionsWalkDelayInvalid() should be in minutes too.
QString AppLocalizationsRu::emotionsWalkDelay() const { return QStringLiteral("Задержка между обходами, мин"); }
QString AppLocalizationsRu::emotionsWalkHint() const { return QStringLiteral("Бот обходит замок квадратом вокруг текущего вида — вверх, вправо, вниз и влево — и на каждом виде собирает ресурсы и смайлы. Если заданий нет, он обходит замок по кругу, пока не нажмут «Стоп»."); }
QString AppLocalizationsRu::gemBayMinApples() const { return QStringLiteral("Мин. яблок для запуска"); }
QString AppLocalizationsRu::invasionHint() const { return QStringLiteral("Бот находит на карте мира все «Вторжения» и проходит их: серией «Боёв: N», если еды хватает с учётом запаса, иначе по одному бою. Скорость боя — 2x. Заклинания героя бот не использует."); }
QString AppLocalizationsRu::invasionMinApples() const { return QStringLiteral("Сохранять еды в замке"); }
// The reserve is checked against what would remain after the battle, and equality is allowed. With
// a reserve of 500 and a battle costing 100, 600 apples leave exactly 500 and the battle starts;
// 599 would leave 499 and it does not.
QString AppLocalizationsRu::invasionMinApplesHint() const { return QStringLiteral("Неприкосновенный запас яблок: бой не начнётся, если после него яблок останется меньше."); }
// Kept apart from taskWatchAdOnLossHint() because the refund differs: food comes back here, energy
// there. The quoted offer is the same in both.
QString AppLocalizationsRu::invasionWatchAdOnLossHint() const { return QStringLiteral("После поражения бот посмотрит рекламу «Мгновенно верните ресурсы» — потраченная еда вернётся."); }
// Matches colosseumHint() except for the squad: here the bot uses the one already assembled, there
// it picks the best. The rest of the rules, including no second try the same day against an
// opponent it lost to and refreshing the list just when that is free, should be edited in both.
QString AppLocalizationsRu::lighthouseHint() const { return QStringLiteral("Бот играет бои Маяка, пока есть энергия: сверху вниз по списку соперников, уже собранным отрядом, «Быстрым боем», если он доступен, и на скорости 2x. К сопернику, которому проиграл, в тот же день не возвращается. Когда воевать больше не с кем, бот жмёт «Обновить» — но только бесплатное: кнопку с алмазами он не нажимает никогда"); }
QString AppLocalizationsRu::partFood() const { return QStringLiteral("За еду"); }
// The word order is the spending order: food first, tickets once the food is short.
// partTicketThenFood() is the reverse, so mixing up the two would tell the user the opposite of
// what is spent first.
QString AppLocalizationsRu::partFoodThenTicket() const { return QStringLiteral("Еда, затем билеты"); }
QString AppLocalizationsRu::partKeys() const { return QStringLiteral("За ключи"); }
QString AppLocalizationsRu::partTicket() const { return QStringLiteral("За билеты"); }
QString AppLocalizationsRu::partTicketThenFood() const { return QStringLiteral("Билеты, затем еда"); }
// Durations are whole phrases and not a number plus a unit, because Russian inflects the word: "1
// минута", "2 минуты", "5 минут". A new option needs its own text with the right ending.
QString AppLocalizationsRu::partnerWait1m() const { return QStringLiteral("1 минута"); }
QString AppLocalizationsRu::partnerWait2m() const { return QStringLiteral("2 минуты"); }
QString AppLocalizationsRu::partnerWait30s() const { return QStringLiteral("30 секунд"); }
QString AppLocalizationsRu::partnerWait5m() const { return QStringLiteral("5 минут"); }
QString AppLocalizationsRu::partnerWaitNone() const { return QStringLiteral("Не ждать"); }
QString AppLocalizationsRu::portalHint() const { return QStringLiteral("Бот берёт самый высокий открытый уровень и бьётся «Автобоем», если он доступен по подписке, иначе «В бой!» на скорости 2x. После победы переходит к следующему уровню. Счётчик у переключателя — сколько уровней подряд; поражение или нехватка еды останавливают серию раньше"); }
QString AppLocalizationsRu::portalWaitHealth() const { return QStringLiteral("Ждать восстановления здоровья"); }
// A retry every 30 seconds for up to 15 minutes comes to about 30 attempts (15 × 60 / 30). With
// the option off the bot does not wait and fights with the squad as it is.
QString AppLocalizationsRu::portalWaitHealthHint() const { return QStringLiteral("Если бойцы не восстановились после прошлого боя, бот не пойдёт в бой, а будет повторять попытку каждые 30 секунд — до 15 минут. Выключено — бьётся тем отрядом, что есть"); }
// A factor of 1,05 with a power of 100 000 sets the limit at 105 000. An opponent above it is
// skipped at no energy cost, with no fallback to the weakest as in the arena. The decimal comma is
// the Russian convention.
QString AppLocalizationsRu::rivalPowerCeilingHint() const { return QStringLiteral("Не нападать на соперников сильнее моей мощи × множитель (0–5): 1,05 — не больше чем на 5% сильнее. Такого соперника бот пропустит, не тратя энергию"); }
// One of several save outcomes that must not be confused: here the bot gave no confirmation,
// settingsNotSaved() means it is not running, settingsRejected() that it refused the values, and
// settingsNotWritten() that it applied them without storing them. The tab name in quotation marks
// repeats tabBot() by hand.
QString AppLocalizationsRu::settingsNotConfirmed() const { return QStringLiteral("Бот не подтвердил сохранение — проверьте лог на вкладке «Бот»"); }
QString AppLocalizationsRu::settingsNotSaved() const { return QStringLiteral("Бот не запущен — настройки не сохранены"); }
QString AppLocalizationsRu::settingsSavedMark() const { return QStringLiteral("Сохранено"); }
QString AppLocalizationsRu::smileBored() const { return QStringLiteral("Скука"); }
QString AppLocalizationsRu::smileDead() const { return QStringLiteral("Смерть"); }
QString AppLocalizationsRu::smileFire() const { return QStringLiteral("Огонь"); }
QString AppLocalizationsRu::smileFood() const { return QStringLiteral("Еда"); }
QString AppLocalizationsRu::smileGhost() const { return QStringLiteral("Призрак"); }
QString AppLocalizationsRu::smileRes() const { return QStringLiteral("Производство"); }
QString AppLocalizationsRu::smileSleep() const { return QStringLiteral("Сон"); }
QString AppLocalizationsRu::smileSteam() const { return QStringLiteral("Дым"); }
QString AppLocalizationsRu::smileVomit() const { return QStringLiteral("Тошнота"); }
QString AppLocalizationsRu::taskComingSoon() const { return QStringLiteral("Скоро — пока не реализовано"); }
QString AppLocalizationsRu::taskCyclic() const { return QStringLiteral("По кругу"); }
// Each of these two tooltips describes the current mode first and then what a click will do. This
// one belongs to the one-off state; showing taskCyclicOn() in its place would invert both halves.
QString AppLocalizationsRu::taskCyclicOff() const { return QStringLiteral("Разово: выполнить один раз за запуск. Нажмите — повторять по кругу"); }
QString AppLocalizationsRu::taskCyclicOn() const { return QStringLiteral("По кругу: повторять, пока бот работает. Нажмите — сделать разовым"); }
QString AppLocalizationsRu::taskRepeatsTooltip() const { return QStringLiteral("Заходов подряд (пока есть ресурсы)"); }
QString AppLocalizationsRu::taskWatchAd() const { return QStringLiteral("Смотреть рекламу за награду"); }
QString AppLocalizationsRu::taskWatchAdHint() const { return QStringLiteral("Бот нажмёт «Смотреть» на экране задания и сам закроет рекламу, когда появится крестик. Присматривайте за эмулятором"); }
QString AppLocalizationsRu::taskWatchAdOnLoss() const { return QStringLiteral("Смотреть рекламу при проигрыше"); }
QString AppLocalizationsRu::taskWatchAdOnLossHint() const { return QStringLiteral("На экране поражения бот посмотрит рекламу «Мгновенно верните ресурсы» — потраченная на бой энергия вернётся"); }
// The icon 🔁 lies outside the basic Unicode plane and takes two QChar units, so code that cuts or
// indexes this text by position could split it. The sentence also gives the stop rule: the bot
// ends by itself once the one-off tasks are done and no repeating task is enabled.
QString AppLocalizationsRu::tasksCyclicHint() const { return QStringLiteral("Значок 🔁 — задание «по кругу»: повторяется, пока бот работает. Без него задание разовое: выполняется один раз за запуск, а когда выполнены все такие задания и круговых нет, бот останавливается сам."); }
QString AppLocalizationsRu::tasksReorderHint() const { return QStringLiteral("Перетаскивайте строки за ручку справа, чтобы задать очередь выполнения. Номер слева — порядок запуска."); }
// Same words as partFood(), but this set pairs food with torches and not with tickets or keys, so
// the two can be reworded independently.
QString AppLocalizationsRu::ticketFood() const { return QStringLiteral("За еду"); }
QString AppLocalizationsRu::ticketFoodThenTorch() const { return QStringLiteral("Еда, затем факелы"); }
QString AppLocalizationsRu::ticketTorch() const { return QStringLiteral("За факелы"); }
QString AppLocalizationsRu::ticketTorchThenFood() const { return QStringLiteral("Факелы, затем еда"); }
QString AppLocalizationsRu::titanicAttackBoss() const { return QStringLiteral("Атаковать босса"); }
QString AppLocalizationsRu::titanicAttackBossHint() const { return QStringLiteral("Бьём босса, пока есть билеты, затем идём на раскопки"); }
QString AppLocalizationsRu::titanicBossSpendAll() const { return QStringLiteral("Тратить все билеты"); }
QString AppLocalizationsRu::titanicBossTickets() const { return QStringLiteral("Лимит билетов на босса"); }
// Warns that the ticket limit is a target and not an exact cap, because the bot steers towards it
// by battle time. The spent number can therefore differ from the one entered.
QString AppLocalizationsRu::titanicBossTicketsHint() const { return QStringLiteral("Примерное значение — бот стремится к нему по времени боя"); }
QString AppLocalizationsRu::titanicPickLimit() const { return QStringLiteral("Лимит кирок на раскопки"); }
QString AppLocalizationsRu::titanicPickLimitEnable() const { return QStringLiteral("Ограничить кирки"); }
QString AppLocalizationsRu::titanicSquad() const { return QStringLiteral("Отряд для атаки босса"); }
QString AppLocalizationsRu::titanicSquadBest() const { return QStringLiteral("Разместить лучших"); }
QString AppLocalizationsRu::titanicSquadPrevious() const { return QStringLiteral("Прошлый отряд"); }
// Gives the daily rule: each difficulty is auto-fought once, and one that ended in defeat is left
// alone until the Tower's daily reset. A user who sees no second attempt the same day is seeing
// the intended behaviour.
QString AppLocalizationsRu::towerHint() const { return QStringLiteral("Раз в сутки бот проходит автобоем все сложности Башни — «Легко», «Сложно» и «Очень сложно»: ставит лучших титанов и скорость 2x. Если автобой остановился на поражении, эту сложность бот не повторяет до ежедневного обновления Башни"); }
QString AppLocalizationsRu::travelAddTime() const { return QStringLiteral("Добавить время"); }
QString AppLocalizationsRu::travelDuration() const { return QStringLiteral("Какое путешествие выбирать"); }
QString AppLocalizationsRu::travelDurationFast() const { return QStringLiteral("Сначала быстрые"); }
// Selection is by travel time among journeys that can be started, and a tie goes to the one higher
// in the list. For 30, 60 and 30 minutes from top to bottom, "Сначала быстрые" takes the first and
// "Сначала долгие" the second.
QString AppLocalizationsRu::travelDurationHint() const { return QStringLiteral("Из путешествий, которые можно начать, бот выберет самое короткое или самое долгое по времени в пути; при равном времени — верхнее в списке"); }
QString AppLocalizationsRu::travelDurationLong() const { return QStringLiteral("Сначала долгие"); }
QString AppLocalizationsRu::travelHint() const { return QStringLiteral("Бот забирает награду за вернувшееся путешествие, смотрит рекламу (если включено) и отправляет в новое путешествие лучший отряд. Когда отряд вернётся, бот узнаёт по таймеру и до тех пор делает остальные задания."); }
QString AppLocalizationsRu::travelMode() const { return QStringLiteral("Когда отправлять"); }
QString AppLocalizationsRu::travelModeAsap() const { return QStringLiteral("По мере доступности"); }
// Priority without interruption: a journey that becomes available goes ahead of the queued tasks
// whatever their order, but waits for the one in progress to finish.
QString AppLocalizationsRu::travelModeAsapHint() const { return QStringLiteral("Как только путешествие можно начать — раньше остальных заданий, независимо от их порядка, но не прерывая текущее: сразу после него."); }
QString AppLocalizationsRu::travelModeScheduled() const { return QStringLiteral("По расписанию"); }
// Each time opens a window that lasts until the next one, by the PC's clock. With 09:00 and 15:00,
// a squad that returns at 11:00 is sent out again at 11:00 on the morning slot; if it returns at
// 16:00, that slot has lapsed and the 15:00 one applies.
QString AppLocalizationsRu::travelModeScheduledHint() const { return QStringLiteral("Время ПК. Каждое время действует до следующего: если прошлое путешествие ещё идёт, бот отправит новое, как только оно закончится, но не позже следующего времени."); }
// Covers the empty schedule: the mode is selected but has no times, so nothing would ever be sent.
// It is worded as a warning that asks for at least one time.
QString AppLocalizationsRu::travelNoTimes() const { return QStringLiteral("Добавьте хотя бы одно время: без него по расписанию путешествия не отправятся"); }
// For a one-off task the mode and the times are ignored: one visit collects the reward and, if
// possible, sends one new journey. This keeps users from expecting a schedule to work without the
// repeat option, which the text points to by name and icon.
QString AppLocalizationsRu::travelOneOffHint() const { return QStringLiteral("Задание разовое: бот один раз заглянет в путешествия — заберёт награду и, если можно, сразу отправит новое, без учёта режима и расписания. Если путешествие ещё идёт, отправлять нечего. Чтобы путешествия шли весь день, включите «По кругу» (🔁)."); }
QString AppLocalizationsRu::travelSendTimes() const { return QStringLiteral("Время отправки"); }
QString AppLocalizationsRu::travelSummaryAsap() const { return QStringLiteral("по мере доступности"); }
QString AppLocalizationsRu::travelWatchAdHint() const { return QStringLiteral("В окне путешествий бот один раз за заход посмотрит рекламу за увеличенную награду и сам закроет её, когда появится крестик. Присматривайте за эмулятором"); }
QString AppLocalizationsRu::treasureHuntBreakAll() const { return QStringLiteral("Разбить все фигурки"); }
// Describes both positions of the switch. Off, the bot stops at the special reward and the wand
// and then refreshes the field; on, it breaks all 20 pieces first. The 20 is written into the
// text.
QString AppLocalizationsRu::treasureHuntBreakAllHint() const { return QStringLiteral("Выключено — бить, пока не найдены особая награда и волшебная палочка, затем обновить поле. Включено — разбить все 20 фигурок, затем обновить поле."); }
QString AppLocalizationsRu::treasureHuntHint() const { return QStringLiteral("Ивент с молоточками: бот заходит в него через календарь событий и тратит все молоточки на поле фигурок. Если ивент не идёт, задание пропускается."); }
// Explains a consequence that is easy to miss: the idle window looks the same as the one about
// another device, so with the option off the bot presses neither. It then resumes when the user
// presses the button, or by itself after 30 minutes or more.
QString AppLocalizationsRu::sessionReenterHint() const { return QStringLiteral("Выключите, если играете и с телефона: бот не нажмёт «Повторить» в окне «Вы вошли с другого устройства» и подождёт. Нажмите кнопку в окне игры сами — бот продолжит; иначе он вернётся сам через 30 минут или позже. Окно простоя «Обновить» выглядит так же, его бот тоже не нажимает."); }
QString AppLocalizationsRu::tasksCommon() const { return QStringLiteral("Для всех заданий"); }
QString AppLocalizationsRu::newsEmpty() const { return QStringLiteral("Новостей пока нет."); }
QString AppLocalizationsRu::newsKindNews() const { return QStringLiteral("Новость"); }
// The label for patch notes without a version; newsKindPatchVersion() is the form that includes
// one, such as "Патч 1.4".
QString AppLocalizationsRu::newsKindPatch() const { return QStringLiteral("Патч-ноты"); }
QString AppLocalizationsRu::newsKindUpcoming() const { return QStringLiteral("Скоро"); }
// A failed request, not an empty result: newsEmpty() is the text for a list that loaded with
// nothing in it. Mixing them up would hide a connection problem.
QString AppLocalizationsRu::newsLoadFailed() const { return QStringLiteral("Не удалось загрузить новости — проверьте связь"); }
QString AppLocalizationsRu::newsMore() const { return QStringLiteral("Ещё"); }
QString AppLocalizationsRu::newsPinned() const { return QStringLiteral("Закреплено"); }
QString AppLocalizationsRu::newsRefresh() const { return QStringLiteral("Обновить"); }
QString AppLocalizationsRu::newsTitle() const { return QStringLiteral("Новости Quenvale"); }
QString AppLocalizationsRu::supBack() const { return QStringLiteral("Все обращения"); }
QString AppLocalizationsRu::supBody() const { return QStringLiteral("Подробности"); }
QString AppLocalizationsRu::supBodyEmpty() const { return QStringLiteral("Опишите проблему"); }
QString AppLocalizationsRu::supBodyHint() const { return QStringLiteral("Что делали, что ожидали и что произошло на самом деле"); }
QString AppLocalizationsRu::supCatBot() const { return QStringLiteral("Бот"); }
QString AppLocalizationsRu::supCatLauncher() const { return QStringLiteral("Лаунчер"); }
QString AppLocalizationsRu::supCatLicense() const { return QStringLiteral("Лицензия и оплата"); }
QString AppLocalizationsRu::supCatOther() const { return QStringLiteral("Другое"); }
QString AppLocalizationsRu::supCategory() const { return QStringLiteral("Тема"); }
QString AppLocalizationsRu::supClose() const { return QStringLiteral("Закрыть обращение"); }
// Closing is final for the conversation, which is why it is confirmed first. supClosedNote() and
// supErrClosed() accordingly direct the user to open a new request.
QString AppLocalizationsRu::supCloseConfirm() const { return QStringLiteral("Закрыть обращение? Писать в него больше будет нельзя."); }
QString AppLocalizationsRu::supCloseYes() const { return QStringLiteral("Закрыть"); }
QString AppLocalizationsRu::supClosedNote() const { return QStringLiteral("Обращение закрыто. Если проблема вернулась — создайте новое."); }
QString AppLocalizationsRu::supEmpty() const { return QStringLiteral("Обращений пока нет."); }
QString AppLocalizationsRu::supErrClosed() const { return QStringLiteral("Обращение закрыто — создайте новое"); }
QString AppLocalizationsRu::supErrGeneric() const { return QStringLiteral("Что-то пошло не так — попробуйте ещё раз"); }
QString AppLocalizationsRu::supErrNetwork() const { return QStringLiteral("Нет связи с сервером — попробуйте позже"); }
QString AppLocalizationsRu::supErrRateLimited() const { return QStringLiteral("Слишком много обращений — попробуйте через час"); }
// Built at call time so that the tab name comes from subAccountTitle() and stays in step with it:
// "Войдите заново на вкладке «Аккаунт»". QStringLiteral could not take the inserted value.
QString AppLocalizationsRu::supErrUnauthorized() const { return catalogueText(u"Войдите заново на вкладке «", subAccountTitle(), u"»"); }
QString AppLocalizationsRu::supIntro() const { return QStringLiteral("Опишите проблему — ответ появится здесь и придёт на почту. Эти же обращения видны в личном кабинете на сайте."); }
QString AppLocalizationsRu::supListTitle() const { return QStringLiteral("Мои обращения"); }
QString AppLocalizationsRu::supMax() const { return QStringLiteral("Написать в MAX"); }
QString AppLocalizationsRu::supMaxHint() const { return QStringLiteral("Удобнее в MAX? Напишите нам там."); }
QString AppLocalizationsRu::supNew() const { return QStringLiteral("Новое обращение"); }
QString AppLocalizationsRu::supNewReply() const { return QStringLiteral("Новый ответ"); }
QString AppLocalizationsRu::supRefresh() const { return QStringLiteral("Обновить"); }
QString AppLocalizationsRu::supReplyHint() const { return QStringLiteral("Напишите сообщение…"); }
// Resolved is not closed: replying here reopens the request, whereas a closed one accepts no more
// messages. The reply field has to stay usable in this state for the advice to work.
QString AppLocalizationsRu::supResolvedNote() const { return QStringLiteral("Поддержка отметила обращение решённым. Если проблема осталась — просто ответьте, и оно откроется снова."); }
QString AppLocalizationsRu::supSend() const { return QStringLiteral("Отправить"); }
// Uses the same inserted tab name as supErrUnauthorized(), but addresses someone who has not
// signed in yet, so it says what signing in makes possible and does not ask them to do it again.
QString AppLocalizationsRu::supSignInHint() const { return catalogueText(u"Войдите на вкладке «", subAccountTitle(), u"», чтобы создавать обращения и видеть ответы."); }
QString AppLocalizationsRu::supStatusClosed() const { return QStringLiteral("Закрыто"); }
QString AppLocalizationsRu::supStatusInProgress() const { return QStringLiteral("В работе"); }
QString AppLocalizationsRu::supStatusOpen() const { return QStringLiteral("Ждёт ответа поддержки"); }
QString AppLocalizationsRu::supStatusResolved() const { return QStringLiteral("Решено"); }
// The wait is on the user's side, in contrast to supStatusOpen(), where support owes the answer.
// Swapping the two would leave both sides waiting.
QString AppLocalizationsRu::supStatusWaitingUser() const { return QStringLiteral("Ждём вашего ответа"); }
QString AppLocalizationsRu::supSubject() const { return QStringLiteral("Коротко о проблеме"); }
QString AppLocalizationsRu::supSubjectHint() const { return QStringLiteral("Например: бот не нажимает «В бой»"); }
// The minimum of 3 characters is written into the text and has to match the length check on the
// subject field.
QString AppLocalizationsRu::supSubjectTooShort() const { return QStringLiteral("Не короче 3 символов"); }
// Same word as supTitle() and tabSupport(), but separate methods, so the name of the support team
// can change without touching the tab or the page heading.
QString AppLocalizationsRu::supTeam() const { return QStringLiteral("Поддержка"); }
QString AppLocalizationsRu::supTelegram() const { return QStringLiteral("Написать в Telegram"); }
QString AppLocalizationsRu::supTelegramHint() const { return QStringLiteral("Быстрый вопрос? Спросите в Telegram."); }
QString AppLocalizationsRu::supTitle() const { return QStringLiteral("Поддержка"); }
QString AppLocalizationsRu::supYou() const { return QStringLiteral("Вы"); }
QString AppLocalizationsRu::btnClose() const { return QStringLiteral("Закрыть"); }
QString AppLocalizationsRu::newsOpenAll() const { return QStringLiteral("Все новости"); }
// A failed bot update is not fatal: the text says that work goes on with the installed version, so
// the flow that shows it should continue and not stop.
QString AppLocalizationsRu::updBotFailed() const { return QStringLiteral("Не удалось обновить бота — работаем на текущей версии"); }
QString AppLocalizationsRu::updCheckFailed() const { return QStringLiteral("Не удалось проверить обновления: нет связи с сервером"); }
QString AppLocalizationsRu::updDownloadInstaller() const { return QStringLiteral("Скачать установщик"); }
QString AppLocalizationsRu::updDownloading() const { return QStringLiteral("Скачивание обновления…"); }
QString AppLocalizationsRu::updLater() const { return QStringLiteral("Позже"); }
QString AppLocalizationsRu::updLauncherFailedUnknown() const { return QStringLiteral("причина неизвестна"); }
QString AppLocalizationsRu::updLauncherTitle() const { return QStringLiteral("Доступно обновление лаунчера"); }
// A complete sentence with its own full stop, so it can follow updLauncherBody(), which also ends
// in one, without extra punctuation.
QString AppLocalizationsRu::updMandatory() const { return QStringLiteral("Это обязательное обновление."); }
// The same word as newsRefresh() and supRefresh(), but here it starts an installation and does not
// reload a list. Keep it separate so that rewording one action leaves the other alone.
QString AppLocalizationsRu::updNow() const { return QStringLiteral("Обновить"); }
QString AppLocalizationsRu::updRetry() const { return QStringLiteral("Повторить"); }

} // namespace bf
