/*
 * Supplies the Portuguese wording of the launcher's interface, from sign-in and bot control to
 * task settings, news, support tickets and updates. Each text method is const, writes no member
 * and returns a finished QString, so they can be called in any order. Texts with a changing part
 * hand their pieces to catalogueText in reading order, while the rest return a fixed
 * QStringLiteral. Arguments go in as received, with no range or empty check, so callers must pass
 * values that are ready to show. Several sentences quote the label of a button, block or tab that
 * another method returns, and those copies have to be changed together.
 */
#include "l10n/app_localizations_pt.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here rather than in the class body, so the destructor's code is generated in this
// translation unit alone and not wherever the header is included.
AppLocalizationsPt::~AppLocalizationsPt() = default;

// The trailing space belongs to the literal. Without it the label and the value would touch, as in
// "bot:1.2" instead of "bot: 1.2". The same holds for the other pieces passed to catalogueText
// below.
QString AppLocalizationsPt::aboutBotVersion(const QString &version) const { return catalogueText(u"Versão do bot: ", version); }
QString AppLocalizationsPt::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Versão do launcher: ", version); }
QString AppLocalizationsPt::aboutServer(const QString &host) const { return catalogueText(u"Servidor: ", host); }
QString AppLocalizationsPt::aboutSite(const QString &host) const { return catalogueText(u"Site: ", host); }
// The value comes first here and the suffix begins with the colon, so there must be no space
// before it. With the task text "Arena" the pieces read "Arena: após uma derrota".
QString AppLocalizationsPt::adsOnLoss(const QString &task) const { return catalogueText(task, u": após uma derrota"); }
// Putting the number after a plural label avoids having to choose between singular and plural: a
// count of 1 reads "Lugares: 1" and a count of 0 reads "Lugares: 0". emotionsSummary uses the same
// form.
QString AppLocalizationsPt::adsSummary(int count) const { return catalogueText(u"Lugares: ", count); }
// The button label comes from the caller instead of being written into the sentence, so the
// message can name whichever button is on screen. An empty label would leave bare «» marks. The
// Hung and Launch variants below share this layout and differ in the cause they give: repeated
// crashes here, a bot that keeps freezing, or a start that failed.
QString AppLocalizationsPt::botRestartGaveUp(const QString &button) const { return catalogueText(u"Reinício automático interrompido: o bot continua sendo encerrado com erro. Pressione «", button, u"»; se acontecer de novo, fale com o suporte"); }
QString AppLocalizationsPt::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Reinício automático interrompido: o bot para de responder repetidamente. Pressione «", button, u"»; se acontecer de novo, fale com o suporte"); }
// Unlike the two variants above, this one sends the user to the button to see the reason, and it
// suggests reinstalling because files may have been removed. It fits only a bot that could not be
// started, not one that ran and then died.
QString AppLocalizationsPt::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Reinício automático interrompido: não foi possível iniciar o bot. O antivírus pode ter removido os arquivos do bot — reinstale o launcher ou pressione «", button, u"» para ver o motivo"); }
// The parameter order differs from the reading order: cause is the first parameter but is printed
// last, after button. Both are strings, so swapping them at a call site still compiles and would
// show the cause inside the «» marks.
QString AppLocalizationsPt::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"O bot foi encerrado enquanto aguardava uma ação sua — não será reiniciado automaticamente. Resolva a causa e pressione «", button, u"». Causa: ", cause); }
// Three plain ints in the order seconds, attempt, maxAttempts, so the compiler cannot catch a
// mix-up. Called with 10, 2, 5 the pieces read "reinício em 10 s (tentativa 2 de 5)". The attempt
// is printed as given, so it has to be counted from 1 for the text to make sense.
QString AppLocalizationsPt::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"O bot foi encerrado inesperadamente — reinício em ", seconds, u" s (tentativa ", attempt, u" de ", maxAttempts, u")"); }
// Same parameters and layout as botRestartWaiting, but for a bot that has stopped responding
// rather than one that has exited. A change to the countdown or attempt wording belongs in both.
QString AppLocalizationsPt::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"O bot não está respondendo — reinício em ", seconds, u" s (tentativa ", attempt, u" de ", maxAttempts, u")"); }
// Reports a restart that has already happened, so there is no seconds argument. The attempt and
// the maximum should be the same figures the waiting message showed, or the count will seem to
// jump.
QString AppLocalizationsPt::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"O bot foi reiniciado após uma falha (tentativa ", attempt, u" de ", maxAttempts, u")"); }
// The bot's own message goes last because its length and language are not controlled here. The
// sentence sends the user to the "Tarefas" tab by a written-in name, which must stay equal to
// tabTasks.
QString AppLocalizationsPt::configProblem(const QString &message) const { return catalogueText(u"Não foi possível carregar o config.json, então o bot desativou todas as tarefas — ative as que precisar na aba Tarefas. Mensagem do bot: ", message); }
QString AppLocalizationsPt::emotionsSummary(int count) const { return catalogueText(u"Ícones: ", count); }
// Begins in lower case because it is a fragment meant to sit inside a longer summary rather than
// stand alone. The abbreviation "min" needs no plural, so 1 and 10 both read correctly.
QString AppLocalizationsPt::emotionsSummaryWalk(int minutes) const { return catalogueText(u"volta a cada ", minutes, u" min"); }
// Takes its limits from the caller, so the message cannot drift from the bounds the caller checks
// against. For 5 and 60 the pieces read "De 5 a 60". The lower bound must be passed first, since
// nothing here orders the two.
QString AppLocalizationsPt::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"De ", min, u" a ", max); }
// For a patch entry whose version is known, for example "Patch 1.2". newsKindPatch is the wording
// without a number. An empty version here would leave only "Patch " with its trailing space.
QString AppLocalizationsPt::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Patch ", version); }
QString AppLocalizationsPt::procExited(int code) const { return catalogueText(u"O bot foi encerrado inesperadamente (código ", code, u")"); }
// Describes a half success: the settings are in effect now but did not reach config.json, so they
// are lost when the bot restarts. The error text lands inside parentheses in mid-sentence, so a
// short one without a final full stop reads best.
QString AppLocalizationsPt::settingsNotWritten(const QString &error) const { return catalogueText(u"Configurações aplicadas, mas não gravadas em config.json (", error, u") — as configurações anteriores voltarão após reiniciar o bot"); }
// Shows a stop reason as raw text. The stopReason methods further down, such as
// stopReasonNoDevice, give full sentences instead and take no argument.
QString AppLocalizationsPt::stopReasonOther(const QString &reason) const { return catalogueText(u"Motivo: ", reason); }
QString AppLocalizationsPt::supNumber(int number) const { return catalogueText(u"Nº ", number); }
// Used when only the current round is known, whereas taskRoundOf also gives the total. It starts
// in lower case, like the other fragments meant to follow something else.
QString AppLocalizationsPt::taskRoundNo(int round) const { return catalogueText(u"rodada ", round); }
// The number opens the text and only " de " is fixed, so round 2 of 5 reads "2 de 5". Both
// arguments are ints, and swapping them would compile and show "5 de 2".
QString AppLocalizationsPt::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" de ", rounds); }
QString AppLocalizationsPt::taskWaiting(const QString &task) const { return catalogueText(task, u" · aguardando"); }
// Extends the wording of taskWaiting with an end time. The time arrives already formatted as a
// string, so choosing the clock format and time zone is up to the caller.
QString AppLocalizationsPt::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · aguardando até ", time); }
// The field list is placed in the middle of the message and is followed by a full stop, so it
// should be a ready-joined list without one of its own. The text tells the user that defaults are
// on display and switches are off, which matters because saving then stores those values.
QString AppLocalizationsPt::tasksUnreadable(const QString &fields) const { return catalogueText(u"O bot enviou valores que o launcher não consegue ler: ", fields, u". Os valores padrão são exibidos no lugar e os interruptores estão desligados — verifique essas configurações e salve-as novamente"); }
// Expects the times already joined into one string, such as "08:00, 14:00", and adds only the
// lower-case "às ". travelSummaryAsap is the matching fragment for the other sending mode.
QString AppLocalizationsPt::travelSummaryScheduled(const QString &times) const { return catalogueText(u"às ", times); }
// The noun is fixed in the plural, so the sentence suits limits of 2 and above. The limit comes
// from the caller and is not repeated as a number in the other travel texts.
QString AppLocalizationsPt::travelTimesLimit(int max) const { return catalogueText(u"Você pode definir até ", max, u" horários"); }
// The version sits in mid-sentence, so this text is split into two literals around it. It asks the
// user to stop the bot and check again, which means it suits only the case where a running bot
// holds the update back.
QString AppLocalizationsPt::updBotStopFirst(const QString &version) const { return catalogueText(u"A versão ", version, u" do bot está disponível. Pare o bot e verifique de novo"); }
QString AppLocalizationsPt::updBotUpdated(const QString &version) const { return catalogueText(u"Bot atualizado para a versão ", version); }
// Warns that the launcher will restart, so it should be shown before the installation begins.
// updLauncherDone is the counterpart for afterwards.
QString AppLocalizationsPt::updLauncherBody(const QString &version) const { return catalogueText(u"A versão ", version, u" está pronta para instalar. O launcher será reiniciado."); }
QString AppLocalizationsPt::updLauncherDone(const QString &version) const { return catalogueText(u"Launcher atualizado para a versão ", version); }
// Ends with the reason, so it needs something to show after "Motivo: ". updLauncherFailedUnknown
// provides a phrase for a missing reason and starts in lower case, so it can follow the colon.
// updLauncherFailedTitle carries the version number, which this body does not repeat.
QString AppLocalizationsPt::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"O launcher continua na versão anterior. Motivo: ", reason); }
QString AppLocalizationsPt::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Não foi possível atualizar o launcher para a versão ", version); }
// Two version strings of the same type, launcher first and bot second. Reversed arguments would
// compile and label each version with the other's name. updUpToDateLauncher covers the case where
// there is only a launcher version to report.
QString AppLocalizationsPt::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"Você tem as versões mais recentes: launcher ", launcherVersion, u", bot ", botVersion); }
QString AppLocalizationsPt::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Você tem a versão mais recente do launcher: ", version); }
// The address is followed directly by a colon, so it should arrive without surrounding spaces. It
// is inserted as plain text with no escaping here, which matters if the widget showing it
// interprets rich text.
QString AppLocalizationsPt::verifyPromptText(const QString &email) const { return catalogueText(u"Confirme seu e-mail ", email, u": abra o link da mensagem."); }
// Meant to be rebuilt as the countdown runs, since the method keeps no timer and prints only the
// number it is given. verifyResend is the wording without a wait.
QString AppLocalizationsPt::verifyResendCooldown(int seconds) const { return catalogueText(u"Reenviar em ", seconds, u" s"); }

