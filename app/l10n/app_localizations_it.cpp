/*
 * Supplies the Italian wording for the launcher's interface, one const method per message, each
 * returning a new QString. Messages that carry a run-time value pass their pieces in reading order
 * to catalogueText; fixed messages return a QStringLiteral. Two support messages sit between the
 * groups: they take no argument, but build their text around subAccountTitle() so that the tab
 * name has one source. No method reads or changes member data, so calls need no order. Callers
 * choose which message fits a situation and supply values already formatted for display.
 */
#include "l10n/app_localizations_it.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here and not inside the class, so the destructor's code is emitted in this translation
// unit. By the language rules a destructor first defaulted outside its class counts as
// user-provided, which makes the type not trivially destructible.
AppLocalizationsIt::~AppLocalizationsIt() = default;

// The literals carry their own spaces and punctuation, so the space after the colon must stay
// inside the quotes. Passing "2.4.1" gives "Versione del bot: 2.4.1". An empty version is not
// treated specially: the label would stand alone. Use aboutBotVersionUnknown when there is no bot
// version to show.
QString AppLocalizationsIt::aboutBotVersion(const QString &version) const { return catalogueText(u"Versione del bot: ", version); }
QString AppLocalizationsIt::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Versione del launcher: ", version); }
QString AppLocalizationsIt::aboutServer(const QString &host) const { return catalogueText(u"Indirizzo del server: ", host); }
QString AppLocalizationsIt::aboutSite(const QString &host) const { return catalogueText(u"Sito: ", host); }
// Here the argument comes first and the literal second, so the text starts with whatever case the
// caller passes. With the name from taskArena it reads "Arena: dopo una sconfitta".
QString AppLocalizationsIt::adsOnLoss(const QString &task) const { return catalogueText(task, u": dopo una sconfitta"); }
// Written as a label and a number, not as a counted noun, so no singular or plural form has to be
// chosen. 0, 1 and 7 give "Posti: 0", "Posti: 1" and "Posti: 7". emotionsSummary works the same
// way.
QString AppLocalizationsIt::adsSummary(int count) const { return catalogueText(u"Posti: ", count); }
// The button label is a parameter, so the sentence can quote exactly what the button shows. The
// guillemets are part of the text around it; pass the bare label, or the quotes will be doubled.
// This variant is for a bot that keeps exiting with an error; the next two cover a bot that stops
// responding and one that cannot be started.
QString AppLocalizationsIt::botRestartGaveUp(const QString &button) const { return catalogueText(u"Riavvio automatico interrotto: il bot continua a chiudersi con un errore. Premi «", button, u"»; se succede ancora, scrivi all'assistenza"); }
QString AppLocalizationsIt::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Riavvio automatico interrotto: il bot smette di rispondere più e più volte. Premi «", button, u"»; se succede ancora, scrivi all'assistenza"); }
// The advice differs from the other two give-up messages. Here the button is offered as a way to
// see the reason, not as a retry that might help, so the label passed must belong to an action
// that fits that promise.
QString AppLocalizationsIt::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Riavvio automatico interrotto: impossibile avviare il bot. Forse l'antivirus ha rimosso i file del bot — reinstalla il launcher o premi «", button, u"» per vedere il motivo"); }
// The parameter order is not the display order: cause comes first in the signature but last in the
// text. Both are QString, so swapped arguments compile and give a wrong sentence. With cause "X"
// and button "Avvia bot", the end reads "premi «Avvia bot». Causa: X".
QString AppLocalizationsIt::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"Il bot si è chiuso mentre attendeva una tua azione — nessun riavvio automatico. Risolvi la causa e premi «", button, u"». Causa: ", cause); }
// All three parameters are int, so only their order tells them apart: delay, current attempt,
// attempt limit. A call with (30, 2, 5) ends in "riavvio tra 30 s (tentativo 2 di 5)". The attempt
// is shown as passed, so it has to count from 1 to read naturally. The unit is the symbol "s",
// which avoids choosing between "secondo" and "secondi".
QString AppLocalizationsIt::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Il bot si è chiuso inaspettatamente — riavvio tra ", seconds, u" s (tentativo ", attempt, u" di ", maxAttempts, u")"); }
QString AppLocalizationsIt::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Il bot non risponde — riavvio tra ", seconds, u" s (tentativo ", attempt, u" di ", maxAttempts, u")"); }
// Has no delay, because it reports a restart already done, while the two waiting messages count
// down to one. (1, 5) gives "(tentativo 1 di 5)".
QString AppLocalizationsIt::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"Il bot è stato riavviato dopo un errore (tentativo ", attempt, u" di ", maxAttempts, u")"); }
// The bot's own message goes last, so text of any length, language or punctuation can follow
// without breaking the Italian sentence. "Attività" names the tab whose title comes from tabTasks,
// but it is typed out here, so renaming the tab means editing this line as well.
QString AppLocalizationsIt::configProblem(const QString &message) const { return catalogueText(u"Impossibile caricare config.json, quindi il bot ha disattivato tutte le attività — attiva quelle necessarie nella scheda Attività. Messaggio del bot: ", message); }
QString AppLocalizationsIt::emotionsSummary(int count) const { return catalogueText(u"Icone: ", count); }
// Starts in lower case because it is a fragment to be placed after other text, not a sentence. 15
// gives "giro ogni 15 min". The value must already be in minutes; nothing is converted here.
QString AppLocalizationsIt::emotionsSummaryWalk(int minutes) const { return catalogueText(u"giro ogni ", minutes, u" min"); }
// Shows the accepted range with both ends named, lower bound first: (1, 60) gives "Da 1 a 60". The
// bounds are passed in, so this text follows the limits the caller applies. The unit is left out
// because the field label, emotionsWalkDelay, already says "min".
QString AppLocalizationsIt::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"Da ", min, u" a ", max); }
QString AppLocalizationsIt::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Patch ", version); }
// The code is a signed int and is shown as such. A 32-bit exit code with the top bit set therefore
// appears negative: 0xC0000005 is shown as -1073741819. Keep that in mind when comparing a user's
// message with documentation that lists codes in hexadecimal.
QString AppLocalizationsIt::procExited(int code) const { return catalogueText(u"Il bot si è chiuso inaspettatamente (codice ", code, u")"); }
// Describes a half success: the running bot uses the new settings, but the file still holds the
// old ones, so a restart brings those back. It must not be mixed up with settingsNotSaved, where
// the bot is not running, or settingsNotConfirmed, where no confirmation came.
QString AppLocalizationsIt::settingsNotWritten(const QString &error) const { return catalogueText(u"Impostazioni applicate ma non scritte in config.json (", error, u") — al riavvio del bot torneranno le impostazioni precedenti"); }
QString AppLocalizationsIt::stopReasonOther(const QString &reason) const { return catalogueText(u"Motivo: ", reason); }
QString AppLocalizationsIt::supNumber(int number) const { return catalogueText(u"N. ", number); }
// For a round whose total is not given; taskRoundOf is the form with a total. 3 gives "turno 3",
// while (3, 10) gives "3 di 10".
QString AppLocalizationsIt::taskRoundNo(int round) const { return catalogueText(u"turno ", round); }
// The first piece is a number, not a literal, so both numbers must be passed as separate pieces.
// Both are int, and swapping them compiles: the current round comes first, then the total.
QString AppLocalizationsIt::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" di ", rounds); }
QString AppLocalizationsIt::taskWaiting(const QString &task) const { return catalogueText(task, u" · in attesa"); }
// The time is an already formatted string, so its format is the caller's choice. ("Arena",
// "14:30") gives "Arena · in attesa fino alle 14:30". When no end time is known, use taskWaiting
// and not an empty time, which would leave the phrase cut off after "alle".
QString AppLocalizationsIt::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · in attesa fino alle ", time); }
// The fields argument is a ready-made list in one string, such as "a, b". The literal after it
// starts with a full stop, so the list must not end with one. The closing advice matters: the
// values on screen are defaults, not what the bot holds, until the user checks and saves them.
QString AppLocalizationsIt::tasksUnreadable(const QString &fields) const { return catalogueText(u"Il bot ha inviato valori che il launcher non riesce a leggere: ", fields, u". Al loro posto sono mostrati i valori predefiniti e gli interruttori sono disattivati — controlla queste impostazioni e salvale di nuovo"); }
// Lower case because it is the short summary form, a counterpart to travelSummaryAsap. It takes
// the times as one joined string: "09:00, 13:00" gives "alle 09:00, 13:00". For an empty list
// there is travelNoTimes, since this text would end after "alle".
QString AppLocalizationsIt::travelSummaryScheduled(const QString &times) const { return catalogueText(u"alle ", times); }
QString AppLocalizationsIt::travelTimesLimit(int max) const { return catalogueText(u"Puoi impostare fino a ", max, u" orari"); }
// The version stands in the middle of the sentence and belongs to the bot, while updLauncherBody
// has a similar sentence about the launcher. The user is told to stop the bot and check again, so
// the text suits only a running bot.
QString AppLocalizationsIt::updBotStopFirst(const QString &version) const { return catalogueText(u"È disponibile la versione ", version, u" del bot. Ferma il bot e controlla di nuovo"); }
QString AppLocalizationsIt::updBotUpdated(const QString &version) const { return catalogueText(u"Bot aggiornato alla versione ", version); }
QString AppLocalizationsIt::updLauncherBody(const QString &version) const { return catalogueText(u"La versione ", version, u" è pronta per l'installazione. Il launcher si riavvierà."); }
QString AppLocalizationsIt::updLauncherDone(const QString &version) const { return catalogueText(u"Launcher aggiornato alla versione ", version); }
// Ends with "Motivo: ", so the reason must be readable on its own. When none is known,
// updLauncherFailedUnknown supplies a phrase that fits there. The matching title,
// updLauncherFailedTitle, takes the version that could not be installed, not the one still in use.
QString AppLocalizationsIt::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"Il launcher è ancora alla versione precedente. Motivo: ", reason); }
QString AppLocalizationsIt::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Impossibile aggiornare il launcher alla versione ", version); }
// Launcher version first, bot version second. Both are strings, so the compiler cannot catch a
// swap. ("3.1", "2.0") gives "launcher 3.1, bot 2.0". When only the launcher's version can be
// stated, updUpToDateLauncher avoids an empty slot.
QString AppLocalizationsIt::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"Hai le versioni più recenti: launcher ", launcherVersion, u", bot ", botVersion); }
QString AppLocalizationsIt::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Hai la versione più recente del launcher: ", version); }
// The address is followed directly by a colon from the next literal, so pass it without trailing
// spaces or punctuation.
QString AppLocalizationsIt::verifyPromptText(const QString &email) const { return catalogueText(u"Conferma la tua email ", email, u": apri il link nell’email."); }
// Meant to be rebuilt as the countdown runs, since the result is a plain string that does not
// update itself. 42 gives "Di nuovo tra 42 s". At 0 it would still print "0 s", so the caller has
// to switch back to verifyResend when the wait ends.
QString AppLocalizationsIt::verifyResendCooldown(int seconds) const { return catalogueText(u"Di nuovo tra ", seconds, u" s"); }

// From here on the texts are fixed. QStringLiteral builds the UTF-16 data at compile time, so
// returning one needs no conversion or heap allocation at run time. It accepts only a string
// literal, so a message that needs a value must use catalogueText. The texts contain characters
// outside ASCII, so the file has to be compiled with the encoding it is saved in.
QString AppLocalizationsIt::authEmail() const { return QStringLiteral("E-mail"); }
QString AppLocalizationsIt::authErrorAccountDisabled() const { return QStringLiteral("Il tuo account è stato bloccato"); }
QString AppLocalizationsIt::authErrorInsecureUrl() const { return QStringLiteral("L'indirizzo del server deve iniziare con https://"); }
// Names the e-mail and password together without saying which was wrong. Keep it that way: a more
// precise text would reveal whether an address has an account.
QString AppLocalizationsIt::authErrorInvalid() const { return QStringLiteral("E-mail o password non validi"); }
QString AppLocalizationsIt::authErrorNetwork() const { return QStringLiteral("Backend non raggiungibile. Controlla l'indirizzo e la rete"); }
// Speaks of a few minutes, while supErrRateLimited speaks of an hour. The two waits belong to
// different limits, so the messages cannot be exchanged, although both mean "too many requests".
// Neither wait is a parameter; a changed limit means a changed text.
QString AppLocalizationsIt::authErrorRateLimited() const { return QStringLiteral("Troppi tentativi. Attendi qualche minuto e riprova"); }
QString AppLocalizationsIt::authErrorUnknown() const { return QStringLiteral("Accesso non riuscito"); }
QString AppLocalizationsIt::authLoggingIn() const { return QStringLiteral("Accesso in corso..."); }
QString AppLocalizationsIt::authLogin() const { return QStringLiteral("Accedi"); }
QString AppLocalizationsIt::authPassword() const { return QStringLiteral("Password"); }
QString AppLocalizationsIt::authSubtitle() const { return QStringLiteral("Usa le stesse credenziali del sito web"); }
// Same word as authLogin, but one is a heading and the other a button. They stay separate so that
// either can be reworded without changing the other.
QString AppLocalizationsIt::authTitle() const { return QStringLiteral("Accedi"); }
QString AppLocalizationsIt::signInCreateAccount() const { return QStringLiteral("Crea account"); }
QString AppLocalizationsIt::signInForgotPassword() const { return QStringLiteral("Password dimenticata?"); }
QString AppLocalizationsIt::signInRegisterHint() const { return QStringLiteral("Dopo la registrazione, conferma l’email e accedi qui con gli stessi dati."); }
QString AppLocalizationsIt::signInReloginAfterVerify() const { return QStringLiteral("Email confermata — accedi di nuovo"); }
QString AppLocalizationsIt::signInSettings() const { return QStringLiteral("Lingua e impostazioni"); }
QString AppLocalizationsIt::signInSiteFailed() const { return QStringLiteral("Impossibile aprire il sito web"); }
QString AppLocalizationsIt::splashLoading() const { return QStringLiteral("Verifica dell’accesso…"); }
QString AppLocalizationsIt::authLogout() const { return QStringLiteral("Esci"); }
QString AppLocalizationsIt::authRefresh() const { return QStringLiteral("Aggiorna stato"); }
QString AppLocalizationsIt::btnCancel() const { return QStringLiteral("Annulla"); }
QString AppLocalizationsIt::subAccountTitle() const { return QStringLiteral("Account"); }
// Warns about a side effect, not only about leaving the account: the bot is stopped too. If
// logging out ever leaves the bot running, this text has to change with it.
QString AppLocalizationsIt::subLogoutBody() const { return QStringLiteral("Il bot verrà arrestato. Accedi di nuovo per avviarlo."); }
QString AppLocalizationsIt::subLogoutTitle() const { return QStringLiteral("Uscire dall’account?"); }
QString AppLocalizationsIt::verifyConfirmed() const { return QStringLiteral("Ho confermato"); }
QString AppLocalizationsIt::verifyResend() const { return QStringLiteral("Invia di nuovo l’email"); }
// The condition at the start is deliberate wording to preserve: it promises an e-mail only if the
// address is still unconfirmed. Shortening it to "e-mail sent" would be false for an address that
// is already confirmed.
QString AppLocalizationsIt::verifyResent() const { return QStringLiteral("Se l’indirizzo non è ancora confermato, l’email arriverà entro un paio di minuti. Controlla la cartella spam."); }
// Quotes the label from verifyConfirmed word for word, but as typed text and not by a call. Change
// both together, or the user is told to press a button that carries another name.
QString AppLocalizationsIt::verifyStillPending() const { return QStringLiteral("L’email non è ancora confermata — apri il link nell’email e premi di nuovo «Ho confermato»."); }
// The retry interval is part of the sentence. If the interval is no longer one minute, the banner
// has to be edited, because no value is passed in.
QString AppLocalizationsIt::offlineBanner() const { return QStringLiteral("Nessuna connessione al server. Nuovo tentativo ogni minuto."); }
QString AppLocalizationsIt::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsIt::tabNews() const { return QStringLiteral("Novità"); }
QString AppLocalizationsIt::tabSettings() const { return QStringLiteral("Impostazioni"); }
QString AppLocalizationsIt::tabSupport() const { return QStringLiteral("Assistenza"); }
// "Attività" has the same form in singular and plural. Here it names the tab with all tasks, while
// statTask uses the same word for a single one. Other messages refer to the tab by this title,
// among them configProblem.
QString AppLocalizationsIt::tabTasks() const { return QStringLiteral("Attività"); }
QString AppLocalizationsIt::aboutBotVersionUnknown() const { return QStringLiteral("Bot: non installato"); }
QString AppLocalizationsIt::aboutTitle() const { return QStringLiteral("Informazioni"); }
QString AppLocalizationsIt::paletteAmber() const { return QStringLiteral("Ambra"); }
QString AppLocalizationsIt::paletteEmerald() const { return QStringLiteral("Smeraldo"); }
QString AppLocalizationsIt::paletteGold() const { return QStringLiteral("Oro"); }
QString AppLocalizationsIt::paletteIce() const { return QStringLiteral("Ghiaccio"); }
QString AppLocalizationsIt::paletteMono() const { return QStringLiteral("Monocromatico"); }
QString AppLocalizationsIt::paletteRuby() const { return QStringLiteral("Rubino"); }
QString AppLocalizationsIt::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsIt::paletteSapphire() const { return QStringLiteral("Zaffiro"); }
QString AppLocalizationsIt::paletteTeal() const { return QStringLiteral("Turchese"); }
QString AppLocalizationsIt::settingsLanguage() const { return QStringLiteral("Lingua"); }
QString AppLocalizationsIt::settingsPalette() const { return QStringLiteral("Schema colori"); }
QString AppLocalizationsIt::settingsTheme() const { return QStringLiteral("Tema"); }
QString AppLocalizationsIt::themeDark() const { return QStringLiteral("Scuro"); }
QString AppLocalizationsIt::themeLight() const { return QStringLiteral("Chiaro"); }
QString AppLocalizationsIt::themeSystem() const { return QStringLiteral("Sistema"); }
QString AppLocalizationsIt::updCheckButton() const { return QStringLiteral("Controlla aggiornamenti"); }
QString AppLocalizationsIt::updChecking() const { return QStringLiteral("Controllo in corso…"); }
QString AppLocalizationsIt::blockAds() const { return QStringLiteral("Pubblicità"); }
QString AppLocalizationsIt::blockEmotions() const { return QStringLiteral("Emozioni"); }
// Explains why no restart follows in this window: another launcher window has started the bot. It
// needs no attempt count or delay, unlike the botRestartWaiting messages, because nothing is
// scheduled here.
QString AppLocalizationsIt::botRestartElsewhere() const { return QStringLiteral("Il bot è stato avviato in un'altra finestra del launcher — qui non viene riavviato. Chiudi la finestra in più"); }
QString AppLocalizationsIt::btnLaunchServer() const { return QStringLiteral("Avvia bot"); }
QString AppLocalizationsIt::captchaNotice() const { return QStringLiteral("AI Captcha: il bot risolve da solo il captcha del gioco. Funziona al meglio con il gioco in russo o in inglese."); }
QString AppLocalizationsIt::captchaNoticeHide() const { return QStringLiteral("Nascondi"); }
// The two figures are the same amount in different units: 3 GB × 1024 = 3072 MB. Change them
// together. "Advanced" and "RAM 3072M" are left untranslated, since they point to entries in the
// emulator's own settings.
QString AppLocalizationsIt::hostMemoryLow() const { return QStringLiteral("Il computer sta esaurendo la memoria — riduci la memoria di LDPlayer a 3 GB (impostazioni → Advanced → RAM 3072M) e riavvialo"); }
QString AppLocalizationsIt::sessionReenter() const { return QStringLiteral("Tornare nel gioco se è stato aperto su un altro dispositivo"); }
// The required size is fixed text, width before height, and uses the multiplication sign "×" and
// not the letter x. If the bot's expected resolution changes, this message must follow, or users
// will set the wrong size.
QString AppLocalizationsIt::stopReasonBadResolution() const { return QStringLiteral("Risoluzione dell'emulatore errata — è richiesta 796×447"); }
QString AppLocalizationsIt::stopReasonErrorLimit() const { return QStringLiteral("Troppi errori di fila — il bot si è fermato, dettagli nel log"); }
QString AppLocalizationsIt::stopReasonGameNotInstalled() const { return QStringLiteral("Bracken Forge non è installato sull'emulatore"); }
// The file name and the key bot.max_cycles must stay exactly as spelled in the configuration;
// translating them would leave the user searching for a setting that does not exist.
QString AppLocalizationsIt::stopReasonMaxCycles() const { return QStringLiteral("Raggiunto il limite di cicli da config.json (bot.max_cycles)"); }
// One of three device messages that lead to different actions: here too many devices are
// connected, in stopReasonNoDevice no emulator was found, and in stopReasonNotEmulator only a
// phone or tablet is present. A shared text would send the user to the wrong remedy.
QString AppLocalizationsIt::stopReasonMultipleDevices() const { return QStringLiteral("Più dispositivi connessi — lascia un solo emulatore"); }
QString AppLocalizationsIt::stopReasonNoDevice() const { return QStringLiteral("Emulatore non trovato — avvia LDPlayer"); }
QString AppLocalizationsIt::stopReasonNoTasks() const { return QStringLiteral("Nessuna attività attiva"); }
QString AppLocalizationsIt::stopReasonNotEmulator() const { return QStringLiteral("È connesso solo un telefono o un tablet — il bot funziona solo con un emulatore"); }
// Refers to one-off tasks ("singola"), not to cyclic ones, and contains its limit of 3 failures in
// a row as text. Use the same word as taskCyclicOff, so that users recognise the kind of task
// meant.
QString AppLocalizationsIt::stopReasonTaskFailed() const { return QStringLiteral("Non tutte le attività sono state completate: un'attività singola è fallita 3 volte di fila — vedi il log"); }
QString AppLocalizationsIt::stopReasonTokenRevoked() const { return QStringLiteral("L'accesso su questo PC è stato revocato — accedi di nuovo e avvia il bot"); }
QString AppLocalizationsIt::stopReasonUnknownState() const { return QStringLiteral("Errore interno del bot — riavvia il bot"); }
QString AppLocalizationsIt::stopReasonUpdateRequired() const { return QStringLiteral("Questa versione del bot è obsoleta — riavvia il launcher, aggiornerà il bot"); }
QString AppLocalizationsIt::taskArena() const { return QStringLiteral("Arena"); }
QString AppLocalizationsIt::taskCathedral() const { return QStringLiteral("Cattedrale Oscura"); }
QString AppLocalizationsIt::taskColosseum() const { return QStringLiteral("Colosseo"); }
QString AppLocalizationsIt::taskDungeon() const { return QStringLiteral("Segrete"); }
QString AppLocalizationsIt::taskGemBay() const { return QStringLiteral("Baia delle Gemme"); }
QString AppLocalizationsIt::taskInvasion() const { return QStringLiteral("Invasione"); }
QString AppLocalizationsIt::taskLighthouse() const { return QStringLiteral("Faro"); }
QString AppLocalizationsIt::taskPortal() const { return QStringLiteral("Portale"); }
QString AppLocalizationsIt::taskTitanic() const { return QStringLiteral("Scavi del Titano"); }
QString AppLocalizationsIt::taskTower() const { return QStringLiteral("Torre"); }
QString AppLocalizationsIt::taskTravel() const { return QStringLiteral("Viaggio"); }
QString AppLocalizationsIt::taskTreasureHunt() const { return QStringLiteral("Caccia al tesoro"); }
// A product name, kept the same as in the text of newsTitle. That title repeats it by hand, so a
// new name must be entered in both places.
QString AppLocalizationsIt::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsIt::autoScroll() const { return QStringLiteral("Scorrimento automatico"); }
QString AppLocalizationsIt::botActivityCastleOnly() const { return QStringLiteral("Solo castello"); }
QString AppLocalizationsIt::botActivitySessionHold() const { return QStringLiteral("In attesa: altro dispositivo o inattività"); }
QString AppLocalizationsIt::botActivityWalk() const { return QStringLiteral("Giro del castello"); }
QString AppLocalizationsIt::btnCancelRestart() const { return QStringLiteral("Annulla riavvio"); }
// Starts the tasks, while btnLaunchServer starts the bot itself. The same split applies to btnStop
// and btnStopServer. Keep the object in the longer labels, as it tells the user which of the two
// will start or stop.
QString AppLocalizationsIt::btnStart() const { return QStringLiteral("Avvia attività"); }
QString AppLocalizationsIt::btnStop() const { return QStringLiteral("Ferma"); }
QString AppLocalizationsIt::btnStopServer() const { return QStringLiteral("Ferma bot"); }
QString AppLocalizationsIt::clear() const { return QStringLiteral("Cancella"); }
QString AppLocalizationsIt::connConnected() const { return QStringLiteral("Connesso"); }
QString AppLocalizationsIt::connConnecting() const { return QStringLiteral("Connessione..."); }
QString AppLocalizationsIt::connDisconnected() const { return QStringLiteral("Nessuna connessione al bot"); }
QString AppLocalizationsIt::fsmCloseAds() const { return QStringLiteral("Chiusura pubblicità"); }
// Says that the work was finished. fsmStop says the bot was halted and fsmIdle that it is
// inactive, so the three resting states need different words even though nothing is running in any
// of them.
QString AppLocalizationsIt::fsmDone() const { return QStringLiteral("Tutte le attività completate"); }
QString AppLocalizationsIt::fsmIdle() const { return QStringLiteral("Inattivo"); }
QString AppLocalizationsIt::fsmInit() const { return QStringLiteral("Inizializzazione"); }
QString AppLocalizationsIt::fsmMainMenu() const { return QStringLiteral("Menu principale"); }
QString AppLocalizationsIt::fsmRecover() const { return QStringLiteral("Ripristino"); }
QString AppLocalizationsIt::fsmRunTask() const { return QStringLiteral("Attività in corso"); }
QString AppLocalizationsIt::fsmStartGame() const { return QStringLiteral("Avvio del gioco"); }
QString AppLocalizationsIt::fsmStop() const { return QStringLiteral("Fermato"); }
QString AppLocalizationsIt::fsmWaitDevice() const { return QStringLiteral("In attesa dell'emulatore"); }
QString AppLocalizationsIt::logCopyAll() const { return QStringLiteral("Copia tutto il log"); }
QString AppLocalizationsIt::logCopied() const { return QStringLiteral("Log copiato negli appunti"); }
// Placeholder for an empty log. It tells the user what will fill the space, so an empty panel is
// not mistaken for a failure.
QString AppLocalizationsIt::logEmpty() const { return QStringLiteral("I log appariranno qui dopo l'avvio del bot"); }
QString AppLocalizationsIt::logTitle() const { return QStringLiteral("Log"); }
QString AppLocalizationsIt::noticeHowToFix() const { return QStringLiteral("Come risolvere"); }
QString AppLocalizationsIt::serverLaunchFailed() const { return QStringLiteral("Impossibile avviare il bot"); }
QString AppLocalizationsIt::serverRunning() const { return QStringLiteral("Server in esecuzione"); }
QString AppLocalizationsIt::serverStopped() const { return QStringLiteral("Server fermo"); }
QString AppLocalizationsIt::statCycles() const { return QStringLiteral("Cicli"); }
QString AppLocalizationsIt::statErrors() const { return QStringLiteral("Errori"); }
QString AppLocalizationsIt::statStatus() const { return QStringLiteral("Stato"); }
QString AppLocalizationsIt::statTask() const { return QStringLiteral("Attività"); }
// Ends with a colon because the rejected items are meant to follow. settingsRejectedTaskOrder and
// settingsRejectedTasks are worded as plain noun phrases so that they can stand after it.
QString AppLocalizationsIt::settingsRejected() const { return QStringLiteral("Il bot ha rifiutato le impostazioni:"); }
QString AppLocalizationsIt::settingsRejectedTaskOrder() const { return QStringLiteral("Ordine delle attività"); }
QString AppLocalizationsIt::settingsRejectedTasks() const { return QStringLiteral("Impostazioni delle attività"); }
QString AppLocalizationsIt::adsAllPlaces() const { return QStringLiteral("Tutti i posti"); }
QString AppLocalizationsIt::adsCastleFood() const { return QStringLiteral("Mele nel castello"); }
// Uses typographic quotes “ ” inside the text. A plain ASCII quote would end the literal unless it
// were escaped. The quoted words are what the user sees in the game, so they should be compared
// with the game's Italian text before being reworded.
QString AppLocalizationsIt::adsCastleFoodHint() const { return QStringLiteral("L'offerta “Stai finendo le mele?” nel castello: guarda una pubblicità per il cibo"); }
// The quoted block name is the text of blockAds, typed by hand. Renaming that block without
// editing this line would point the user to a block that is not there.
QString AppLocalizationsIt::adsOffInBlock() const { return QStringLiteral("La pubblicità è disattivata nel blocco “Pubblicità”"); }
QString AppLocalizationsIt::adsPlaces() const { return QStringLiteral("Dove guardare"); }
QString AppLocalizationsIt::arenaDisconnected() const { return QStringLiteral("Connettiti al bot per modificare le impostazioni"); }
// The sign ≥ makes zero a valid entry; only negative numbers and values that are not whole numbers
// are described as wrong.
QString AppLocalizationsIt::arenaInvalidInt() const { return QStringLiteral("Inserisci un numero intero ≥ 0"); }
// The range 0 to 5 is repeated in arenaPowerCeilingHint and rivalPowerCeilingHint. All three are
// fixed text, so a new upper bound has to be entered in each of them and in the check that leads
// to this message.
QString AppLocalizationsIt::arenaInvalidPowerCeiling() const { return QStringLiteral("Il limite di potenza deve essere tra 0 e 5"); }
QString AppLocalizationsIt::arenaLoading() const { return QStringLiteral("Caricamento impostazioni..."); }
QString AppLocalizationsIt::arenaMinApples() const { return QStringLiteral("Mele min. per il cibo"); }
QString AppLocalizationsIt::arenaMinTickets() const { return QStringLiteral("Biglietti min."); }
QString AppLocalizationsIt::arenaParticipation() const { return QStringLiteral("Tipo di partecipazione"); }
QString AppLocalizationsIt::arenaPowerCeiling() const { return QStringLiteral("Limite di potenza"); }
// The limit is a factor on the player's own power, not an absolute figure. With a limit of 1.5 and
// a power of 1000, opponents up to 1500 qualify. If there are none, the text promises an attack on
// the weakest, so here the limit is a preference. In rivalPowerCeilingHint it is a strict bound.
QString AppLocalizationsIt::arenaPowerCeilingHint() const { return QStringLiteral("Attacca avversari con potenza ≤ limite × la tua (0–5). Se non ce ne sono, il più debole: il bot non salta mai una fase"); }
QString AppLocalizationsIt::blockAdsHint() const { return QStringLiteral("Pubblicità con ricompensa che il bot guarda per te. Le pubblicità che si aprono da sole vengono sempre chiuse."); }
// Stands for a block that is switched off, while blockOldBot stands for one the running bot is too
// old to configure. Showing the first in place of the second would suggest a switch that the user
// cannot use.
QString AppLocalizationsIt::blockOff() const { return QStringLiteral("Disattivato"); }
QString AppLocalizationsIt::blockOldBot() const { return QStringLiteral("Aggiorna il bot per configurarlo qui"); }
QString AppLocalizationsIt::cathedralDifficulty() const { return QStringLiteral("Difficoltà"); }
QString AppLocalizationsIt::cathedralMode() const { return QStringLiteral("Modalità"); }
QString AppLocalizationsIt::cathedralModeBossSpeedrun() const { return QStringLiteral("Speedrun dei boss"); }
QString AppLocalizationsIt::cathedralModeClearAll() const { return QStringLiteral("Ripulisci tutto"); }
QString AppLocalizationsIt::cathedralParticipation() const { return QStringLiteral("Partecipazione"); }
QString AppLocalizationsIt::cathedralPaymentFallback() const { return QStringLiteral("Se la risorsa scelta finisce, paga con l'altra"); }
// Describes the option as off by default: payment uses the chosen resource alone. It covers both
// directions, keys in place of food and food in place of keys, so the one text fits whichever
// resource was picked.
QString AppLocalizationsIt::cathedralPaymentFallbackHint() const { return QStringLiteral("Di default il bot paga solo con la risorsa scelta. Attiva l'opzione per pagare con l'altra quando la risorsa scelta non basta: chiavi invece del cibo o cibo invece delle chiavi"); }
// States the opposite of cathedralPaymentFallbackHint: an older bot uses the other resource
// whenever the chosen one runs out. The two must not be shown together; which one is true depends
// on the bot's version.
QString AppLocalizationsIt::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Questa versione del bot paga sempre con l'altra risorsa quando quella scelta finisce: chiavi invece del cibo o cibo invece delle chiavi. Aggiorna il bot per pagare solo con quella scelta"); }
QString AppLocalizationsIt::cathedralRepeatUntilResources() const { return QStringLiteral("Ripeti finché bastano le risorse"); }
// The text says that the run count is ignored while this option is on. The resources are then the
// only limit it names, which is why it should not be read as an addition to the count.
QString AppLocalizationsIt::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Ignora il numero di esecuzioni e avvia subito la Cattedrale successiva finché c'è abbastanza per pagare la partecipazione"); }
// Long on purpose, as it also sets out what the bot will not do: return on the same day to an
// opponent it lost to, or press refresh when that costs gems. lighthouseHint repeats most of it,
// but there the squad already in place fights and not the best one. Keep that difference when
// editing either text.
QString AppLocalizationsIt::colosseumHint() const { return QStringLiteral("Il bot combatte le battaglie del Colosseo finché c'è energia: dall'alto in basso nell'elenco degli avversari, con la squadra migliore, usando la Battaglia rapida quando disponibile, a velocità 2x. Non torna lo stesso giorno da un avversario contro cui ha perso. Quando non resta nessuno da affrontare, il bot preme Aggiorna — ma solo se è gratuito: non preme mai il pulsante con le gemme"); }
QString AppLocalizationsIt::diffHard() const { return QStringLiteral("Difficile"); }
QString AppLocalizationsIt::diffNightmare() const { return QStringLiteral("Incubo"); }
QString AppLocalizationsIt::diffNormal() const { return QStringLiteral("Normale"); }
QString AppLocalizationsIt::dungeonPartnerWait() const { return QStringLiteral("Se il compagno esce, attendere"); }
// Completes dungeonPartnerWait: the label offers a waiting time and this hint says what happens
// when it runs out. With partnerWaitNone chosen there is no time to run out.
QString AppLocalizationsIt::dungeonPartnerWaitHint() const { return QStringLiteral("Se non torna in tempo, l'incursione termina"); }
QString AppLocalizationsIt::dungeonTicket() const { return QStringLiteral("Biglietto d'ingresso"); }
// Quotes “Ferma”, the text of btnStop, as does emotionsWalkHint. Both copies are typed by hand and
// have to follow a change of that label. The second sentence matters to users because the bot
// keeps running even with no task switched on.
QString AppLocalizationsIt::emotionsHint() const { return QStringLiteral("Icone sopra le stanze del castello: il bot le tocca per raccogliere risorse e risolvere problemi. Se nessuna attività è attiva, il bot resta nel castello e continua a raccoglierle finché non premi “Ferma”."); }
QString AppLocalizationsIt::emotionsProblems() const { return QStringLiteral("Problemi"); }
QString AppLocalizationsIt::emotionsResources() const { return QStringLiteral("Risorse"); }
QString AppLocalizationsIt::emotionsWalk() const { return QStringLiteral("Giro del castello tra un'attività e l'altra"); }
// The unit is part of the label, so the number field needs none. The value entered is a pause in
// minutes, the same unit that emotionsSummaryWalk prints.
QString AppLocalizationsIt::emotionsWalkDelay() const { return QStringLiteral("Pausa tra i giri, min"); }
QString AppLocalizationsIt::emotionsWalkHint() const { return QStringLiteral("Il bot percorre un quadrato attorno alla vista attuale del castello — su, destra, giù e sinistra — e raccoglie risorse e icone in ogni vista. Se nessuna attività è attiva, continua a fare il giro del castello finché non premi “Ferma”."); }
QString AppLocalizationsIt::gemBayMinApples() const { return QStringLiteral("Mele min. per iniziare"); }
QString AppLocalizationsIt::invasionHint() const { return QStringLiteral("Il bot trova ogni Invasione sulla mappa del mondo e la completa: con una serie “Battaglie: N” se il cibo basta senza toccare la riserva, altrimenti una battaglia alla volta. Velocità di battaglia 2x. Il bot non usa gli incantesimi dell'eroe."); }
QString AppLocalizationsIt::invasionMinApples() const { return QStringLiteral("Cibo da tenere nel castello"); }
// The reserve is measured after the cost of the battle, and reaching it exactly is allowed. With a
// reserve of 500 and a cost of 100, 600 apples leave 500, so the battle starts; 550 would leave
// 450, so it does not. The word "meno" carries this rule.
QString AppLocalizationsIt::invasionMinApplesHint() const { return QStringLiteral("Riserva di mele che il bot non spende mai: una battaglia non inizia se dopo resterebbero meno mele."); }
QString AppLocalizationsIt::invasionWatchAdOnLossHint() const { return QStringLiteral("Dopo una sconfitta il bot guarda la pubblicità “Recupera subito le risorse” — il cibo speso viene restituito."); }
QString AppLocalizationsIt::lighthouseHint() const { return QStringLiteral("Il bot combatte le battaglie del Faro finché c'è energia: dall'alto in basso nell'elenco degli avversari, con la squadra già schierata, usando la Battaglia rapida quando disponibile, a velocità 2x. Non torna lo stesso giorno da un avversario contro cui ha perso. Quando non resta nessuno da affrontare, il bot preme Aggiorna — ma solo se è gratuito: non preme mai il pulsante con le gemme"); }
QString AppLocalizationsIt::partFood() const { return QStringLiteral("Con cibo"); }
// The order of the words is the order of use: food first, then tickets. partTicketThenFood is the
// reverse. Swapping the two texts would make the bot spend the resource the user meant to save,
// with nothing visibly wrong in the list.
QString AppLocalizationsIt::partFoodThenTicket() const { return QStringLiteral("Cibo, poi biglietti"); }
QString AppLocalizationsIt::partKeys() const { return QStringLiteral("Con chiavi"); }
QString AppLocalizationsIt::partTicket() const { return QStringLiteral("Con biglietti"); }
QString AppLocalizationsIt::partTicketThenFood() const { return QStringLiteral("Biglietti, poi cibo"); }
// Each waiting time has its own fixed text, so singular and plural ("1 minuto", "2 minuti") are
// simply written out. The amount is repeated in the method name, and the two must agree, because
// nothing in the code links them.
QString AppLocalizationsIt::partnerWait1m() const { return QStringLiteral("1 minuto"); }
QString AppLocalizationsIt::partnerWait2m() const { return QStringLiteral("2 minuti"); }
QString AppLocalizationsIt::partnerWait30s() const { return QStringLiteral("30 secondi"); }
QString AppLocalizationsIt::partnerWait5m() const { return QStringLiteral("5 minuti"); }
QString AppLocalizationsIt::partnerWaitNone() const { return QStringLiteral("Non attendere"); }
// The counter beside the switch is an upper limit, not a promise. With 5 set, a loss in the third
// battle ends the series there, and so does running out of food.
QString AppLocalizationsIt::portalHint() const { return QStringLiteral("Il bot sceglie il livello aperto più alto e combatte con la Battaglia automatica se il tuo abbonamento lo consente, altrimenti con “In battaglia!” a velocità 2x. Dopo una vittoria passa al livello successivo. Il contatore accanto all'interruttore indica quanti livelli di fila; una sconfitta o la mancanza di cibo interrompono prima la serie"); }
QString AppLocalizationsIt::portalWaitHealth() const { return QStringLiteral("Attendi la guarigione dei combattenti"); }
// Both times are fixed in the text. A check every 30 seconds for at most 15 minutes comes to about
// 30 tries (900 s / 30 s). If either value changes in the bot, this hint must change too.
QString AppLocalizationsIt::portalWaitHealthHint() const { return QStringLiteral("Se i combattenti non sono guariti dopo la battaglia precedente, il bot non avvia la battaglia e riprova ogni 30 secondi — per un massimo di 15 minuti. Se disattivato, combatte con la squadra così com'è"); }
// Written with a decimal comma, as usual in Italian. The factor 1,05 means that a player with a
// power of 1000 meets opponents up to 1050, hence the "5%" in the text. Stronger ones are skipped
// without spending energy, so a low factor may leave no battle to fight.
QString AppLocalizationsIt::rivalPowerCeilingHint() const { return QStringLiteral("Non attaccare avversari più forti della mia potenza × moltiplicatore (0–5): 1,05 significa al massimo il 5% più forti. Il bot salta questi avversari senza spendere energia"); }
QString AppLocalizationsIt::settingsNotConfirmed() const { return QStringLiteral("Il bot non ha confermato il salvataggio — controlla il log nella scheda Bot"); }
QString AppLocalizationsIt::settingsNotSaved() const { return QStringLiteral("Il bot non è in esecuzione — impostazioni non salvate"); }
QString AppLocalizationsIt::settingsSavedMark() const { return QStringLiteral("Salvato"); }
QString AppLocalizationsIt::smileBored() const { return QStringLiteral("Noia"); }
QString AppLocalizationsIt::smileDead() const { return QStringLiteral("Morte"); }
QString AppLocalizationsIt::smileFire() const { return QStringLiteral("Fuoco"); }
QString AppLocalizationsIt::smileFood() const { return QStringLiteral("Cibo"); }
QString AppLocalizationsIt::smileGhost() const { return QStringLiteral("Fantasma"); }
QString AppLocalizationsIt::smileRes() const { return QStringLiteral("Produzione"); }
QString AppLocalizationsIt::smileSleep() const { return QStringLiteral("Sonno"); }
QString AppLocalizationsIt::smileSteam() const { return QStringLiteral("Fumo"); }
QString AppLocalizationsIt::smileVomit() const { return QStringLiteral("Nausea"); }
QString AppLocalizationsIt::taskComingSoon() const { return QStringLiteral("Presto disponibile — non ancora implementato"); }
QString AppLocalizationsIt::taskCyclic() const { return QStringLiteral("In ciclo"); }
// Gives the present state first and then what a tap will do, which is the opposite state.
// taskCyclicOn mirrors it. If the two were exchanged, the tooltip would describe the reverse of
// both the state and the action.
QString AppLocalizationsIt::taskCyclicOff() const { return QStringLiteral("Singola: esegui una volta per avvio. Tocca per ripetere in ciclo"); }
QString AppLocalizationsIt::taskCyclicOn() const { return QStringLiteral("In ciclo: ripeti finché il bot è in esecuzione. Tocca per renderla singola"); }
QString AppLocalizationsIt::taskRepeatsTooltip() const { return QStringLiteral("Esecuzioni di fila (finché bastano le risorse)"); }
QString AppLocalizationsIt::taskWatchAd() const { return QStringLiteral("Guarda pubblicità per le ricompense"); }
QString AppLocalizationsIt::taskWatchAdHint() const { return QStringLiteral("Il bot tocca “Guarda” nella schermata dell'attività e chiude da solo la pubblicità quando appare il pulsante di chiusura. Tieni d'occhio l'emulatore"); }
QString AppLocalizationsIt::taskWatchAdOnLoss() const { return QStringLiteral("Guarda una pubblicità dopo una sconfitta"); }
QString AppLocalizationsIt::taskWatchAdOnLossHint() const { return QStringLiteral("Nella schermata di sconfitta il bot guarda la pubblicità “Recupera subito le risorse” — l'energia spesa per la battaglia viene restituita"); }
// The 🔁 symbol lies outside the basic Unicode plane and takes two UTF-16 code units, so the
// string's size() is one more than the characters seen. Code that cuts or indexes this text must
// not split the pair. The closing rule has two conditions: the one-off tasks are finished and no
// cyclic task is on.
QString AppLocalizationsIt::tasksCyclicHint() const { return QStringLiteral("L'icona 🔁 indica un'attività in ciclo: si ripete finché il bot è in esecuzione. Senza l'icona l'attività è singola: viene eseguita una volta per avvio e, quando tutte queste attività sono completate e nessuna è in ciclo, il bot si ferma da solo."); }
QString AppLocalizationsIt::tasksReorderHint() const { return QStringLiteral("Trascina le righe dalla maniglia a destra per impostare l'ordine di esecuzione. Il numero a sinistra è l'ordine di avvio."); }
QString AppLocalizationsIt::ticketFood() const { return QStringLiteral("Con cibo"); }
// The pair with ticketTorchThenFood again encodes the order of payment. These entries speak of
// torches, while the partFood group speaks of tickets, so the groups cannot share texts even
// though ticketFood and partFood read the same.
QString AppLocalizationsIt::ticketFoodThenTorch() const { return QStringLiteral("Cibo, poi torce"); }
QString AppLocalizationsIt::ticketTorch() const { return QStringLiteral("Con torce"); }
QString AppLocalizationsIt::ticketTorchThenFood() const { return QStringLiteral("Torce, poi cibo"); }
QString AppLocalizationsIt::titanicAttackBoss() const { return QStringLiteral("Attacca il boss"); }
QString AppLocalizationsIt::titanicAttackBossHint() const { return QStringLiteral("Colpisci il boss finché ci sono biglietti, poi vai agli scavi"); }
QString AppLocalizationsIt::titanicBossSpendAll() const { return QStringLiteral("Spendi tutti i biglietti"); }
QString AppLocalizationsIt::titanicBossTickets() const { return QStringLiteral("Limite biglietti per il boss"); }
// Tells the user that the number is not exact: the bot estimates tickets from how long the battle
// lasts. Without this hint, a small overshoot of the limit set under titanicBossTickets would look
// like an error.
QString AppLocalizationsIt::titanicBossTicketsHint() const { return QStringLiteral("Valore approssimativo — il bot lo stima in base alla durata della battaglia"); }
QString AppLocalizationsIt::titanicPickLimit() const { return QStringLiteral("Limite picconi per gli scavi"); }
QString AppLocalizationsIt::titanicPickLimitEnable() const { return QStringLiteral("Limita i picconi"); }
QString AppLocalizationsIt::titanicSquad() const { return QStringLiteral("Squadra per l'attacco al boss"); }
QString AppLocalizationsIt::titanicSquadBest() const { return QStringLiteral("Schiera i migliori"); }
QString AppLocalizationsIt::titanicSquadPrevious() const { return QStringLiteral("Squadra precedente"); }
// The three levels named here differ from diffNormal, diffHard and diffNightmare, which have other
// Italian names. Do not replace them with calls to those methods. The text also explains a quiet
// day: after a loss, that level is not tried again until the daily reset.
QString AppLocalizationsIt::towerHint() const { return QStringLiteral("Una volta al giorno il bot completa tutte le difficoltà della Torre — Facile, Difficile e Molto difficile — con la Battaglia automatica, schierando i titani migliori a velocità 2x. Se la Battaglia automatica si ferma per una sconfitta, il bot non ritenta quella difficoltà fino al reset giornaliero della Torre"); }
QString AppLocalizationsIt::travelAddTime() const { return QStringLiteral("Aggiungi orario"); }
QString AppLocalizationsIt::travelDuration() const { return QStringLiteral("Quale viaggio scegliere"); }
QString AppLocalizationsIt::travelDurationFast() const { return QStringLiteral("Prima i più brevi"); }
// States both the choice and the tie rule. Among trips of 2, 4 and 4 hours, the "longest first"
// setting takes the 4-hour trip that stands higher in the list. Only trips that can be started are
// compared.
QString AppLocalizationsIt::travelDurationHint() const { return QStringLiteral("Tra i viaggi che si possono iniziare, il bot sceglie il più breve o il più lungo per durata; a parità, quello più in alto nell'elenco"); }
QString AppLocalizationsIt::travelDurationLong() const { return QStringLiteral("Prima i più lunghi"); }
QString AppLocalizationsIt::travelHint() const { return QStringLiteral("Il bot ritira la ricompensa di un viaggio concluso, guarda la pubblicità se attivata e manda la squadra migliore in un nuovo viaggio. Legge dal timer quando la squadra tornerà e nel frattempo svolge le altre attività."); }
QString AppLocalizationsIt::travelMode() const { return QStringLiteral("Quando inviare"); }
QString AppLocalizationsIt::travelModeAsap() const { return QStringLiteral("Appena possibile"); }
QString AppLocalizationsIt::travelModeAsapHint() const { return QStringLiteral("Appena è possibile iniziare un viaggio — prima delle altre attività, indipendentemente dal loro ordine, ma senza interrompere quella in corso: subito dopo."); }
QString AppLocalizationsIt::travelModeScheduled() const { return QStringLiteral("Programmato"); }
// Each time opens a slot that lasts until the next one. With 09:00 and 13:00, a trip still running
// at 09:00 that ends at 11:00 is followed by a new one at once; if it ends after 13:00, the 09:00
// slot has lapsed and the next one applies. The times are those of the PC's clock, not the game's.
QString AppLocalizationsIt::travelModeScheduledHint() const { return QStringLiteral("Ora del PC. Ogni orario vale fino al successivo: se il viaggio precedente è ancora in corso, il bot ne invia uno nuovo appena termina, ma non oltre l'orario successivo."); }
QString AppLocalizationsIt::travelNoTimes() const { return QStringLiteral("Aggiungi almeno un orario: senza, nessun viaggio verrà inviato secondo la programmazione"); }
// Needed because a one-off task ignores the mode and schedule shown beside it. Without the hint, a
// user could set times that have no effect. "In ciclo" repeats the text of taskCyclic and should
// change with it.
QString AppLocalizationsIt::travelOneOffHint() const { return QStringLiteral("L'attività è singola: il bot controlla i viaggi una volta — ritira la ricompensa e, se possibile, invia subito un nuovo viaggio, ignorando modalità e programmazione. Se un viaggio è ancora in corso, non c'è nulla da inviare. Per continuare i viaggi tutto il giorno, attiva In ciclo (🔁)."); }
QString AppLocalizationsIt::travelSendTimes() const { return QStringLiteral("Orari di invio"); }
QString AppLocalizationsIt::travelSummaryAsap() const { return QStringLiteral("appena disponibile"); }
QString AppLocalizationsIt::travelWatchAdHint() const { return QStringLiteral("Nella finestra dei viaggi il bot guarda la pubblicità per ricompense di viaggio maggiori una volta per visita e la chiude da solo quando appare il pulsante di chiusura. Tieni d'occhio l'emulatore"); }
QString AppLocalizationsIt::treasureHuntBreakAll() const { return QStringLiteral("Rompi tutte le statuette"); }
// Explains both positions of the switch, off first. The figure of 20 statuettes is fixed text and
// describes a full field; if the event's field changes size, only an edit here corrects it.
QString AppLocalizationsIt::treasureHuntBreakAllHint() const { return QStringLiteral("Disattivato — colpire finché non si trovano la ricompensa speciale e la bacchetta magica, poi aggiornare il campo. Attivato — rompere tutte le 20 statuette, poi aggiornare il campo."); }
QString AppLocalizationsIt::treasureHuntHint() const { return QStringLiteral("Evento con i martelli: il bot lo apre dal calendario degli eventi e spende tutti i martelli sul campo delle statuette. Se l'evento non è in corso, l'attività viene saltata."); }
// Describes what happens when the option is switched off, since the label sessionReenter already
// states the positive case. The quoted window texts belong to the game, not to the launcher. The
// last sentence warns that the inactivity window looks the same, so switching the option off also
// leaves that one waiting for the user.
QString AppLocalizationsIt::sessionReenterHint() const { return QStringLiteral("Disattiva se giochi anche dal telefono: il bot non premerà «Riprova» nella finestra «Hai effettuato l'accesso da un altro dispositivo» e aspetterà. Premi tu il pulsante nella finestra del gioco e il bot continua; altrimenti torna da solo tra 30 minuti o più. La finestra di inattività «Aggiorna» è identica, quindi il bot non preme neanche quella."); }
QString AppLocalizationsIt::tasksCommon() const { return QStringLiteral("Per tutte le attività"); }
QString AppLocalizationsIt::newsEmpty() const { return QStringLiteral("Ancora nessuna novità."); }
QString AppLocalizationsIt::newsKindNews() const { return QStringLiteral("Novità"); }
// The label for patch news without a version. When a version is known, newsKindPatchVersion gives
// the shorter "Patch 1.2" form.
QString AppLocalizationsIt::newsKindPatch() const { return QStringLiteral("Note della patch"); }
QString AppLocalizationsIt::newsKindUpcoming() const { return QStringLiteral("In arrivo"); }
QString AppLocalizationsIt::newsLoadFailed() const { return QStringLiteral("Impossibile caricare le novità — controlla la connessione"); }
QString AppLocalizationsIt::newsMore() const { return QStringLiteral("Carica altro"); }
QString AppLocalizationsIt::newsPinned() const { return QStringLiteral("In evidenza"); }
QString AppLocalizationsIt::newsRefresh() const { return QStringLiteral("Aggiorna"); }
QString AppLocalizationsIt::newsTitle() const { return QStringLiteral("Novità Quenvale"); }
QString AppLocalizationsIt::supBack() const { return QStringLiteral("Tutte le richieste"); }
QString AppLocalizationsIt::supBody() const { return QStringLiteral("Dettagli"); }
QString AppLocalizationsIt::supBodyEmpty() const { return QStringLiteral("Descrivi il problema"); }
QString AppLocalizationsIt::supBodyHint() const { return QStringLiteral("Cosa hai fatto, cosa ti aspettavi e cosa è successo davvero"); }
QString AppLocalizationsIt::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsIt::supCatLauncher() const { return QStringLiteral("Launcher"); }
QString AppLocalizationsIt::supCatLicense() const { return QStringLiteral("Licenza e pagamento"); }
QString AppLocalizationsIt::supCatOther() const { return QStringLiteral("Altro"); }
QString AppLocalizationsIt::supCategory() const { return QStringLiteral("Argomento"); }
QString AppLocalizationsIt::supClose() const { return QStringLiteral("Chiudi richiesta"); }
// Says plainly that closing is final for writing. supClosedNote later offers a new request as the
// way on, so the two texts must keep agreeing. A resolved request is different: supResolvedNote
// says that a reply opens it again.
QString AppLocalizationsIt::supCloseConfirm() const { return QStringLiteral("Chiudere questa richiesta? Non potrai più scriverci."); }
QString AppLocalizationsIt::supCloseYes() const { return QStringLiteral("Chiudi"); }
QString AppLocalizationsIt::supClosedNote() const { return QStringLiteral("Questa richiesta è chiusa. Se il problema si ripresenta, creane una nuova."); }
QString AppLocalizationsIt::supEmpty() const { return QStringLiteral("Ancora nessuna richiesta."); }
QString AppLocalizationsIt::supErrClosed() const { return QStringLiteral("Questa richiesta è chiusa — creane una nuova"); }
QString AppLocalizationsIt::supErrGeneric() const { return QStringLiteral("Qualcosa è andato storto — riprova"); }
QString AppLocalizationsIt::supErrNetwork() const { return QStringLiteral("Nessuna connessione al server — riprova più tardi"); }
QString AppLocalizationsIt::supErrRateLimited() const { return QStringLiteral("Troppe richieste — riprova tra un'ora"); }
// Uses catalogueText although it takes no parameter, because QStringLiteral cannot include the
// result of a call. Asking subAccountTitle() for the name keeps the message equal to the tab's
// title: at present it gives "Accedi di nuovo nella scheda Account".
QString AppLocalizationsIt::supErrUnauthorized() const { return catalogueText(u"Accedi di nuovo nella scheda ", subAccountTitle()); }
QString AppLocalizationsIt::supIntro() const { return QStringLiteral("Descrivi il problema: la risposta comparirà qui e nella tua email. Le stesse richieste sono nel tuo account sul sito web."); }
QString AppLocalizationsIt::supListTitle() const { return QStringLiteral("Le mie richieste"); }
QString AppLocalizationsIt::supMax() const { return QStringLiteral("Scrivici su MAX"); }
QString AppLocalizationsIt::supMaxHint() const { return QStringLiteral("Preferisci MAX? Scrivici lì."); }
QString AppLocalizationsIt::supNew() const { return QStringLiteral("Nuova richiesta"); }
QString AppLocalizationsIt::supNewReply() const { return QStringLiteral("Nuova risposta"); }
QString AppLocalizationsIt::supRefresh() const { return QStringLiteral("Aggiorna"); }
QString AppLocalizationsIt::supReplyHint() const { return QStringLiteral("Scrivi un messaggio…"); }
QString AppLocalizationsIt::supResolvedNote() const { return QStringLiteral("L'assistenza ha segnato questa richiesta come risolta. Se il problema persiste, rispondi e verrà riaperta."); }
QString AppLocalizationsIt::supSend() const { return QStringLiteral("Invia"); }
// The tab name sits between two literals, and the second one begins with a space that separates it
// from the name. The temporary QString returned by subAccountTitle() lives until the whole return
// expression has been evaluated, so it is still valid while the text is being built.
QString AppLocalizationsIt::supSignInHint() const { return catalogueText(u"Accedi nella scheda ", subAccountTitle(), u" per creare richieste e vedere le risposte."); }
QString AppLocalizationsIt::supStatusClosed() const { return QStringLiteral("Chiusa"); }
QString AppLocalizationsIt::supStatusInProgress() const { return QStringLiteral("In lavorazione"); }
QString AppLocalizationsIt::supStatusOpen() const { return QStringLiteral("In attesa dell'assistenza"); }
QString AppLocalizationsIt::supStatusResolved() const { return QStringLiteral("Risolta"); }
// Here the user has to act, whereas supStatusOpen says the support team has to. Both begin with
// "In attesa", so the rest of the phrase carries the difference and must not be cut off in a
// narrow column.
QString AppLocalizationsIt::supStatusWaitingUser() const { return QStringLiteral("In attesa di una tua risposta"); }
QString AppLocalizationsIt::supSubject() const { return QStringLiteral("Breve descrizione"); }
QString AppLocalizationsIt::supSubjectHint() const { return QStringLiteral("Ad esempio: il bot non preme “Battaglia”"); }
// The minimum of 3 is written into the text, unlike limits that arrive as arguments, as in
// travelTimesLimit. A different minimum in the subject check requires an edit here.
QString AppLocalizationsIt::supSubjectTooShort() const { return QStringLiteral("Almeno 3 caratteri"); }
QString AppLocalizationsIt::supTeam() const { return QStringLiteral("Assistenza"); }
QString AppLocalizationsIt::supTelegram() const { return QStringLiteral("Scrivici su Telegram"); }
QString AppLocalizationsIt::supTelegramHint() const { return QStringLiteral("Una domanda veloce? Chiedi su Telegram."); }
QString AppLocalizationsIt::supTitle() const { return QStringLiteral("Assistenza"); }
QString AppLocalizationsIt::supYou() const { return QStringLiteral("Tu"); }
QString AppLocalizationsIt::btnClose() const { return QStringLiteral("Chiudi"); }
QString AppLocalizationsIt::newsOpenAll() const { return QStringLiteral("Tutte le novità"); }
// Makes clear that a failed bot update does not stop the work: the present version stays in use.
// stopReasonUpdateRequired covers the stricter case, where the old version may no longer run.
QString AppLocalizationsIt::updBotFailed() const { return QStringLiteral("Aggiornamento del bot non riuscito — in uso la versione attuale"); }
QString AppLocalizationsIt::updCheckFailed() const { return QStringLiteral("Impossibile controllare gli aggiornamenti: nessuna connessione al server"); }
QString AppLocalizationsIt::updDownloadInstaller() const { return QStringLiteral("Scarica il programma di installazione"); }
QString AppLocalizationsIt::updDownloading() const { return QStringLiteral("Download dell'aggiornamento…"); }
QString AppLocalizationsIt::updLater() const { return QStringLiteral("Più tardi"); }
// Lower case and without a full stop, because it is made to fill the reason in
// updLauncherFailedBody: the result ends "Motivo: motivo sconosciuto". It is not meant to stand
// alone as a message.
QString AppLocalizationsIt::updLauncherFailedUnknown() const { return QStringLiteral("motivo sconosciuto"); }
QString AppLocalizationsIt::updLauncherTitle() const { return QStringLiteral("Aggiornamento del launcher disponibile"); }
// A complete sentence with its own full stop, so it can follow the text of updLauncherBody.
// Offering updLater next to it would contradict what it says.
QString AppLocalizationsIt::updMandatory() const { return QStringLiteral("Questo aggiornamento è obbligatorio."); }
QString AppLocalizationsIt::updNow() const { return QStringLiteral("Aggiorna"); }
QString AppLocalizationsIt::updRetry() const { return QStringLiteral("Riprova"); }

} // namespace bf