// From here on most texts are fixed. QStringLiteral builds the string data at compile time, so
// returning one needs no heap allocation, but it accepts only a literal and never a variable.
// Accented letters, dashes and curly quotes are typed directly, so the source must be saved and
// compiled as UTF-8 or they come out garbled.
QString AppLocalizationsPt::authEmail() const { return QStringLiteral("E-mail"); }
QString AppLocalizationsPt::authErrorAccountDisabled() const { return QStringLiteral("Sua conta foi bloqueada"); }
QString AppLocalizationsPt::authErrorInsecureUrl() const { return QStringLiteral("O endereço do servidor deve começar com https://"); }
// Names the address and the password together without saying which one was wrong, so the text does
// not reveal whether an account exists. Splitting it into two messages would lose that.
QString AppLocalizationsPt::authErrorInvalid() const { return QStringLiteral("E-mail ou senha inválidos"); }
QString AppLocalizationsPt::authErrorNetwork() const { return QStringLiteral("Servidor indisponível. Verifique o endereço e a rede"); }
// Gives only a rough wait of a few minutes because the method receives no remaining time. Where
// the exact number of seconds is known, as in verifyResendCooldown, it is passed in and shown.
QString AppLocalizationsPt::authErrorRateLimited() const { return QStringLiteral("Tentativas demais. Aguarde alguns minutos e tente novamente"); }
QString AppLocalizationsPt::authErrorUnknown() const { return QStringLiteral("Falha ao entrar"); }
QString AppLocalizationsPt::authLoggingIn() const { return QStringLiteral("Entrando..."); }
QString AppLocalizationsPt::authLogin() const { return QStringLiteral("Entrar"); }
QString AppLocalizationsPt::authPassword() const { return QStringLiteral("Senha"); }
QString AppLocalizationsPt::authSubtitle() const { return QStringLiteral("Use as mesmas credenciais do site"); }
// Has the same word as authLogin, but one is a title and the other an action. Keeping two methods
// lets one change without the other, so do not merge them because the Portuguese happens to match.
QString AppLocalizationsPt::authTitle() const { return QStringLiteral("Entrar"); }
QString AppLocalizationsPt::signInCreateAccount() const { return QStringLiteral("Criar conta"); }
QString AppLocalizationsPt::signInForgotPassword() const { return QStringLiteral("Esqueceu a senha?"); }
QString AppLocalizationsPt::signInRegisterHint() const { return QStringLiteral("Depois de se cadastrar, confirme seu e-mail e entre aqui com os mesmos dados."); }
QString AppLocalizationsPt::signInReloginAfterVerify() const { return QStringLiteral("E-mail confirmado — entre novamente"); }
QString AppLocalizationsPt::signInSettings() const { return QStringLiteral("Idioma e configurações"); }
QString AppLocalizationsPt::signInSiteFailed() const { return QStringLiteral("Não foi possível abrir o site"); }
QString AppLocalizationsPt::splashLoading() const { return QStringLiteral("Verificando o login…"); }
QString AppLocalizationsPt::authLogout() const { return QStringLiteral("Sair"); }
QString AppLocalizationsPt::authRefresh() const { return QStringLiteral("Atualizar status"); }
QString AppLocalizationsPt::btnCancel() const { return QStringLiteral("Cancelar"); }
// Also inserted into supErrUnauthorized and supSignInHint as the name of the tab, so renaming it
// here changes those two sentences as well. It has to read correctly after "na aba ".
QString AppLocalizationsPt::subAccountTitle() const { return QStringLiteral("Conta"); }
// Tells the user that signing out stops the bot, so the sign-out path must really stop it for the
// text to hold. It is the body that goes with the question in subLogoutTitle.
QString AppLocalizationsPt::subLogoutBody() const { return QStringLiteral("O bot será parado. Entre novamente para iniciá-lo."); }
QString AppLocalizationsPt::subLogoutTitle() const { return QStringLiteral("Sair da conta?"); }
// verifyStillPending quotes this label between curly quotes as a written-in copy. Change the two
// together, or that message will tell the user to press a button that no longer has that name.
QString AppLocalizationsPt::verifyConfirmed() const { return QStringLiteral("Já confirmei"); }
QString AppLocalizationsPt::verifyResend() const { return QStringLiteral("Reenviar e-mail"); }
// Phrased as a condition on purpose of accuracy: it stays true if the address is already confirmed
// and no message arrives. Replacing it with a plain "message sent" would claim more than the text
// can promise.
QString AppLocalizationsPt::verifyResent() const { return QStringLiteral("Se o endereço ainda não foi confirmado, o e-mail chegará em alguns minutos. Verifique a pasta de spam."); }
QString AppLocalizationsPt::verifyStillPending() const { return QStringLiteral("Seu e-mail ainda não foi confirmado — abra o link da mensagem e clique em “Já confirmei” novamente."); }
// The retry interval of one minute is part of the sentence, not a parameter. If the polling period
// changes, this text must be edited by hand.
QString AppLocalizationsPt::offlineBanner() const { return QStringLiteral("Sem conexão com o servidor. Nova tentativa a cada minuto."); }
QString AppLocalizationsPt::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsPt::tabNews() const { return QStringLiteral("Notícias"); }
QString AppLocalizationsPt::tabSettings() const { return QStringLiteral("Configurações"); }
QString AppLocalizationsPt::tabSupport() const { return QStringLiteral("Suporte"); }
// The "Tarefas" label is repeated inside configProblem, and settingsNotConfirmed refers to the
// "Bot" tab in the same way. Those are separate literals, so renaming a tab means searching the
// other texts for its old name.
QString AppLocalizationsPt::tabTasks() const { return QStringLiteral("Tarefas"); }
// Replaces aboutBotVersion when there is no version to show. Calling that one with an empty string
// would leave a label with nothing after it.
QString AppLocalizationsPt::aboutBotVersionUnknown() const { return QStringLiteral("Bot: não instalado"); }
QString AppLocalizationsPt::aboutTitle() const { return QStringLiteral("Sobre"); }
QString AppLocalizationsPt::paletteAmber() const { return QStringLiteral("Âmbar"); }
QString AppLocalizationsPt::paletteEmerald() const { return QStringLiteral("Esmeralda"); }
QString AppLocalizationsPt::paletteGold() const { return QStringLiteral("Ouro"); }
QString AppLocalizationsPt::paletteIce() const { return QStringLiteral("Gelo"); }
QString AppLocalizationsPt::paletteMono() const { return QStringLiteral("Monocromático"); }
QString AppLocalizationsPt::paletteRuby() const { return QStringLiteral("Rubi"); }
QString AppLocalizationsPt::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsPt::paletteSapphire() const { return QStringLiteral("Safira"); }
QString AppLocalizationsPt::paletteTeal() const { return QStringLiteral("Turquesa"); }
QString AppLocalizationsPt::settingsLanguage() const { return QStringLiteral("Idioma"); }
QString AppLocalizationsPt::settingsPalette() const { return QStringLiteral("Esquema de cores"); }
QString AppLocalizationsPt::settingsTheme() const { return QStringLiteral("Tema"); }
QString AppLocalizationsPt::themeDark() const { return QStringLiteral("Escuro"); }
QString AppLocalizationsPt::themeLight() const { return QStringLiteral("Claro"); }
QString AppLocalizationsPt::themeSystem() const { return QStringLiteral("Sistema"); }
QString AppLocalizationsPt::updCheckButton() const { return QStringLiteral("Verificar atualizações"); }
QString AppLocalizationsPt::updChecking() const { return QStringLiteral("Verificando…"); }
// adsOffInBlock quotes this title to tell the user where ads were switched off, so the two
// spellings must match.
QString AppLocalizationsPt::blockAds() const { return QStringLiteral("Anúncios"); }
QString AppLocalizationsPt::blockEmotions() const { return QStringLiteral("Emoções"); }
QString AppLocalizationsPt::botRestartElsewhere() const { return QStringLiteral("O bot foi iniciado em outra janela do launcher — ele não será reiniciado aqui. Feche a janela extra"); }
// The method name speaks of a server while the visible text speaks of the bot. It is easy to
// confuse with btnStart, whose text starts a task. The stop pair is split likewise: btnStop reads
// "Parar" and btnStopServer reads "Parar bot".
QString AppLocalizationsPt::btnLaunchServer() const { return QStringLiteral("Iniciar bot"); }
QString AppLocalizationsPt::captchaNotice() const { return QStringLiteral("AI Captcha: o bot resolve sozinho o captcha do jogo. Funciona melhor com o jogo em russo ou inglês."); }
QString AppLocalizationsPt::captchaNoticeHide() const { return QStringLiteral("Ocultar"); }
// The two figures are one amount in different units: 3 GB is 3 × 1024 = 3072 MB. Change them
// together. "Advanced" and "RAM" are left in English inside the menu path, so they are not
// overlooked translations.
QString AppLocalizationsPt::hostMemoryLow() const { return QStringLiteral("O computador está ficando sem memória — reduza a memória do LDPlayer para 3 GB (configurações → Advanced → RAM 3072M) e reinicie-o"); }
QString AppLocalizationsPt::sessionReenter() const { return QStringLiteral("Voltar ao jogo se ele foi aberto em outro dispositivo"); }
// The required size is written into the sentence, so it must be edited here if the bot starts to
// expect another one. The sign between the numbers is the multiplication character ×, not the
// letter x.
QString AppLocalizationsPt::stopReasonBadResolution() const { return QStringLiteral("Resolução do emulador incorreta — é necessário 796×447"); }
// Concerns consecutive errors that stop the bot and points to the log for details.
// stopReasonTaskFailed is different: there the run ended but a one-off task had failed repeatedly.
QString AppLocalizationsPt::stopReasonErrorLimit() const { return QStringLiteral("Erros demais seguidos — o bot parou, veja os detalhes no log"); }
QString AppLocalizationsPt::stopReasonGameNotInstalled() const { return QStringLiteral("Bracken Forge não está instalado no emulador"); }
// Quotes the key bot.max_cycles exactly as it is to be looked up in config.json, so it must not be
// translated or reworded. If the key is renamed, this text has to follow.
QString AppLocalizationsPt::stopReasonMaxCycles() const { return QStringLiteral("Limite de ciclos do config.json atingido (bot.max_cycles)"); }
// This and the next device messages describe different situations: several devices connected, no
// emulator found, and, in stopReasonNotEmulator, only a phone or tablet connected. Each asks for a
// different action, so returning the wrong one sends the user the wrong way.
QString AppLocalizationsPt::stopReasonMultipleDevices() const { return QStringLiteral("Vários dispositivos conectados — deixe apenas um emulador"); }
QString AppLocalizationsPt::stopReasonNoDevice() const { return QStringLiteral("Emulador não encontrado — inicie o LDPlayer"); }
QString AppLocalizationsPt::stopReasonNoTasks() const { return QStringLiteral("Nenhuma tarefa ativada"); }
QString AppLocalizationsPt::stopReasonNotEmulator() const { return QStringLiteral("Apenas um celular ou tablet está conectado — o bot funciona só com emulador"); }
// The limit of 3 failures in a row is fixed in the sentence and must equal the limit the bot
// applies. It speaks of one-off tasks, which taskCyclicOff describes as running once per start.
QString AppLocalizationsPt::stopReasonTaskFailed() const { return QStringLiteral("Nem todas as tarefas foram concluídas: uma tarefa avulsa falhou 3 vezes seguidas — veja o log"); }
QString AppLocalizationsPt::stopReasonTokenRevoked() const { return QStringLiteral("O login neste PC foi revogado — entre na conta novamente e inicie o bot"); }
QString AppLocalizationsPt::stopReasonUnknownState() const { return QStringLiteral("Erro interno do bot — reinicie o bot"); }
QString AppLocalizationsPt::stopReasonUpdateRequired() const { return QStringLiteral("Esta versão do bot está desatualizada — reinicie o launcher, ele atualizará o bot"); }
QString AppLocalizationsPt::taskArena() const { return QStringLiteral("Arena"); }
QString AppLocalizationsPt::taskCathedral() const { return QStringLiteral("Catedral Sombria"); }
QString AppLocalizationsPt::taskColosseum() const { return QStringLiteral("Coliseu"); }
QString AppLocalizationsPt::taskDungeon() const { return QStringLiteral("Masmorra"); }
QString AppLocalizationsPt::taskGemBay() const { return QStringLiteral("Baía das Gemas"); }
QString AppLocalizationsPt::taskInvasion() const { return QStringLiteral("Invasão"); }
QString AppLocalizationsPt::taskLighthouse() const { return QStringLiteral("Farol"); }
QString AppLocalizationsPt::taskPortal() const { return QStringLiteral("Portal"); }
QString AppLocalizationsPt::taskTitanic() const { return QStringLiteral("Escavação do Titã"); }
QString AppLocalizationsPt::taskTower() const { return QStringLiteral("Torre"); }
QString AppLocalizationsPt::taskTravel() const { return QStringLiteral("Viagem"); }
QString AppLocalizationsPt::taskTreasureHunt() const { return QStringLiteral("Caça ao tesouro"); }
QString AppLocalizationsPt::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsPt::autoScroll() const { return QStringLiteral("Rolagem automática"); }
QString AppLocalizationsPt::botActivityCastleOnly() const { return QStringLiteral("Só o castelo"); }
QString AppLocalizationsPt::botActivitySessionHold() const { return QStringLiteral("Aguardando: outro dispositivo ou inatividade"); }
QString AppLocalizationsPt::botActivityWalk() const { return QStringLiteral("Volta pelo castelo"); }
QString AppLocalizationsPt::btnCancelRestart() const { return QStringLiteral("Cancelar reinício"); }
// Starts a task, not the bot itself, despite the short method name. The label for starting the bot
// is btnLaunchServer.
QString AppLocalizationsPt::btnStart() const { return QStringLiteral("Iniciar tarefa"); }
// This exact word is quoted in emotionsHint and emotionsWalkHint as the button that ends castle
// collecting. Rename it and both hints need the same edit.
QString AppLocalizationsPt::btnStop() const { return QStringLiteral("Parar"); }
QString AppLocalizationsPt::btnStopServer() const { return QStringLiteral("Parar bot"); }
QString AppLocalizationsPt::clear() const { return QStringLiteral("Limpar"); }
QString AppLocalizationsPt::connConnected() const { return QStringLiteral("Conectado"); }
QString AppLocalizationsPt::connConnecting() const { return QStringLiteral("Conectando..."); }
// Speaks of the link between the launcher and the bot. offlineBanner and supErrNetwork are about
// the remote server, so the texts are not interchangeable although both say there is no
// connection.
QString AppLocalizationsPt::connDisconnected() const { return QStringLiteral("Sem conexão com o bot"); }
QString AppLocalizationsPt::fsmCloseAds() const { return QStringLiteral("Fechando anúncios"); }
QString AppLocalizationsPt::fsmDone() const { return QStringLiteral("Todas as tarefas concluídas"); }
QString AppLocalizationsPt::fsmIdle() const { return QStringLiteral("Ocioso"); }
QString AppLocalizationsPt::fsmInit() const { return QStringLiteral("Inicializando"); }
QString AppLocalizationsPt::fsmMainMenu() const { return QStringLiteral("Menu principal"); }
QString AppLocalizationsPt::fsmRecover() const { return QStringLiteral("Recuperando"); }
QString AppLocalizationsPt::fsmRunTask() const { return QStringLiteral("Executando tarefa"); }
QString AppLocalizationsPt::fsmStartGame() const { return QStringLiteral("Iniciando o jogo"); }
// Describes a stopped bot, while fsmIdle describes one with nothing to do and fsmDone one that has
// completed its tasks. Keep the three distinct so the status line still tells these cases apart.
QString AppLocalizationsPt::fsmStop() const { return QStringLiteral("Parado"); }
QString AppLocalizationsPt::fsmWaitDevice() const { return QStringLiteral("Aguardando o emulador"); }
QString AppLocalizationsPt::logCopyAll() const { return QStringLiteral("Copiar todo o log"); }
QString AppLocalizationsPt::logCopied() const { return QStringLiteral("Log copiado para a área de transferência"); }
QString AppLocalizationsPt::logEmpty() const { return QStringLiteral("Os logs aparecerão aqui quando o bot iniciar"); }
QString AppLocalizationsPt::logTitle() const { return QStringLiteral("Log"); }
QString AppLocalizationsPt::noticeHowToFix() const { return QStringLiteral("Como corrigir"); }
QString AppLocalizationsPt::serverLaunchFailed() const { return QStringLiteral("Falha ao iniciar o bot"); }
QString AppLocalizationsPt::serverRunning() const { return QStringLiteral("Servidor em execução"); }
QString AppLocalizationsPt::serverStopped() const { return QStringLiteral("Servidor parado"); }
QString AppLocalizationsPt::statCycles() const { return QStringLiteral("Ciclos"); }
QString AppLocalizationsPt::statErrors() const { return QStringLiteral("Erros"); }
QString AppLocalizationsPt::statStatus() const { return QStringLiteral("Status"); }
QString AppLocalizationsPt::statTask() const { return QStringLiteral("Tarefa"); }
// Ends with a colon because the rejected items are meant to follow it. settingsRejectedTaskOrder
// and settingsRejectedTasks are names for such items, which is why they are noun phrases rather
// than sentences.
QString AppLocalizationsPt::settingsRejected() const { return QStringLiteral("O bot rejeitou as configurações:"); }
QString AppLocalizationsPt::settingsRejectedTaskOrder() const { return QStringLiteral("Ordem das tarefas"); }
QString AppLocalizationsPt::settingsRejectedTasks() const { return QStringLiteral("Configurações das tarefas"); }
QString AppLocalizationsPt::adsAllPlaces() const { return QStringLiteral("Todos os lugares"); }
QString AppLocalizationsPt::adsCastleFood() const { return QStringLiteral("Maçãs no castelo"); }
QString AppLocalizationsPt::adsCastleFoodHint() const { return QStringLiteral("A oferta “Suas maçãs estão acabando?” no castelo: assistir a um anúncio por comida"); }
QString AppLocalizationsPt::adsOffInBlock() const { return QStringLiteral("Os anúncios estão desativados no bloco “Anúncios”"); }
QString AppLocalizationsPt::adsPlaces() const { return QStringLiteral("Onde assistir"); }
QString AppLocalizationsPt::arenaDisconnected() const { return QStringLiteral("Conecte-se ao bot para editar as configurações"); }
// Zero is accepted and only negative or non-integer input is refused, as the ≥ sign states. A
// validator that rejected 0 would contradict this message.
QString AppLocalizationsPt::arenaInvalidInt() const { return QStringLiteral("Digite um número inteiro ≥ 0"); }
// The range 0 to 5 is written out here and again in arenaPowerCeilingHint and
// rivalPowerCeilingHint. None of them receives the limits as arguments, so a new range means
// editing three texts.
QString AppLocalizationsPt::arenaInvalidPowerCeiling() const { return QStringLiteral("O limite de poder deve estar entre 0 e 5"); }
QString AppLocalizationsPt::arenaLoading() const { return QStringLiteral("Carregando configurações..."); }
QString AppLocalizationsPt::arenaMinApples() const { return QStringLiteral("Mín. de maçãs para comida"); }
QString AppLocalizationsPt::arenaMinTickets() const { return QStringLiteral("Mín. de bilhetes"); }
QString AppLocalizationsPt::arenaParticipation() const { return QStringLiteral("Tipo de participação"); }
QString AppLocalizationsPt::arenaPowerCeiling() const { return QStringLiteral("Limite de poder"); }
// Explains the limit as a multiplier on the player's own power. With a power of 1000 and a limit
// of 1.2, opponents up to 1200 qualify. If none qualifies the weakest is attacked anyway, so a
// limit of 0 means always the weakest rather than no fight. rivalPowerCeilingHint describes the
// opposite fallback.
QString AppLocalizationsPt::arenaPowerCeilingHint() const { return QStringLiteral("Atacar oponentes com poder ≤ limite × o seu (0–5). Se não houver nenhum, o mais fraco: o bot nunca pula uma fase"); }
QString AppLocalizationsPt::blockAdsHint() const { return QStringLiteral("Anúncios premiados que o bot assiste por você. Anúncios que aparecem sozinhos são sempre fechados."); }
QString AppLocalizationsPt::blockOff() const { return QStringLiteral("Desativado"); }
// For a setting that the installed bot is too old to support. It asks for an update instead of
// hiding the block, so the user can tell this apart from blockOff, which means switched off.
QString AppLocalizationsPt::blockOldBot() const { return QStringLiteral("Atualize o bot para configurar isso aqui"); }
QString AppLocalizationsPt::cathedralDifficulty() const { return QStringLiteral("Dificuldade"); }
QString AppLocalizationsPt::cathedralMode() const { return QStringLiteral("Modo de execução"); }
QString AppLocalizationsPt::cathedralModeBossSpeedrun() const { return QStringLiteral("Speedrun de chefes"); }
QString AppLocalizationsPt::cathedralModeClearAll() const { return QStringLiteral("Limpar tudo"); }
QString AppLocalizationsPt::cathedralParticipation() const { return QStringLiteral("Participação"); }
QString AppLocalizationsPt::cathedralPaymentFallback() const { return QStringLiteral("Se o recurso selecionado acabar, pagar com o outro"); }
// Describes the bot that pays with the chosen resource alone unless the option is on.
// cathedralPaymentFallbackOldBot describes the older behaviour, where the other resource is always
// used. The two contradict each other, so the choice between them must follow the version of the
// bot actually in use.
QString AppLocalizationsPt::cathedralPaymentFallbackHint() const { return QStringLiteral("Por padrão, o bot paga apenas com o recurso selecionado. Ative para que ele pague com o outro quando o selecionado faltar: chaves em vez de comida ou comida em vez de chaves"); }
QString AppLocalizationsPt::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Esta versão do bot sempre paga com o outro recurso quando o selecionado acaba: chaves em vez de comida ou comida em vez de chaves. Atualize o bot para pagar apenas com o selecionado"); }
QString AppLocalizationsPt::cathedralRepeatUntilResources() const { return QStringLiteral("Executar enquanto houver recursos"); }
// States that this option overrides the configured number of runs. With a count of 3 and resources
// for 7, seven runs are made, so the count has no effect while it is on.
QString AppLocalizationsPt::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Ignorar o número de execuções e iniciar logo a próxima Catedral enquanto houver o suficiente para pagar a participação"); }
// Nearly the same as lighthouseHint, with one real difference: here the best squad is chosen,
// while there the squad already assembled is used. Copying one text over the other would lose
// that. Both promise that a paid refresh is never pressed.
QString AppLocalizationsPt::colosseumHint() const { return QStringLiteral("O bot luta no Coliseu enquanto houver energia: de cima para baixo na lista de oponentes, com o melhor esquadrão, usando Batalha rápida quando disponível, na velocidade 2x. Não volta no mesmo dia a um oponente para quem perdeu. Quando não resta ninguém para enfrentar, o bot pressiona Atualizar — mas só quando é grátis: nunca pressiona o botão com diamantes"); }
QString AppLocalizationsPt::diffHard() const { return QStringLiteral("Difícil"); }
QString AppLocalizationsPt::diffNightmare() const { return QStringLiteral("Pesadelo"); }
QString AppLocalizationsPt::diffNormal() const { return QStringLiteral("Normal"); }
QString AppLocalizationsPt::dungeonPartnerWait() const { return QStringLiteral("Se o parceiro sair, esperar"); }
// Completes the dungeonPartnerWait label, with the partnerWait texts as the selectable durations
// from 30 seconds to 5 minutes. partnerWaitNone is the choice for not waiting, so it is worded as
// an action rather than as a zero duration.
QString AppLocalizationsPt::dungeonPartnerWaitHint() const { return QStringLiteral("Se ele não voltar a tempo, a incursão termina"); }
QString AppLocalizationsPt::dungeonTicket() const { return QStringLiteral("Bilhete de entrada"); }
// Explains why a run without tasks does not end by itself: with none enabled, the bot stays in the
// castle and collects until stopped. It quotes the label returned by btnStop.
QString AppLocalizationsPt::emotionsHint() const { return QStringLiteral("Ícones acima das salas do castelo: o bot toca neles para coletar recursos e resolver problemas. Sem tarefas ativadas, o bot fica no castelo e continua coletando até você pressionar “Parar”."); }
QString AppLocalizationsPt::emotionsProblems() const { return QStringLiteral("Problemas"); }
QString AppLocalizationsPt::emotionsResources() const { return QStringLiteral("Recursos"); }
QString AppLocalizationsPt::emotionsWalk() const { return QStringLiteral("Percorrer o castelo entre as tarefas"); }
QString AppLocalizationsPt::emotionsWalkDelay() const { return QStringLiteral("Intervalo entre voltas, min"); }
QString AppLocalizationsPt::emotionsWalkHint() const { return QStringLiteral("O bot percorre um quadrado ao redor da vista atual do castelo — para cima, direita, baixo e esquerda — e coleta recursos e ícones em cada vista. Sem tarefas ativadas, ele continua percorrendo o castelo até você pressionar “Parar”."); }
// A threshold for starting, checked against what is in stock beforehand. invasionMinApples looks
// similar but is an amount to be kept after the cost is paid, so the two labels should not share
// wording.
QString AppLocalizationsPt::gemBayMinApples() const { return QStringLiteral("Mín. de maçãs para iniciar"); }
// The quoted series label contains a placeholder N that is shown literally and not filled in. The
// food reserve it mentions is the one explained in invasionMinApplesHint.
QString AppLocalizationsPt::invasionHint() const { return QStringLiteral("O bot encontra todas as Invasões no mapa-múndi e as conclui: em uma série “Batalhas: N” se houver comida suficiente sem tocar na reserva; caso contrário, uma batalha por vez. A velocidade de batalha é 2x. O bot não usa feitiços do herói."); }
QString AppLocalizationsPt::invasionMinApples() const { return QStringLiteral("Comida a manter no castelo"); }
// The reserve is compared with what would be left after the battle, not with the current stock.
// With a reserve of 100, 130 apples and a battle costing 40, only 90 would remain, so the battle
// does not start.
QString AppLocalizationsPt::invasionMinApplesHint() const { return QStringLiteral("Reserva de maçãs que o bot nunca gasta: a batalha não começa se restarem menos maçãs depois dela."); }
// Says that food is returned after a defeat, whereas taskWatchAdOnLossHint says energy. The quoted
// offer title is the same in both, so a new title means editing both hints.
QString AppLocalizationsPt::invasionWatchAdOnLossHint() const { return QStringLiteral("Após uma derrota, o bot assiste ao anúncio “Recuperar recursos instantaneamente” — a comida gasta é devolvida."); }
QString AppLocalizationsPt::lighthouseHint() const { return QStringLiteral("O bot luta no Farol enquanto houver energia: de cima para baixo na lista de oponentes, com o esquadrão já montado, usando Batalha rápida quando disponível, na velocidade 2x. Não volta no mesmo dia a um oponente para quem perdeu. Quando não resta ninguém para enfrentar, o bot pressiona Atualizar — mas só quando é grátis: nunca pressiona o botão com diamantes"); }
// Has the same wording as ticketFood further down. The part group pairs food with tickets or keys
// and the ticket group pairs it with torches, so each group keeps its own text.
QString AppLocalizationsPt::partFood() const { return QStringLiteral("Por comida"); }
// The order of the words is the order of spending: food is used first and tickets afterwards.
// partTicketThenFood is the reverse, so swapping the two texts would make the user pick the
// opposite of what is meant.
QString AppLocalizationsPt::partFoodThenTicket() const { return QStringLiteral("Comida, depois bilhetes"); }
QString AppLocalizationsPt::partKeys() const { return QStringLiteral("Por chaves"); }
QString AppLocalizationsPt::partTicket() const { return QStringLiteral("Por bilhetes"); }
QString AppLocalizationsPt::partTicketThenFood() const { return QStringLiteral("Bilhetes, depois comida"); }
QString AppLocalizationsPt::partnerWait1m() const { return QStringLiteral("1 minuto"); }
QString AppLocalizationsPt::partnerWait2m() const { return QStringLiteral("2 minutos"); }
QString AppLocalizationsPt::partnerWait30s() const { return QStringLiteral("30 segundos"); }
QString AppLocalizationsPt::partnerWait5m() const { return QStringLiteral("5 minutos"); }
QString AppLocalizationsPt::partnerWaitNone() const { return QStringLiteral("Não esperar"); }
QString AppLocalizationsPt::portalHint() const { return QStringLiteral("O bot escolhe o nível aberto mais alto e luta com Batalha automática quando sua assinatura permite; caso contrário, com “Para a batalha!” na velocidade 2x. Após uma vitória, passa para o próximo nível. O contador ao lado do interruptor define quantos níveis seguidos; uma derrota ou falta de comida encerra a série antes"); }
QString AppLocalizationsPt::portalWaitHealth() const { return QStringLiteral("Aguardar a cura dos lutadores"); }
// The figures belong together: one attempt every 30 seconds for up to 15 minutes is about 30
// attempts. The last sentence covers the switched-off case, where the fight starts with the squad
// unhealed.
QString AppLocalizationsPt::portalWaitHealthHint() const { return QStringLiteral("Se os lutadores não se curaram após a batalha anterior, o bot não inicia a batalha e tenta novamente a cada 30 segundos — por até 15 minutos. Desligado, luta com o esquadrão como está"); }
// Uses the decimal comma of Portuguese, so 1,05 means 1.05. With a power of 1000 it allows
// opponents up to 1050, which is the 5% mentioned. An opponent above the limit is skipped and no
// energy is spent, unlike in arenaPowerCeilingHint, where the weakest is still attacked.
QString AppLocalizationsPt::rivalPowerCeilingHint() const { return QStringLiteral("Não atacar oponentes mais fortes que o meu poder × multiplicador (0–5): 1,05 significa no máximo 5% mais forte. O bot pula esse oponente sem gastar energia"); }
// The request was made but no confirmation came, so the result is unknown and the user is sent to
// the log. settingsNotSaved is the definite case, where the bot was not running and nothing was
// stored.
QString AppLocalizationsPt::settingsNotConfirmed() const { return QStringLiteral("O bot não confirmou o salvamento — verifique o log na aba Bot"); }
QString AppLocalizationsPt::settingsNotSaved() const { return QStringLiteral("O bot não está em execução — as configurações não foram salvas"); }
QString AppLocalizationsPt::settingsSavedMark() const { return QStringLiteral("Salvo"); }
QString AppLocalizationsPt::smileBored() const { return QStringLiteral("Tédio"); }
QString AppLocalizationsPt::smileDead() const { return QStringLiteral("Morte"); }
QString AppLocalizationsPt::smileFire() const { return QStringLiteral("Fogo"); }
QString AppLocalizationsPt::smileFood() const { return QStringLiteral("Comida"); }
QString AppLocalizationsPt::smileGhost() const { return QStringLiteral("Fantasma"); }
QString AppLocalizationsPt::smileRes() const { return QStringLiteral("Produção"); }
QString AppLocalizationsPt::smileSleep() const { return QStringLiteral("Sono"); }
QString AppLocalizationsPt::smileSteam() const { return QStringLiteral("Fumaça"); }
QString AppLocalizationsPt::smileVomit() const { return QStringLiteral("Enjoo"); }
QString AppLocalizationsPt::taskComingSoon() const { return QStringLiteral("Em breve — ainda não implementado"); }
QString AppLocalizationsPt::taskCyclic() const { return QStringLiteral("Loop"); }
// States the current mode first and then what a tap will do, which is to switch to the other one.
// taskCyclicOn has the same shape in reverse, so each text belongs to the state now active and not
// to the one after the tap.
QString AppLocalizationsPt::taskCyclicOff() const { return QStringLiteral("Avulsa: executar uma vez por inicialização. Toque para repetir em loop"); }
QString AppLocalizationsPt::taskCyclicOn() const { return QStringLiteral("Loop: repetir enquanto o bot funciona. Toque para tornar avulsa"); }
QString AppLocalizationsPt::taskRepeatsTooltip() const { return QStringLiteral("Execuções seguidas (enquanto houver recursos)"); }
QString AppLocalizationsPt::taskWatchAd() const { return QStringLiteral("Assistir anúncios por recompensas"); }
QString AppLocalizationsPt::taskWatchAdHint() const { return QStringLiteral("O bot toca em “Assistir” na tela da tarefa e fecha o anúncio sozinho quando o botão de fechar aparece. Fique de olho no emulador"); }
QString AppLocalizationsPt::taskWatchAdOnLoss() const { return QStringLiteral("Assistir a um anúncio após uma derrota"); }
QString AppLocalizationsPt::taskWatchAdOnLossHint() const { return QStringLiteral("Na tela de derrota, o bot assiste ao anúncio “Recuperar recursos instantaneamente” — a energia gasta na batalha é devolvida"); }
// Gives the rule for stopping: the bot ends by itself once the one-off tasks are finished and none
// is set to loop, so a single looping task keeps it running. The 🔁 symbol lies outside the basic
// Unicode plane and takes two UTF-16 units in a QString, so cutting or indexing this text by unit
// could split it.
QString AppLocalizationsPt::tasksCyclicHint() const { return QStringLiteral("O ícone 🔁 marca uma tarefa em loop: ela se repete enquanto o bot funciona. Sem ele, a tarefa é avulsa: executa uma vez por inicialização, e quando todas essas tarefas terminam e nenhuma está em loop, o bot para sozinho."); }
QString AppLocalizationsPt::tasksReorderHint() const { return QStringLiteral("Arraste as linhas pela alça à direita para definir a ordem de execução. O número à esquerda é a ordem de execução."); }
QString AppLocalizationsPt::ticketFood() const { return QStringLiteral("Por comida"); }
QString AppLocalizationsPt::ticketFoodThenTorch() const { return QStringLiteral("Comida, depois tochas"); }
QString AppLocalizationsPt::ticketTorch() const { return QStringLiteral("Por tochas"); }
QString AppLocalizationsPt::ticketTorchThenFood() const { return QStringLiteral("Tochas, depois comida"); }
QString AppLocalizationsPt::titanicAttackBoss() const { return QStringLiteral("Atacar o chefe"); }
// Sets the order of the task: boss attacks come first while tickets last, then digging.
// titanicBossTickets limits the first part and titanicPickLimit the second.
QString AppLocalizationsPt::titanicAttackBossHint() const { return QStringLiteral("Atacar o chefe enquanto houver bilhetes, depois ir escavar"); }
QString AppLocalizationsPt::titanicBossSpendAll() const { return QStringLiteral("Gastar todos os bilhetes"); }
QString AppLocalizationsPt::titanicBossTickets() const { return QStringLiteral("Limite de bilhetes para o chefe"); }
// Warns that the ticket limit is a target reached through battle time, so the number spent may
// differ from it. Wording it as an exact limit would promise more than this hint does.
QString AppLocalizationsPt::titanicBossTicketsHint() const { return QStringLiteral("Aproximado — o bot tenta atingi-lo pelo tempo de batalha"); }
QString AppLocalizationsPt::titanicPickLimit() const { return QStringLiteral("Limite de picaretas para a escavação"); }
QString AppLocalizationsPt::titanicPickLimitEnable() const { return QStringLiteral("Limitar picaretas"); }
QString AppLocalizationsPt::titanicSquad() const { return QStringLiteral("Esquadrão para atacar o chefe"); }
QString AppLocalizationsPt::titanicSquadBest() const { return QStringLiteral("Posicionar os melhores"); }
QString AppLocalizationsPt::titanicSquadPrevious() const { return QStringLiteral("Esquadrão anterior"); }
// One pass per day over three difficulties, which are named in the text. A difficulty lost during
// automatic battle is not tried again until the daily renewal, so seeing it skipped later that day
// is expected behaviour.
QString AppLocalizationsPt::towerHint() const { return QStringLiteral("Uma vez por dia, o bot conclui todas as dificuldades da Torre — Fácil, Difícil e Muito difícil — com Batalha automática, posicionando os melhores titãs na velocidade 2x. Se a Batalha automática parar em uma derrota, o bot não tenta essa dificuldade de novo até a renovação diária da Torre"); }
QString AppLocalizationsPt::travelAddTime() const { return QStringLiteral("Adicionar horário"); }
QString AppLocalizationsPt::travelDuration() const { return QStringLiteral("Qual viagem escolher"); }
QString AppLocalizationsPt::travelDurationFast() const { return QStringLiteral("Mais curtas primeiro"); }
// Only trips that can be started are compared, by duration, and a tie goes to the first in the
// list. Of trips lasting 2, 2 and 8 hours, travelDurationFast takes the first of the two short
// ones and travelDurationLong the 8-hour one.
QString AppLocalizationsPt::travelDurationHint() const { return QStringLiteral("Entre as viagens que podem ser iniciadas, o bot escolhe a mais curta ou a mais longa pela duração; em caso de empate, a primeira da lista"); }
QString AppLocalizationsPt::travelDurationLong() const { return QStringLiteral("Mais longas primeiro"); }
QString AppLocalizationsPt::travelHint() const { return QStringLiteral("O bot coleta a recompensa de uma viagem concluída, assiste ao anúncio se ativado e envia o melhor esquadrão em uma nova viagem. Ele lê no cronômetro quando o esquadrão voltará e, enquanto isso, faz as outras tarefas."); }
QString AppLocalizationsPt::travelMode() const { return QStringLiteral("Quando enviar"); }
QString AppLocalizationsPt::travelModeAsap() const { return QStringLiteral("Assim que possível"); }
// Puts the trip ahead of the other tasks whatever their order in the list, but the task in
// progress is allowed to finish first. This is the one hint that overrides the order described in
// tasksReorderHint.
QString AppLocalizationsPt::travelModeAsapHint() const { return QStringLiteral("Assim que uma viagem puder ser iniciada — antes das outras tarefas, independentemente da ordem, mas sem interromper a atual: logo depois dela."); }
QString AppLocalizationsPt::travelModeScheduled() const { return QStringLiteral("Por horário"); }
// Each time stays valid until the next one. With 08:00 and 14:00 set, a trip that ends at 10:00 is
// followed by a new one at once under the 08:00 slot, while one that ends at 15:00 is already in
// the 14:00 slot. The times are read on the PC's clock, not the game's.
QString AppLocalizationsPt::travelModeScheduledHint() const { return QStringLiteral("Horário do PC. Cada horário vale até o próximo: se a viagem anterior ainda estiver em andamento, o bot envia uma nova assim que ela terminar, mas não depois do próximo horário."); }
// An empty list of times in scheduled mode means that no trip is sent, not that trips go out at
// any time. This text is the user's only clue in the wording here, so it should be shown whenever
// the list is empty.
QString AppLocalizationsPt::travelNoTimes() const { return QStringLiteral("Adicione pelo menos um horário: sem ele nenhuma viagem será enviada por horário"); }
// Explains that as a one-off task the trip ignores both the mode and the schedule: it checks once,
// collects, and sends if it can. It points to the loop symbol, which must remain the same as in
// tasksCyclicHint.
QString AppLocalizationsPt::travelOneOffHint() const { return QStringLiteral("A tarefa é avulsa: o bot verifica as viagens uma vez — coleta a recompensa e, se possível, envia uma nova viagem na hora, ignorando o modo e o horário. Se uma viagem ainda estiver em andamento, não há o que enviar. Para manter as viagens o dia todo, ative o Loop (🔁)."); }
QString AppLocalizationsPt::travelSendTimes() const { return QStringLiteral("Horários de envio"); }
QString AppLocalizationsPt::travelSummaryAsap() const { return QStringLiteral("assim que disponível"); }
QString AppLocalizationsPt::travelWatchAdHint() const { return QStringLiteral("Na janela de viagens, o bot assiste ao anúncio por recompensas maiores uma vez por visita e o fecha sozinho quando o botão de fechar aparece. Fique de olho no emulador"); }
QString AppLocalizationsPt::treasureHuntBreakAll() const { return QStringLiteral("Quebrar todas as estatuetas"); }
// Describes both switch positions in one text, off first and then on, so it does not depend on the
// current state. Off stops hitting once the special reward and the wand are found, and on breaks
// all 20 statuettes before the field is refreshed.
QString AppLocalizationsPt::treasureHuntBreakAllHint() const { return QStringLiteral("Desligado — bater até encontrar a recompensa especial e a varinha mágica e, depois, atualizar o campo. Ligado — quebrar as 20 estatuetas e, depois, atualizar o campo."); }
QString AppLocalizationsPt::treasureHuntHint() const { return QStringLiteral("Evento com martelos: o bot entra nele pelo calendário de eventos e gasta todos os martelos no campo de estatuetas. Se o evento não estiver ativo, a tarefa é ignorada."); }
// Quotes the game's own buttons and windows in «» marks, so those names should follow the game's
// wording and not this catalogue's. The wait of 30 minutes or more is written into the sentence
// and must be kept in step with the bot's actual delay.
QString AppLocalizationsPt::sessionReenterHint() const { return QStringLiteral("Desative se você também joga pelo celular: o bot não vai tocar em «Tentar novamente» na janela «Você entrou por outro dispositivo» e vai esperar. Toque você mesmo no botão da janela do jogo e o bot continua; senão ele volta sozinho em 30 minutos ou mais. A janela de inatividade «Atualizar» é igual, então o bot também não toca nela."); }
QString AppLocalizationsPt::tasksCommon() const { return QStringLiteral("Para todas as tarefas"); }
QString AppLocalizationsPt::newsEmpty() const { return QStringLiteral("Nenhuma notícia ainda."); }
QString AppLocalizationsPt::newsKindNews() const { return QStringLiteral("Notícia"); }
QString AppLocalizationsPt::newsKindPatch() const { return QStringLiteral("Notas do patch"); }
QString AppLocalizationsPt::newsKindUpcoming() const { return QStringLiteral("Em breve"); }
QString AppLocalizationsPt::newsLoadFailed() const { return QStringLiteral("Não foi possível carregar as notícias — verifique a conexão"); }
QString AppLocalizationsPt::newsMore() const { return QStringLiteral("Carregar mais"); }
QString AppLocalizationsPt::newsPinned() const { return QStringLiteral("Fixada"); }
// The same word as updNow, with a different meaning: here it reloads the news, there it installs
// an update. Another wording for one of them must not be carried over to the other.
QString AppLocalizationsPt::newsRefresh() const { return QStringLiteral("Atualizar"); }
QString AppLocalizationsPt::newsTitle() const { return QStringLiteral("Notícias do Quenvale"); }
QString AppLocalizationsPt::supBack() const { return QStringLiteral("Todos os chamados"); }
QString AppLocalizationsPt::supBody() const { return QStringLiteral("Detalhes"); }
QString AppLocalizationsPt::supBodyEmpty() const { return QStringLiteral("Descreva o problema"); }
QString AppLocalizationsPt::supBodyHint() const { return QStringLiteral("O que você fez, o que esperava e o que realmente aconteceu"); }
QString AppLocalizationsPt::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsPt::supCatLauncher() const { return QStringLiteral("Launcher"); }
QString AppLocalizationsPt::supCatLicense() const { return QStringLiteral("Licença e pagamento"); }
QString AppLocalizationsPt::supCatOther() const { return QStringLiteral("Outro"); }
QString AppLocalizationsPt::supCategory() const { return QStringLiteral("Categoria"); }
QString AppLocalizationsPt::supClose() const { return QStringLiteral("Fechar chamado"); }
// Asks for confirmation because closing is final: nothing more can be written in the ticket.
// supCloseYes is the confirming answer and supClosedNote the notice shown afterwards.
QString AppLocalizationsPt::supCloseConfirm() const { return QStringLiteral("Fechar este chamado? Não será mais possível escrever nele."); }
QString AppLocalizationsPt::supCloseYes() const { return QStringLiteral("Fechar"); }
QString AppLocalizationsPt::supClosedNote() const { return QStringLiteral("Este chamado está fechado. Se o problema voltar, abra um novo."); }
QString AppLocalizationsPt::supEmpty() const { return QStringLiteral("Nenhum chamado ainda."); }
// The error for an attempt to write in a ticket that is already closed, which can happen if it was
// closed while the page was open. supClosedNote says much the same as a standing notice.
QString AppLocalizationsPt::supErrClosed() const { return QStringLiteral("Este chamado está fechado — abra um novo"); }
QString AppLocalizationsPt::supErrGeneric() const { return QStringLiteral("Algo deu errado — tente novamente"); }
QString AppLocalizationsPt::supErrNetwork() const { return QStringLiteral("Sem conexão com o servidor — tente novamente mais tarde"); }
// The one-hour wait is fixed in the text and is longer than the few minutes in
// authErrorRateLimited, so the two messages cannot stand in for each other.
QString AppLocalizationsPt::supErrRateLimited() const { return QStringLiteral("Muitos chamados — tente novamente em uma hora"); }
// Builds the sentence from subAccountTitle, so the tab name cannot differ from the label in this
// catalogue. With the current title it reads "Entre novamente na aba Conta". That is why this
// argument-free text uses catalogueText and not QStringLiteral.
QString AppLocalizationsPt::supErrUnauthorized() const { return catalogueText(u"Entre novamente na aba ", subAccountTitle()); }
QString AppLocalizationsPt::supIntro() const { return QStringLiteral("Descreva o problema — a resposta aparecerá aqui e no seu e-mail. Os mesmos chamados ficam na sua conta no site."); }
QString AppLocalizationsPt::supListTitle() const { return QStringLiteral("Meus chamados"); }
QString AppLocalizationsPt::supMax() const { return QStringLiteral("Fale conosco no MAX"); }
QString AppLocalizationsPt::supMaxHint() const { return QStringLiteral("Prefere o MAX? Fale conosco por lá."); }
QString AppLocalizationsPt::supNew() const { return QStringLiteral("Novo chamado"); }
QString AppLocalizationsPt::supNewReply() const { return QStringLiteral("Nova resposta"); }
QString AppLocalizationsPt::supRefresh() const { return QStringLiteral("Atualizar"); }
QString AppLocalizationsPt::supReplyHint() const { return QStringLiteral("Escreva uma mensagem…"); }
// A resolved ticket still accepts a reply, and replying reopens it, while a closed one does not.
// The reply box must therefore stay available in this state for the text to be true.
QString AppLocalizationsPt::supResolvedNote() const { return QStringLiteral("O suporte marcou este chamado como resolvido. Se o problema continuar, é só responder que ele será reaberto."); }
QString AppLocalizationsPt::supSend() const { return QStringLiteral("Enviar"); }
// Places the tab name between two literals, so the second one starts with a space. It is addressed
// to a user who has not signed in yet, whereas supErrUnauthorized asks for a new sign-in.
QString AppLocalizationsPt::supSignInHint() const { return catalogueText(u"Entre na aba ", subAccountTitle(), u" para abrir chamados e ver as respostas."); }
QString AppLocalizationsPt::supStatusClosed() const { return QStringLiteral("Fechado"); }
QString AppLocalizationsPt::supStatusInProgress() const { return QStringLiteral("Em andamento"); }
// Says who has to act next: support here, the user in supStatusWaitingUser. Both begin with
// "Aguardando", so the ending is what tells them apart and should not be cut off by a narrow
// column.
QString AppLocalizationsPt::supStatusOpen() const { return QStringLiteral("Aguardando o suporte"); }
QString AppLocalizationsPt::supStatusResolved() const { return QStringLiteral("Resolvido"); }
QString AppLocalizationsPt::supStatusWaitingUser() const { return QStringLiteral("Aguardando sua resposta"); }
QString AppLocalizationsPt::supSubject() const { return QStringLiteral("Resumo do problema"); }
QString AppLocalizationsPt::supSubjectHint() const { return QStringLiteral("Por exemplo: o bot não aperta “Batalha”"); }
// The minimum of 3 characters is written into the text and must match the check on the subject
// field. Whether spaces count is not stated, so the check decides that.
QString AppLocalizationsPt::supSubjectTooShort() const { return QStringLiteral("Pelo menos 3 caracteres"); }
QString AppLocalizationsPt::supTeam() const { return QStringLiteral("Suporte"); }
QString AppLocalizationsPt::supTelegram() const { return QStringLiteral("Fale conosco no Telegram"); }
QString AppLocalizationsPt::supTelegramHint() const { return QStringLiteral("Pergunta rápida? Pergunte no Telegram."); }
QString AppLocalizationsPt::supTitle() const { return QStringLiteral("Suporte"); }
QString AppLocalizationsPt::supYou() const { return QStringLiteral("Você"); }
QString AppLocalizationsPt::btnClose() const { return QStringLiteral("Fechar"); }
QString AppLocalizationsPt::newsOpenAll() const { return QStringLiteral("Todas as notícias"); }
// Reports a failure that does not stop the work: the bot goes on with the version already
// installed. It should be shown only when that version is really being started.
QString AppLocalizationsPt::updBotFailed() const { return QStringLiteral("Falha ao atualizar o bot — executando a versão atual"); }
// Means that the check itself could not be made, so it says nothing about whether a newer version
// exists. Do not replace it with updUpToDate when the server cannot be reached.
QString AppLocalizationsPt::updCheckFailed() const { return QStringLiteral("Não foi possível verificar atualizações: sem conexão com o servidor"); }
QString AppLocalizationsPt::updDownloadInstaller() const { return QStringLiteral("Baixar o instalador"); }
QString AppLocalizationsPt::updDownloading() const { return QStringLiteral("Baixando atualização…"); }
QString AppLocalizationsPt::updLater() const { return QStringLiteral("Depois"); }
// Starts in lower case because it is a phrase to be placed inside another sentence, not a message
// of its own.
QString AppLocalizationsPt::updLauncherFailedUnknown() const { return QStringLiteral("motivo desconhecido"); }
QString AppLocalizationsPt::updLauncherTitle() const { return QStringLiteral("Atualização do launcher disponível"); }
// Contradicts a choice to postpone, so updLater should not be offered alongside it.
QString AppLocalizationsPt::updMandatory() const { return QStringLiteral("Esta atualização é obrigatória."); }
QString AppLocalizationsPt::updNow() const { return QStringLiteral("Atualizar"); }
QString AppLocalizationsPt::updRetry() const { return QStringLiteral("Tentar novamente"); }

} // namespace bf
