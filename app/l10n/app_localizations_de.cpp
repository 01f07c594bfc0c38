/*
 * Supplies the German wording for a launcher's interface: sign-in, bot control, task settings,
 * news, support requests and updates. The getters keep no state and need no call order; each
 * produces a QString by value from fixed text and its arguments. Those with parameters come first
 * and hand text and values to catalogueText in reading order. The rest return a QStringLiteral,
 * except two support texts that insert subAccountTitle(). Several sentences quote a label or a
 * limit that is also spelled out elsewhere, so one wording change can need edits in more than one
 * getter.
 */
#include "l10n/app_localizations_de.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted out of line, so the destructor is generated in this translation unit instead of in
// those that include the header.
AppLocalizationsDe::~AppLocalizationsDe() = default;

// Spacing is written into the fixed pieces, here after the colon: version "1.4.2" is meant to read
// "Bot-Version: 1.4.2". Keep leading and trailing spaces when editing a piece. There are no
// numbered placeholders in these texts; the order of the arguments alone decides where a value
// lands.
QString AppLocalizationsDe::aboutBotVersion(const QString &version) const { return catalogueText(u"Bot-Version: ", version); }
QString AppLocalizationsDe::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Launcher-Version: ", version); }
QString AppLocalizationsDe::aboutServer(const QString &host) const { return catalogueText(u"Server-Adresse: ", host); }
QString AppLocalizationsDe::aboutSite(const QString &host) const { return catalogueText(u"Webseite: ", host); }
// The value leads here, so the fixed piece carries the colon and starts without a space: task
// "Arena" reads "Arena: nach einer Niederlage".
QString AppLocalizationsDe::adsOnLoss(const QString &task) const { return catalogueText(task, u": nach einer Niederlage"); }
// A label, a colon and the number avoid German plural agreement, so the same text fits 0, 1 and 12
// without a separate singular form. emotionsSummary uses the same pattern.
QString AppLocalizationsDe::adsSummary(int count) const { return catalogueText(u"Orte: ", count); }
// The button label comes from the caller, so the quoted name can follow the real button. The
// German quotes around it are split over two pieces: the low opening mark ends the first, the high
// closing mark starts the last. Both are typographic characters, not the ASCII quote, so they need
// no escaping; replacing them with a plain quote would end the literal early.
QString AppLocalizationsDe::botRestartGaveUp(const QString &button) const { return catalogueText(u"Automatischer Neustart gestoppt: Der Bot wird immer wieder mit einem Fehler beendet. Drücken Sie „", button, u"“; passiert es erneut, wenden Sie sich an den Support"); }
// Same advice as botRestartGaveUp for a different cause: that text speaks of a bot that keeps
// exiting with an error, this one of a bot that keeps hanging. Keep the two endings alike when
// rewording one.
QString AppLocalizationsDe::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Automatischer Neustart gestoppt: Der Bot reagiert immer wieder nicht mehr. Drücken Sie „", button, u"“; passiert es erneut, wenden Sie sich an den Support"); }
// The button plays another role here. In the two texts above, pressing it is the next attempt
// before turning to support; here it is offered as the way to see why the launch failed, next to
// reinstalling the launcher.
QString AppLocalizationsDe::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Automatischer Neustart gestoppt: Der Bot konnte nicht gestartet werden. Möglicherweise hat ein Virenscanner die Bot-Dateien entfernt — installieren Sie den Launcher neu oder drücken Sie „", button, u"“, um den Grund zu sehen"); }
// The sentence uses the arguments in the opposite order to the signature: button appears first,
// inside the quotes, and cause goes last after "Ursache: ". Both are QString, so swapping them
// would still compile and would only show up as a wrong sentence.
QString AppLocalizationsDe::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"Der Bot wurde beendet, während er auf Ihre Aktion wartete — kein automatischer Neustart. Beheben Sie die Ursache und drücken Sie „", button, u"“. Ursache: ", cause); }
// Three ints in a row, so the compiler cannot catch a mix-up: seconds until the restart, the
// current attempt, then the limit. With 5, 2 and 3 the text reads "Neustart in 5 s (Versuch 2 von
// 3)". The unit "s" is the same for one second and for many, so no plural form is needed.
QString AppLocalizationsDe::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Der Bot wurde unerwartet beendet — Neustart in ", seconds, u" s (Versuch ", attempt, u" von ", maxAttempts, u")"); }
// Takes the same three values in the same order as botRestartWaiting, but says that the bot does
// not respond rather than that it exited.
QString AppLocalizationsDe::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Der Bot reagiert nicht — Neustart in ", seconds, u" s (Versuch ", attempt, u" von ", maxAttempts, u")"); }
// Reports a restart that has already happened, so there is no countdown and attempt moves to the
// first position. Passing the argument list of the waiting texts would not compile, as it has one
// value too many.
QString AppLocalizationsDe::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"Der Bot wurde nach einem Fehler neu gestartet (Versuch ", attempt, u" von ", maxAttempts, u")"); }
// The tab name is fixed text here and must stay equal to what tabTasks() returns, or users are
// sent to a tab they cannot find. The bot's message is placed last, after a colon, so that its
// length or language does not disturb the German sentence.
QString AppLocalizationsDe::configProblem(const QString &message) const { return catalogueText(u"config.json konnte nicht geladen werden, daher hat der Bot alle Aufgaben deaktiviert — aktivieren Sie die benötigten im Tab „Aufgaben“. Meldung des Bots: ", message); }
QString AppLocalizationsDe::emotionsSummary(int count) const { return catalogueText(u"Symbole: ", count); }
// "Min." is an abbreviation that does not change with the number, so 1 and 15 both fit: 15 reads
// "Rundgang alle 15 Min."
QString AppLocalizationsDe::emotionsSummaryWalk(int minutes) const { return catalogueText(u"Rundgang alle ", minutes, u" Min."); }
// Both limits come from the caller, so this text needs no edit when the permitted range changes.
// With 1 and 60 it reads "Von 1 bis 60". Contrast the power ceiling texts below, where the range
// is written into the sentence.
QString AppLocalizationsDe::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"Von ", min, u" bis ", max); }
QString AppLocalizationsDe::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Patch ", version); }
// The exit code is shown as a plain decimal number, with the sign if it is negative, and is not
// translated into a reason. The stopReason texts below cover stops that have a cause to name.
QString AppLocalizationsDe::procExited(int code) const { return catalogueText(u"Der Bot wurde unerwartet beendet (Code ", code, u")"); }
// Describes a half-completed save: the settings are in effect, but the file was not written, so
// they are lost when the bot restarts. The error sits in brackets in the middle, which keeps the
// warning about the restart as the last thing read.
QString AppLocalizationsDe::settingsNotWritten(const QString &error) const { return catalogueText(u"Einstellungen übernommen, aber nicht in config.json geschrieben (", error, u") — nach einem Neustart des Bots gelten wieder die vorherigen Einstellungen"); }
// Generic companion to the fixed stopReason texts further down: it puts the given reason behind a
// label instead of a translated sentence.
QString AppLocalizationsDe::stopReasonOther(const QString &reason) const { return catalogueText(u"Grund: ", reason); }
QString AppLocalizationsDe::supNumber(int number) const { return catalogueText(u"Nr. ", number); }
QString AppLocalizationsDe::taskRoundNo(int round) const { return catalogueText(u"Runde ", round); }
// Starts with a number rather than with text, so the result has no label of its own: round 3 of 10
// reads "3 von 10". taskRoundNo needs no total and reads "Runde 3".
QString AppLocalizationsDe::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" von ", rounds); }
QString AppLocalizationsDe::taskWaiting(const QString &task) const { return catalogueText(task, u" · wartet"); }
// Both arguments are QString and go in as given, task first and time last. The time is not
// formatted here, so it has to arrive as display text; "Arena" and "14:30" read "Arena · wartet
// bis 14:30".
QString AppLocalizationsDe::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · wartet bis ", time); }
// The names of the unreadable fields are inserted as one ready-made string, so any separators
// between them have to be in it already. The text also tells the user that the values on screen
// are defaults and the switches are off, which is why it asks for a check before saving again.
QString AppLocalizationsDe::tasksUnreadable(const QString &fields) const { return catalogueText(u"Der Bot hat Werte gesendet, die der Launcher nicht lesen kann: ", fields, u". Stattdessen werden Standardwerte angezeigt und die Schalter sind aus — prüfen Sie diese Einstellungen und speichern Sie sie erneut"); }
// Completes "um" with times that are already formatted; with several, the caller's string has to
// contain the separators. travelSummaryAsap is the counterpart for the other sending mode and
// needs no value.
QString AppLocalizationsDe::travelSummaryScheduled(const QString &times) const { return catalogueText(u"um ", times); }
// The limit is passed in, so the message follows whatever maximum the caller enforces. Nothing
// here checks or applies it.
QString AppLocalizationsDe::travelTimesLimit(int max) const { return catalogueText(u"Sie können bis zu ", max, u" Zeiten festlegen"); }
// Says that a newer bot version exists but that the bot must be stopped first, followed by another
// check. Keep that order in the sentence, since it is the order in which the user has to act.
QString AppLocalizationsDe::updBotStopFirst(const QString &version) const { return catalogueText(u"Bot-Version ", version, u" ist verfügbar. Stoppen Sie den Bot und prüfen Sie erneut"); }
QString AppLocalizationsDe::updBotUpdated(const QString &version) const { return catalogueText(u"Bot auf Version ", version, u" aktualisiert"); }
QString AppLocalizationsDe::updLauncherBody(const QString &version) const { return catalogueText(u"Version ", version, u" ist bereit zur Installation. Der Launcher wird neu gestartet."); }
QString AppLocalizationsDe::updLauncherDone(const QString &version) const { return catalogueText(u"Launcher auf Version ", version, u" aktualisiert"); }
// Only the reason appears here; the version that could not be installed belongs to
// updLauncherFailedTitle. The two are worded to be read together as heading and explanation.
QString AppLocalizationsDe::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"Der Launcher läuft weiter mit der bisherigen Version. Grund: ", reason); }
QString AppLocalizationsDe::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Launcher konnte nicht auf Version ", version, u" aktualisiert werden"); }
// The launcher version comes first and the bot version second. Both are QString, so a swapped call
// compiles and reports each version under the wrong name. updUpToDateLauncher covers the case
// where only the launcher version is to be named.
QString AppLocalizationsDe::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"Neueste Versionen installiert: Launcher ", launcherVersion, u", Bot ", botVersion); }
QString AppLocalizationsDe::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Neueste Launcher-Version installiert: ", version); }
// The address stands inside the sentence and is followed directly by a colon, so it should arrive
// without surrounding spaces.
QString AppLocalizationsDe::verifyPromptText(const QString &email) const { return catalogueText(u"Bestätigen Sie Ihre E-Mail ", email, u": Öffnen Sie den Link aus der E-Mail."); }
// Holds only the number it is given; a running countdown needs a new call for each value shown.
// For 30 it reads "Erneut in 30 s".
QString AppLocalizationsDe::verifyResendCooldown(int seconds) const { return catalogueText(u"Erneut in ", seconds, u" s"); }

// From here on the texts are fixed. QStringLiteral builds the UTF-16 data at compile time, so
// returning one needs no conversion or character copy at run time. It accepts only a string
// literal, so a text that needs a value has to be built in another way, as catalogueText does
// above. Umlauts, dashes and typographic quotes are typed directly, so the source must be saved
// and compiled as UTF-8.
QString AppLocalizationsDe::authEmail() const { return QStringLiteral("E-Mail"); }
QString AppLocalizationsDe::authErrorAccountDisabled() const { return QStringLiteral("Ihr Konto wurde gesperrt"); }
// States the rule that the server address has to begin with the https scheme. The check itself is
// not made here, so the text and the check have to be changed together.
QString AppLocalizationsDe::authErrorInsecureUrl() const { return QStringLiteral("Die Serveradresse muss mit https:// beginnen"); }
// One message covers a wrong address and a wrong password, so it does not tell the user which of
// the two failed.
QString AppLocalizationsDe::authErrorInvalid() const { return QStringLiteral("Ungültige E-Mail oder ungültiges Passwort"); }
// Concerns a server that could not be reached at all, as opposed to one that refused the login;
// hence the advice to check address and network instead of the password.
QString AppLocalizationsDe::authErrorNetwork() const { return QStringLiteral("Backend nicht erreichbar. Prüfen Sie Adresse und Netzwerk"); }
QString AppLocalizationsDe::authErrorRateLimited() const { return QStringLiteral("Zu viele Versuche. Warten Sie einige Minuten und versuchen Sie es erneut"); }
QString AppLocalizationsDe::authErrorUnknown() const { return QStringLiteral("Anmeldung fehlgeschlagen"); }
QString AppLocalizationsDe::authLoggingIn() const { return QStringLiteral("Anmeldung..."); }
// The button and the heading in authTitle share the same German word but stay separate getters, so
// either can be reworded alone. The same holds for other repeated words in this catalogue, such as
// "Schließen" and "Für Nahrung".
QString AppLocalizationsDe::authLogin() const { return QStringLiteral("Anmelden"); }
QString AppLocalizationsDe::authPassword() const { return QStringLiteral("Passwort"); }
QString AppLocalizationsDe::authSubtitle() const { return QStringLiteral("Verwenden Sie dieselben Zugangsdaten wie auf der Website"); }
QString AppLocalizationsDe::authTitle() const { return QStringLiteral("Anmelden"); }
QString AppLocalizationsDe::signInCreateAccount() const { return QStringLiteral("Konto erstellen"); }
QString AppLocalizationsDe::signInForgotPassword() const { return QStringLiteral("Passwort vergessen?"); }
QString AppLocalizationsDe::signInRegisterHint() const { return QStringLiteral("Bestätigen Sie nach der Registrierung Ihre E-Mail und melden Sie sich hier mit denselben Daten an."); }
QString AppLocalizationsDe::signInReloginAfterVerify() const { return QStringLiteral("E-Mail bestätigt — bitte melden Sie sich erneut an"); }
QString AppLocalizationsDe::signInSettings() const { return QStringLiteral("Sprache und Einstellungen"); }
QString AppLocalizationsDe::signInSiteFailed() const { return QStringLiteral("Die Website konnte nicht geöffnet werden"); }
QString AppLocalizationsDe::splashLoading() const { return QStringLiteral("Anmeldung wird geprüft…"); }
QString AppLocalizationsDe::authLogout() const { return QStringLiteral("Abmelden"); }
QString AppLocalizationsDe::authRefresh() const { return QStringLiteral("Status aktualisieren"); }
QString AppLocalizationsDe::btnCancel() const { return QStringLiteral("Abbrechen"); }
QString AppLocalizationsDe::subAccountTitle() const { return QStringLiteral("Konto"); }
// Warns of a side effect of logging out: the bot is stopped as well and can be started again only
// after a new login. It answers the question asked by subLogoutTitle.
QString AppLocalizationsDe::subLogoutBody() const { return QStringLiteral("Der Bot wird gestoppt. Melden Sie sich erneut an, um ihn zu starten."); }
QString AppLocalizationsDe::subLogoutTitle() const { return QStringLiteral("Abmelden?"); }
// verifyStillPending quotes this label word for word, so a change here must be repeated there.
QString AppLocalizationsDe::verifyConfirmed() const { return QStringLiteral("Ich habe bestätigt"); }
QString AppLocalizationsDe::verifyResend() const { return QStringLiteral("E-Mail erneut senden"); }
// Worded as a condition: the mail is announced only if the address is still unconfirmed. An
// already confirmed account therefore gets no promise of a mail that would not arrive.
QString AppLocalizationsDe::verifyResent() const { return QStringLiteral("Falls die Adresse noch nicht bestätigt ist, kommt die E-Mail in wenigen Minuten an. Prüfen Sie auch den Spam-Ordner."); }
QString AppLocalizationsDe::verifyStillPending() const { return QStringLiteral("Die E-Mail ist noch nicht bestätigt — öffnen Sie den Link aus der E-Mail und klicken Sie erneut auf „Ich habe bestätigt“."); }
// The retry interval of one minute is part of the sentence, so it has to be edited if the interval
// changes. This text is about the server; connDisconnected is about the link to the bot, and the
// two can be lost independently.
QString AppLocalizationsDe::offlineBanner() const { return QStringLiteral("Keine Verbindung zum Server. Neuer Versuch jede Minute."); }
// settingsNotConfirmed names this tab in its own text. The same applies to tabTasks and
// configProblem, so keep those pairs equal when renaming a tab.
QString AppLocalizationsDe::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsDe::tabNews() const { return QStringLiteral("Neuigkeiten"); }
QString AppLocalizationsDe::tabSettings() const { return QStringLiteral("Einstellungen"); }
QString AppLocalizationsDe::tabSupport() const { return QStringLiteral("Support"); }
QString AppLocalizationsDe::tabTasks() const { return QStringLiteral("Aufgaben"); }
// Used in place of a version line, with "Bot" instead of "Bot-Version" as its label, so that no
// empty value follows the colon when there is no version to show.
QString AppLocalizationsDe::aboutBotVersionUnknown() const { return QStringLiteral("Bot: nicht installiert"); }
QString AppLocalizationsDe::aboutTitle() const { return QStringLiteral("Über die App"); }
QString AppLocalizationsDe::paletteAmber() const { return QStringLiteral("Bernstein"); }
QString AppLocalizationsDe::paletteEmerald() const { return QStringLiteral("Smaragd"); }
QString AppLocalizationsDe::paletteGold() const { return QStringLiteral("Gold"); }
QString AppLocalizationsDe::paletteIce() const { return QStringLiteral("Eis"); }
QString AppLocalizationsDe::paletteMono() const { return QStringLiteral("Monochrom"); }
QString AppLocalizationsDe::paletteRuby() const { return QStringLiteral("Rubin"); }
QString AppLocalizationsDe::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsDe::paletteSapphire() const { return QStringLiteral("Saphir"); }
QString AppLocalizationsDe::paletteTeal() const { return QStringLiteral("Türkis"); }
QString AppLocalizationsDe::settingsLanguage() const { return QStringLiteral("Sprache"); }
QString AppLocalizationsDe::settingsPalette() const { return QStringLiteral("Farbschema"); }
QString AppLocalizationsDe::settingsTheme() const { return QStringLiteral("Design"); }
QString AppLocalizationsDe::themeDark() const { return QStringLiteral("Dunkel"); }
QString AppLocalizationsDe::themeLight() const { return QStringLiteral("Hell"); }
QString AppLocalizationsDe::themeSystem() const { return QStringLiteral("System"); }
QString AppLocalizationsDe::updCheckButton() const { return QStringLiteral("Nach Updates suchen"); }
QString AppLocalizationsDe::updChecking() const { return QStringLiteral("Wird geprüft…"); }
// The name of this block is quoted in adsOffInBlock; renaming it here alone would leave that hint
// pointing to a block that no longer carries the name.
QString AppLocalizationsDe::blockAds() const { return QStringLiteral("Werbung"); }
QString AppLocalizationsDe::blockEmotions() const { return QStringLiteral("Emotionen"); }
// Explains why no restart takes place: the bot was started from another launcher window. The user
// is asked to close the extra window instead of pressing start again here.
QString AppLocalizationsDe::botRestartElsewhere() const { return QStringLiteral("Der Bot wurde in einem anderen Launcher-Fenster gestartet — hier wird er nicht neu gestartet. Schließen Sie das überzählige Fenster"); }
// The getter names speak of a server, but the wording says bot, as in btnStopServer. btnStart is a
// different action: its text starts a task, not the bot.
QString AppLocalizationsDe::btnLaunchServer() const { return QStringLiteral("Bot starten"); }
QString AppLocalizationsDe::captchaNotice() const { return QStringLiteral("AI Captcha: Der Bot löst das Captcha im Spiel selbst. Am besten, wenn das Spiel auf Russisch oder Englisch läuft."); }
QString AppLocalizationsDe::captchaNoticeHide() const { return QStringLiteral("Ausblenden"); }
// The same limit is given in two forms: 3 GB for the reader and 3072M as the value to pick, since
// 3 × 1024 is 3072. Change both together. The menu names "Advanced" and "RAM" are left in English
// within the German path.
QString AppLocalizationsDe::hostMemoryLow() const { return QStringLiteral("Dem Computer geht der Arbeitsspeicher aus — senken Sie den Speicher von LDPlayer auf 3 GB (Einstellungen → Advanced → RAM 3072M) und starten Sie LDPlayer neu"); }
QString AppLocalizationsDe::sessionReenter() const { return QStringLiteral("Ins Spiel zurückkehren, wenn es auf einem anderen Gerät geöffnet wurde"); }
// The required size is written out here, with a real multiplication sign between the numbers. If
// the bot accepts another resolution, this text has to follow by hand.
QString AppLocalizationsDe::stopReasonBadResolution() const { return QStringLiteral("Falsche Emulator-Auflösung — 796×447 ist erforderlich"); }
QString AppLocalizationsDe::stopReasonErrorLimit() const { return QStringLiteral("Zu viele Fehler hintereinander — der Bot wurde gestoppt, Details im Protokoll"); }
QString AppLocalizationsDe::stopReasonGameNotInstalled() const { return QStringLiteral("Bracken Forge ist auf dem Emulator nicht installiert"); }
// Quotes the key bot.max_cycles and the file name literally, because the user has to find them in
// the configuration. Neither may be translated, and a renamed key needs an edit here.
QString AppLocalizationsDe::stopReasonMaxCycles() const { return QStringLiteral("Zyklusgrenze aus config.json erreicht (bot.max_cycles)"); }
// Three texts separate the device problems by what is connected: several devices here, none in
// stopReasonNoDevice, and only a phone or tablet in stopReasonNotEmulator. Each needs a different
// action from the user, so they should not be merged.
QString AppLocalizationsDe::stopReasonMultipleDevices() const { return QStringLiteral("Mehrere Geräte verbunden — lassen Sie nur einen Emulator verbunden"); }
QString AppLocalizationsDe::stopReasonNoDevice() const { return QStringLiteral("Emulator nicht gefunden — starten Sie LDPlayer"); }
QString AppLocalizationsDe::stopReasonNoTasks() const { return QStringLiteral("Keine aktivierten Aufgaben"); }
QString AppLocalizationsDe::stopReasonNotEmulator() const { return QStringLiteral("Nur ein Telefon oder Tablet ist verbunden — der Bot funktioniert nur mit einem Emulator"); }
// The count of three failures in a row is fixed in the sentence and applies to one-off tasks.
// stopReasonErrorLimit describes too many errors in a row without giving a number.
QString AppLocalizationsDe::stopReasonTaskFailed() const { return QStringLiteral("Nicht alle Aufgaben wurden erledigt: Eine einmalige Aufgabe ist 3-mal hintereinander fehlgeschlagen — siehe Protokoll"); }
QString AppLocalizationsDe::stopReasonTokenRevoked() const { return QStringLiteral("Die Anmeldung auf diesem PC wurde widerrufen — melden Sie sich erneut an und starten Sie den Bot"); }
QString AppLocalizationsDe::stopReasonUnknownState() const { return QStringLiteral("Interner Bot-Fehler — starten Sie den Bot neu"); }
// Points to restarting the launcher, not the bot, because the launcher is what updates the bot.
// stopReasonUnknownState asks for the opposite, a restart of the bot itself.
QString AppLocalizationsDe::stopReasonUpdateRequired() const { return QStringLiteral("Diese Bot-Version ist veraltet — starten Sie den Launcher neu, er aktualisiert den Bot"); }
QString AppLocalizationsDe::taskArena() const { return QStringLiteral("Arena"); }
QString AppLocalizationsDe::taskCathedral() const { return QStringLiteral("Dunkle Kathedrale"); }
QString AppLocalizationsDe::taskColosseum() const { return QStringLiteral("Kolosseum"); }
QString AppLocalizationsDe::taskDungeon() const { return QStringLiteral("Verlies"); }
QString AppLocalizationsDe::taskGemBay() const { return QStringLiteral("Edelsteinbucht"); }
QString AppLocalizationsDe::taskInvasion() const { return QStringLiteral("Invasion"); }
QString AppLocalizationsDe::taskLighthouse() const { return QStringLiteral("Leuchtturm"); }
QString AppLocalizationsDe::taskPortal() const { return QStringLiteral("Portal"); }
QString AppLocalizationsDe::taskTitanic() const { return QStringLiteral("Titanen-Ausgrabung"); }
QString AppLocalizationsDe::taskTower() const { return QStringLiteral("Turm"); }
QString AppLocalizationsDe::taskTravel() const { return QStringLiteral("Reise"); }
QString AppLocalizationsDe::taskTreasureHunt() const { return QStringLiteral("Schatzsuche"); }
// The product name also appears inside newsTitle, joined by a hyphen to form a German compound, so
// a new name has to be entered in both.
QString AppLocalizationsDe::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsDe::autoScroll() const { return QStringLiteral("Auto-Scroll"); }
QString AppLocalizationsDe::botActivityCastleOnly() const { return QStringLiteral("Nur Burg"); }
QString AppLocalizationsDe::botActivitySessionHold() const { return QStringLiteral("Wartet: anderes Gerät oder Inaktivität"); }
QString AppLocalizationsDe::botActivityWalk() const { return QStringLiteral("Burgrundgang"); }
QString AppLocalizationsDe::btnCancelRestart() const { return QStringLiteral("Neustart abbrechen"); }
QString AppLocalizationsDe::btnStart() const { return QStringLiteral("Aufgabe starten"); }
// emotionsHint and emotionsWalkHint quote this one-word label, while btnStopServer carries the
// longer "Bot stoppen". Rewording the short form means updating both hints.
QString AppLocalizationsDe::btnStop() const { return QStringLiteral("Stoppen"); }
QString AppLocalizationsDe::btnStopServer() const { return QStringLiteral("Bot stoppen"); }
QString AppLocalizationsDe::clear() const { return QStringLiteral("Leeren"); }
QString AppLocalizationsDe::connConnected() const { return QStringLiteral("Verbunden"); }
QString AppLocalizationsDe::connConnecting() const { return QStringLiteral("Verbinden..."); }
QString AppLocalizationsDe::connDisconnected() const { return QStringLiteral("Keine Verbindung zum Bot"); }
QString AppLocalizationsDe::fsmCloseAds() const { return QStringLiteral("Werbung wird geschlossen"); }
// Reports the end of the work, while fsmIdle and fsmStop name a bot that is idle or has stopped.
// The fsm texts are short status phrases without a full stop, which lets them sit beside a label
// such as statStatus.
QString AppLocalizationsDe::fsmDone() const { return QStringLiteral("Alle Aufgaben erledigt"); }
QString AppLocalizationsDe::fsmIdle() const { return QStringLiteral("Leerlauf"); }
QString AppLocalizationsDe::fsmInit() const { return QStringLiteral("Initialisierung"); }
QString AppLocalizationsDe::fsmMainMenu() const { return QStringLiteral("Hauptmenü"); }
QString AppLocalizationsDe::fsmRecover() const { return QStringLiteral("Wiederherstellung"); }
QString AppLocalizationsDe::fsmRunTask() const { return QStringLiteral("Aufgabe läuft"); }
QString AppLocalizationsDe::fsmStartGame() const { return QStringLiteral("Spiel wird gestartet"); }
QString AppLocalizationsDe::fsmStop() const { return QStringLiteral("Gestoppt"); }
QString AppLocalizationsDe::fsmWaitDevice() const { return QStringLiteral("Warte auf Emulator"); }
QString AppLocalizationsDe::logCopyAll() const { return QStringLiteral("Gesamtes Protokoll kopieren"); }
QString AppLocalizationsDe::logCopied() const { return QStringLiteral("Protokoll in die Zwischenablage kopiert"); }
QString AppLocalizationsDe::logEmpty() const { return QStringLiteral("Protokolle erscheinen hier, sobald der Bot gestartet ist"); }
QString AppLocalizationsDe::logTitle() const { return QStringLiteral("Protokoll"); }
QString AppLocalizationsDe::noticeHowToFix() const { return QStringLiteral("Lösung anzeigen"); }
QString AppLocalizationsDe::serverLaunchFailed() const { return QStringLiteral("Bot konnte nicht gestartet werden"); }
QString AppLocalizationsDe::serverRunning() const { return QStringLiteral("Server läuft"); }
QString AppLocalizationsDe::serverStopped() const { return QStringLiteral("Server gestoppt"); }
QString AppLocalizationsDe::statCycles() const { return QStringLiteral("Zyklen"); }
QString AppLocalizationsDe::statErrors() const { return QStringLiteral("Fehler"); }
QString AppLocalizationsDe::statStatus() const { return QStringLiteral("Status"); }
QString AppLocalizationsDe::statTask() const { return QStringLiteral("Aufgabe"); }
// Ends in a colon, so it is meant to be followed by what was rejected. settingsRejectedTaskOrder
// and settingsRejectedTasks are bare nouns that fit after it.
QString AppLocalizationsDe::settingsRejected() const { return QStringLiteral("Der Bot hat die Einstellungen abgelehnt:"); }
QString AppLocalizationsDe::settingsRejectedTaskOrder() const { return QStringLiteral("Aufgabenreihenfolge"); }
QString AppLocalizationsDe::settingsRejectedTasks() const { return QStringLiteral("Aufgabeneinstellungen"); }
QString AppLocalizationsDe::adsAllPlaces() const { return QStringLiteral("Alle Orte"); }
QString AppLocalizationsDe::adsCastleFood() const { return QStringLiteral("Äpfel in der Burg"); }
QString AppLocalizationsDe::adsCastleFoodHint() const { return QStringLiteral("Das Angebot „Gehen die Äpfel aus?“ in der Burg: Werbung für Nahrung ansehen"); }
QString AppLocalizationsDe::adsOffInBlock() const { return QStringLiteral("Werbung ist im Block „Werbung“ ausgeschaltet"); }
QString AppLocalizationsDe::adsPlaces() const { return QStringLiteral("Wo ansehen"); }
QString AppLocalizationsDe::arenaDisconnected() const { return QStringLiteral("Verbinden Sie sich mit dem Bot, um Einstellungen zu ändern"); }
// Zero is allowed and only negative or non-whole input is excluded, which the sign ≥ expresses. A
// text that asked for a positive number would wrongly rule out 0.
QString AppLocalizationsDe::arenaInvalidInt() const { return QStringLiteral("Geben Sie eine ganze Zahl ≥ 0 ein"); }
// The range 0 to 5 is stated here and again in arenaPowerCeilingHint and rivalPowerCeilingHint.
// All three have to change together with the limit that is actually checked.
QString AppLocalizationsDe::arenaInvalidPowerCeiling() const { return QStringLiteral("Die Machtobergrenze muss zwischen 0 und 5 liegen"); }
QString AppLocalizationsDe::arenaLoading() const { return QStringLiteral("Einstellungen werden geladen..."); }
QString AppLocalizationsDe::arenaMinApples() const { return QStringLiteral("Min. Äpfel für Nahrung"); }
QString AppLocalizationsDe::arenaMinTickets() const { return QStringLiteral("Min. Tickets"); }
QString AppLocalizationsDe::arenaParticipation() const { return QStringLiteral("Teilnahmeart"); }
QString AppLocalizationsDe::arenaPowerCeiling() const { return QStringLiteral("Machtobergrenze"); }
// The ceiling is a factor on the player's own power: with 1000 power and a ceiling of 1,2,
// opponents up to 1200 are attacked. If nobody is that weak, the weakest one is chosen, so no
// phase is skipped even with a ceiling of 0. That fallback is what sets this hint apart from
// rivalPowerCeilingHint.
QString AppLocalizationsDe::arenaPowerCeilingHint() const { return QStringLiteral("Gegner mit Macht ≤ Obergrenze × eigene Macht angreifen (0–5). Gibt es keine, den schwächsten: Der Bot überspringt nie eine Phase"); }
// Draws a line between two kinds of advert: rewarded ones, which the bot watches on the user's
// behalf, and those that pop up by themselves, which it closes whatever is set.
QString AppLocalizationsDe::blockAdsHint() const { return QStringLiteral("Werbung mit Belohnung, die der Bot für Sie ansieht. Werbung, die von selbst erscheint, wird immer geschlossen."); }
QString AppLocalizationsDe::blockOff() const { return QStringLiteral("Aus"); }
// A short notice for a bot too old to offer the setting; it asks for an update instead of
// describing the option.
QString AppLocalizationsDe::blockOldBot() const { return QStringLiteral("Aktualisieren Sie den Bot, um dies hier einzustellen"); }
QString AppLocalizationsDe::cathedralDifficulty() const { return QStringLiteral("Schwierigkeit"); }
QString AppLocalizationsDe::cathedralMode() const { return QStringLiteral("Durchlaufmodus"); }
QString AppLocalizationsDe::cathedralModeBossSpeedrun() const { return QStringLiteral("Boss-Speedrun"); }
QString AppLocalizationsDe::cathedralModeClearAll() const { return QStringLiteral("Alles säubern"); }
QString AppLocalizationsDe::cathedralParticipation() const { return QStringLiteral("Teilnahme"); }
QString AppLocalizationsDe::cathedralPaymentFallback() const { return QStringLiteral("Wenn die gewählte Ressource ausgeht, mit der anderen bezahlen"); }
// Describes the switch from its default: off means that only the chosen resource is spent, and on
// allows the other one when the chosen runs short. The exchange works in both directions, keys for
// food and food for keys, so both are named.
QString AppLocalizationsDe::cathedralPaymentFallbackHint() const { return QStringLiteral("Standardmäßig bezahlt der Bot nur mit der gewählten Ressource. Aktivieren Sie dies, damit er mit der anderen bezahlt, wenn die gewählte knapp wird: Schlüssel statt Nahrung oder Nahrung statt Schlüssel"); }
// Replaces the explanation above for a bot version without this choice. There the other resource
// is always used once the chosen one runs out, so repeating the normal hint would promise a
// default that this version does not follow.
QString AppLocalizationsDe::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Diese Bot-Version bezahlt immer mit der anderen Ressource, wenn die gewählte ausgeht: Schlüssel statt Nahrung oder Nahrung statt Schlüssel. Aktualisieren Sie den Bot, um nur mit der gewählten zu bezahlen"); }
QString AppLocalizationsDe::cathedralRepeatUntilResources() const { return QStringLiteral("Laufen, solange Ressourcen reichen"); }
// With this option the number of runs no longer limits anything; the series ends when the
// resources do not cover another entry. The hint has to say so, because the count would otherwise
// appear to apply.
QString AppLocalizationsDe::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Die Anzahl der Durchläufe ignorieren und sofort die nächste Kathedrale starten, solange genug für die Teilnahme vorhanden ist"); }
// Almost the same text as lighthouseHint, and shared rules should be edited in both: top to bottom
// through the list, no second try on the same day against an opponent who won, and refreshing only
// while it is free. The difference is the squad: the best one here, the one already set up there.
QString AppLocalizationsDe::colosseumHint() const { return QStringLiteral("Der Bot kämpft im Kolosseum, solange Energie vorhanden ist: von oben nach unten durch die Gegnerliste, mit dem besten Trupp, mit Schnellkampf, wenn verfügbar, bei 2x-Geschwindigkeit. Zu einem Gegner, gegen den er verloren hat, kehrt er am selben Tag nicht zurück. Ist niemand mehr übrig, drückt der Bot „Aktualisieren“ — aber nur, wenn es kostenlos ist: Die Schaltfläche mit Diamanten drückt er nie"); }
// diffNormal, diffHard and diffNightmare are one set of levels. towerHint lists other names,
// "Leicht", "Schwer" and "Sehr schwer", so the two sets must not be unified.
QString AppLocalizationsDe::diffHard() const { return QStringLiteral("Schwer"); }
QString AppLocalizationsDe::diffNightmare() const { return QStringLiteral("Albtraum"); }
QString AppLocalizationsDe::diffNormal() const { return QStringLiteral("Normal"); }
// Worded to be finished by a choice such as partnerWait30s or partnerWait5m. partnerWaitNone
// therefore repeats the verb, because "Nicht" alone would not read as a complete option.
QString AppLocalizationsDe::dungeonPartnerWait() const { return QStringLiteral("Wenn der Partner geht, warten"); }
// "Er" refers to the partner named in dungeonPartnerWait, so the hint makes sense only together
// with that label. Its rule: when the waiting time runs out, the raid is ended.
QString AppLocalizationsDe::dungeonPartnerWaitHint() const { return QStringLiteral("Kommt er nicht rechtzeitig zurück, wird der Raid beendet"); }
QString AppLocalizationsDe::dungeonTicket() const { return QStringLiteral("Eintrittsticket"); }
// Contains an exception to the usual end of a run: with no task enabled, the bot stays in the
// castle and goes on collecting until it is stopped by hand. emotionsWalkHint states the same for
// the walk, so keep both in line.
QString AppLocalizationsDe::emotionsHint() const { return QStringLiteral("Symbole über den Räumen der Burg: Der Bot tippt darauf, um Ressourcen zu sammeln und Probleme zu beheben. Ist keine Aufgabe aktiviert, bleibt der Bot in der Burg und sammelt sie weiter, bis Sie „Stoppen“ drücken."); }
QString AppLocalizationsDe::emotionsProblems() const { return QStringLiteral("Probleme"); }
QString AppLocalizationsDe::emotionsResources() const { return QStringLiteral("Ressourcen"); }
QString AppLocalizationsDe::emotionsWalk() const { return QStringLiteral("Rundgang durch die Burg zwischen den Aufgaben"); }
// The unit is part of the label, so the field beside it holds a bare number of minutes.
// emotionsSummaryWalk presents the same kind of value as a sentence.
QString AppLocalizationsDe::emotionsWalkDelay() const { return QStringLiteral("Pause zwischen Rundgängen, Min."); }
QString AppLocalizationsDe::emotionsWalkHint() const { return QStringLiteral("Der Bot läuft ein Quadrat um die aktuelle Burgansicht – nach oben, rechts, unten und links – und sammelt in jeder Ansicht Ressourcen und Symbole. Ist keine Aufgabe aktiviert, macht er so lange Rundgänge durch die Burg, bis Sie „Stoppen“ drücken."); }
QString AppLocalizationsDe::gemBayMinApples() const { return QStringLiteral("Min. Äpfel zum Starten"); }
// The N in the quoted "Kämpfe: N" is a plain letter that stands for any number in the text;
// nothing is substituted for it. The choice described is a series if the food covers it without
// touching the reserve, and otherwise one fight at a time.
QString AppLocalizationsDe::invasionHint() const { return QStringLiteral("Der Bot findet jede Invasion auf der Weltkarte und schließt sie ab: als Serie „Kämpfe: N“, wenn genug Nahrung vorhanden ist, ohne die Reserve anzutasten, sonst Kampf für Kampf. Die Kampfgeschwindigkeit ist 2x. Der Bot setzt keine Heldenzauber ein."); }
QString AppLocalizationsDe::invasionMinApples() const { return QStringLiteral("Nahrung in der Burg behalten"); }
// The reserve is compared with what would be left after the fight. With a reserve of 100 and a
// fight that costs 20, 120 apples are enough because exactly 100 remain, while 119 would leave 99
// and the fight does not start.
QString AppLocalizationsDe::invasionMinApplesHint() const { return QStringLiteral("Apfelreserve, die der Bot nie ausgibt: Ein Kampf startet nicht, wenn danach weniger Äpfel übrig blieben."); }
// Here the advert brings back the food that was spent. taskWatchAdOnLossHint quotes the same offer
// but speaks of energy, so the two hints are not interchangeable.
QString AppLocalizationsDe::invasionWatchAdOnLossHint() const { return QStringLiteral("Nach einer Niederlage sieht sich der Bot die Werbung „Ressourcen sofort zurückerhalten“ an — die verbrauchte Nahrung kommt zurück."); }
QString AppLocalizationsDe::lighthouseHint() const { return QStringLiteral("Der Bot kämpft im Leuchtturm, solange Energie vorhanden ist: von oben nach unten durch die Gegnerliste, mit dem bereits aufgestellten Trupp, mit Schnellkampf, wenn verfügbar, bei 2x-Geschwindigkeit. Zu einem Gegner, gegen den er verloren hat, kehrt er am selben Tag nicht zurück. Ist niemand mehr übrig, drückt der Bot „Aktualisieren“ — aber nur, wenn es kostenlos ist: Die Schaltfläche mit Diamanten drückt er nie"); }
QString AppLocalizationsDe::partFood() const { return QStringLiteral("Für Nahrung"); }
QString AppLocalizationsDe::partFoodThenTicket() const { return QStringLiteral("Nahrung, dann Tickets"); }
QString AppLocalizationsDe::partKeys() const { return QStringLiteral("Für Schlüssel"); }
QString AppLocalizationsDe::partTicket() const { return QStringLiteral("Für Tickets"); }
QString AppLocalizationsDe::partTicketThenFood() const { return QStringLiteral("Tickets, dann Nahrung"); }
QString AppLocalizationsDe::partnerWait1m() const { return QStringLiteral("1 Minute"); }
QString AppLocalizationsDe::partnerWait2m() const { return QStringLiteral("2 Minuten"); }
QString AppLocalizationsDe::partnerWait30s() const { return QStringLiteral("30 Sekunden"); }
QString AppLocalizationsDe::partnerWait5m() const { return QStringLiteral("5 Minuten"); }
QString AppLocalizationsDe::partnerWaitNone() const { return QStringLiteral("Nicht warten"); }
// The series length is set by the counter beside the switch, but that is an upper limit: a defeat
// or a lack of food ends it sooner. A counter of 5 with a loss in the third fight stops after two
// wins.
QString AppLocalizationsDe::portalHint() const { return QStringLiteral("Der Bot wählt die höchste offene Stufe und kämpft mit Autokampf, wenn Ihr Abonnement es erlaubt, sonst mit „In den Kampf!“ bei 2x-Geschwindigkeit. Nach einem Sieg geht er zur nächsten Stufe. Der Zähler neben dem Schalter legt fest, wie viele Stufen hintereinander; eine Niederlage oder fehlende Nahrung beendet die Serie früher"); }
QString AppLocalizationsDe::portalWaitHealth() const { return QStringLiteral("Auf Heilung der Kämpfer warten"); }
// Names two fixed times: a new try every 30 seconds, for up to 15 minutes, which makes about 30
// tries. With the switch off there is no waiting, and the squad fights in whatever condition it
// is. Adjust the sentence if either time changes.
QString AppLocalizationsDe::portalWaitHealthHint() const { return QStringLiteral("Haben sich die Kämpfer nach dem vorherigen Kampf nicht erholt, startet der Bot den Kampf nicht und versucht es alle 30 Sekunden erneut — bis zu 15 Minuten. Ist dies aus, kämpft er mit dem Trupp, wie er ist"); }
// The factor 1,05 is written with the German decimal comma: with 1000 power, opponents up to 1050
// are accepted and stronger ones are skipped without spending energy. Unlike the arena hint, there
// is no fallback to the weakest, so a low factor can leave nobody to fight.
QString AppLocalizationsDe::rivalPowerCeilingHint() const { return QStringLiteral("Keine Gegner angreifen, die stärker sind als meine Macht × Faktor (0–5): 1,05 bedeutet höchstens 5% stärker. Einen solchen Gegner überspringt der Bot, ohne Energie zu verbrauchen"); }
// Different from settingsNotSaved: here the bot was asked to save but did not confirm, so the
// outcome is open and the log is the place to look. In the other case the bot is not running and
// nothing was saved.
QString AppLocalizationsDe::settingsNotConfirmed() const { return QStringLiteral("Der Bot hat das Speichern nicht bestätigt — prüfen Sie das Protokoll im Tab „Bot“"); }
QString AppLocalizationsDe::settingsNotSaved() const { return QStringLiteral("Der Bot läuft nicht — Einstellungen wurden nicht gespeichert"); }
QString AppLocalizationsDe::settingsSavedMark() const { return QStringLiteral("Gespeichert"); }
QString AppLocalizationsDe::smileBored() const { return QStringLiteral("Langeweile"); }
QString AppLocalizationsDe::smileDead() const { return QStringLiteral("Tod"); }
QString AppLocalizationsDe::smileFire() const { return QStringLiteral("Feuer"); }
QString AppLocalizationsDe::smileFood() const { return QStringLiteral("Nahrung"); }
QString AppLocalizationsDe::smileGhost() const { return QStringLiteral("Geist"); }
// The wording is "Produktion" rather than the "Ressourcen" used by emotionsResources, which keeps
// this single entry distinct from the group heading.
QString AppLocalizationsDe::smileRes() const { return QStringLiteral("Produktion"); }
QString AppLocalizationsDe::smileSleep() const { return QStringLiteral("Schlaf"); }
QString AppLocalizationsDe::smileSteam() const { return QStringLiteral("Rauch"); }
QString AppLocalizationsDe::smileVomit() const { return QStringLiteral("Übelkeit"); }
QString AppLocalizationsDe::taskComingSoon() const { return QStringLiteral("Demnächst — noch nicht umgesetzt"); }
QString AppLocalizationsDe::taskCyclic() const { return QStringLiteral("Schleife"); }
// The two tooltips each describe the current state first and then what a tap changes it to. Keep
// that order, since a text that led with the action could be mistaken for the present setting.
QString AppLocalizationsDe::taskCyclicOff() const { return QStringLiteral("Einmalig: einmal pro Start ausführen. Tippen, um sie in einer Schleife zu wiederholen"); }
QString AppLocalizationsDe::taskCyclicOn() const { return QStringLiteral("Schleife: wiederholen, solange der Bot läuft. Tippen, um sie einmalig zu machen"); }
QString AppLocalizationsDe::taskRepeatsTooltip() const { return QStringLiteral("Durchläufe hintereinander (solange Ressourcen reichen)"); }
QString AppLocalizationsDe::taskWatchAd() const { return QStringLiteral("Werbung für Belohnungen ansehen"); }
QString AppLocalizationsDe::taskWatchAdHint() const { return QStringLiteral("Der Bot tippt auf dem Aufgabenbildschirm auf „Ansehen“ und schließt die Werbung selbst, sobald die Schließen-Schaltfläche erscheint. Behalten Sie den Emulator im Blick"); }
QString AppLocalizationsDe::taskWatchAdOnLoss() const { return QStringLiteral("Nach einer Niederlage Werbung ansehen"); }
QString AppLocalizationsDe::taskWatchAdOnLossHint() const { return QStringLiteral("Auf dem Niederlagenbildschirm sieht sich der Bot die Werbung „Ressourcen sofort zurückerhalten“ an — die für den Kampf verbrauchte Energie kommt zurück"); }
// The repeat symbol lies outside the basic Unicode plane, so it takes two QChar units and code
// that cuts this text by index could split it. The rule explained is that the bot stops by itself
// once the one-off tasks are done and none is looping; travelOneOffHint uses the same symbol.
QString AppLocalizationsDe::tasksCyclicHint() const { return QStringLiteral("Das Symbol 🔁 kennzeichnet eine Schleifenaufgabe: Sie wiederholt sich, solange der Bot läuft. Ohne das Symbol ist die Aufgabe einmalig: Sie läuft einmal pro Start, und wenn alle einmaligen Aufgaben erledigt sind und keine in der Schleife läuft, stoppt der Bot von selbst."); }
QString AppLocalizationsDe::tasksReorderHint() const { return QStringLiteral("Ziehen Sie Zeilen am Griff rechts, um die Ausführungsreihenfolge festzulegen. Die Zahl links ist die Startreihenfolge."); }
// Pays with food or torches, whereas the part* texts above deal with food, tickets and keys.
// partFood has the same wording but belongs to that other group, so the families are kept apart.
QString AppLocalizationsDe::ticketFood() const { return QStringLiteral("Für Nahrung"); }
QString AppLocalizationsDe::ticketFoodThenTorch() const { return QStringLiteral("Nahrung, dann Fackeln"); }
QString AppLocalizationsDe::ticketTorch() const { return QStringLiteral("Für Fackeln"); }
QString AppLocalizationsDe::ticketTorchThenFood() const { return QStringLiteral("Fackeln, dann Nahrung"); }
QString AppLocalizationsDe::titanicAttackBoss() const { return QStringLiteral("Boss angreifen"); }
QString AppLocalizationsDe::titanicAttackBossHint() const { return QStringLiteral("Den Boss angreifen, solange Tickets reichen, dann zur Ausgrabung gehen"); }
QString AppLocalizationsDe::titanicBossSpendAll() const { return QStringLiteral("Alle Tickets verbrauchen"); }
QString AppLocalizationsDe::titanicBossTickets() const { return QStringLiteral("Ticketlimit für den Boss"); }
// Tells the user that the ticket limit is approximate, because the bot goes by fighting time. The
// number entered under titanicBossTickets can therefore be missed slightly.
QString AppLocalizationsDe::titanicBossTicketsHint() const { return QStringLiteral("Ungefähr — der Bot richtet sich dabei nach der Kampfzeit"); }
QString AppLocalizationsDe::titanicPickLimit() const { return QStringLiteral("Spitzhackenlimit für die Ausgrabung"); }
QString AppLocalizationsDe::titanicPickLimitEnable() const { return QStringLiteral("Spitzhacken begrenzen"); }
QString AppLocalizationsDe::titanicSquad() const { return QStringLiteral("Trupp für den Bossangriff"); }
QString AppLocalizationsDe::titanicSquadBest() const { return QStringLiteral("Die Besten aufstellen"); }
QString AppLocalizationsDe::titanicSquadPrevious() const { return QStringLiteral("Vorheriger Trupp"); }
// Explains why a difficulty can stay unfinished for the day: after a defeat stops the auto-battle,
// it is tried again only after the tower's daily reset, not later in the same session.
QString AppLocalizationsDe::towerHint() const { return QStringLiteral("Einmal täglich schließt der Bot alle Schwierigkeitsgrade des Turms — Leicht, Schwer und Sehr schwer — mit Autokampf ab, stellt die besten Titanen auf und nutzt 2x-Geschwindigkeit. Stoppt der Autokampf bei einer Niederlage, versucht der Bot diesen Schwierigkeitsgrad erst nach dem täglichen Zurücksetzen des Turms erneut"); }
QString AppLocalizationsDe::travelAddTime() const { return QStringLiteral("Zeit hinzufügen"); }
QString AppLocalizationsDe::travelDuration() const { return QStringLiteral("Welche Reise wählen"); }
QString AppLocalizationsDe::travelDurationFast() const { return QStringLiteral("Kürzeste zuerst"); }
// Only trips that can be started are compared, so the shortest on the list may be passed over if
// it is unavailable. If two startable trips both last 2 hours, the one higher up in the list is
// taken.
QString AppLocalizationsDe::travelDurationHint() const { return QStringLiteral("Unter den Reisen, die gestartet werden können, wählt der Bot die kürzeste oder längste nach Reisedauer; bei Gleichstand die oberste in der Liste"); }
QString AppLocalizationsDe::travelDurationLong() const { return QStringLiteral("Längste zuerst"); }
QString AppLocalizationsDe::travelHint() const { return QStringLiteral("Der Bot holt die Belohnung für eine zurückgekehrte Reise ab, sieht sich die Werbung an, falls aktiviert, und schickt den besten Trupp auf eine neue Reise. Am Timer liest er ab, wann der Trupp zurück ist, und erledigt in der Zwischenzeit die anderen Aufgaben."); }
QString AppLocalizationsDe::travelMode() const { return QStringLiteral("Wann senden"); }
QString AppLocalizationsDe::travelModeAsap() const { return QStringLiteral("So bald wie möglich"); }
// Takes precedence over the task order but does not interrupt: if a trip becomes possible while a
// task is running, it is sent directly after that task and before the next one.
QString AppLocalizationsDe::travelModeAsapHint() const { return QStringLiteral("Sobald eine Reise gestartet werden kann — vor den anderen Aufgaben, unabhängig von ihrer Reihenfolge, aber ohne die laufende zu unterbrechen: direkt danach."); }
QString AppLocalizationsDe::travelModeScheduled() const { return QStringLiteral("Nach Zeitplan"); }
// Each time opens a window that lasts until the next one. With 10:00 and 14:00 set and a trip that
// returns at 11:30, the new one leaves at 11:30; if it returns after 14:00, the 10:00 slot has
// lapsed and the later one applies. The times follow the clock of the PC.
QString AppLocalizationsDe::travelModeScheduledHint() const { return QStringLiteral("PC-Zeit. Jede Zeit gilt bis zur nächsten: Läuft die vorherige Reise noch, schickt der Bot eine neue los, sobald sie endet, aber nicht später als zur nächsten Zeit."); }
QString AppLocalizationsDe::travelNoTimes() const { return QStringLiteral("Fügen Sie mindestens eine Zeit hinzu: Ohne sie wird nach Zeitplan keine Reise gesendet"); }
// A one-off task ignores both the mode and the schedule: it checks the trips once, collects, and
// sends a new one if possible. Times set by the user therefore have no effect until the loop is
// switched on, which is what the last sentence advises.
QString AppLocalizationsDe::travelOneOffHint() const { return QStringLiteral("Die Aufgabe ist einmalig: Der Bot prüft die Reisen einmal — holt die Belohnung ab und schickt, wenn möglich, sofort eine neue Reise los, ohne Modus und Zeitplan zu beachten. Ist eine Reise noch unterwegs, gibt es nichts zu senden. Damit den ganzen Tag Reisen laufen, aktivieren Sie die Schleife (🔁)."); }
QString AppLocalizationsDe::travelSendTimes() const { return QStringLiteral("Sendezeiten"); }
QString AppLocalizationsDe::travelSummaryAsap() const { return QStringLiteral("sobald verfügbar"); }
QString AppLocalizationsDe::travelWatchAdHint() const { return QStringLiteral("Im Reisefenster sieht sich der Bot einmal pro Besuch die Werbung für höhere Reisebelohnungen an und schließt sie selbst, sobald die Schließen-Schaltfläche erscheint. Behalten Sie den Emulator im Blick"); }
QString AppLocalizationsDe::treasureHuntBreakAll() const { return QStringLiteral("Alle Figuren zerschlagen"); }
// Explains both positions of one switch, so the leading "Aus" and "Ein" must stay. Off means
// stopping as soon as the special reward and the wand are found; on means breaking all 20 figures,
// a number fixed in the text. In both cases the board is refreshed afterwards.
QString AppLocalizationsDe::treasureHuntBreakAllHint() const { return QStringLiteral("Aus — schlagen, bis die Spezialbelohnung und der Zauberstab gefunden sind, dann das Feld aktualisieren. Ein — alle 20 Figuren zerschlagen, dann das Feld aktualisieren."); }
QString AppLocalizationsDe::treasureHuntHint() const { return QStringLiteral("Event mit Hämmern: Der Bot öffnet es über den Eventkalender und setzt alle Hämmer auf dem Figurenfeld ein. Läuft das Event nicht, wird die Aufgabe übersprungen."); }
// Describes the switch when turned off: the bot waits, then continues once the user presses the
// button in the game, or returns by itself after 30 minutes or later. The inactivity window looks
// the same, so turning the option off holds the bot there too. The quoted labels belong to game
// windows, not to the launcher.
QString AppLocalizationsDe::sessionReenterHint() const { return QStringLiteral("Ausschalten, wenn Sie auch auf dem Handy spielen: Der Bot drückt im Fenster „Sie haben sich auf einem anderen Gerät angemeldet“ nicht auf „Erneut versuchen“ und wartet. Drücken Sie die Schaltfläche im Spielfenster selbst, dann macht der Bot weiter; sonst kehrt er nach 30 Minuten oder später von selbst zurück. Das Inaktivitätsfenster „Aktualisieren“ sieht gleich aus, auch dort drückt der Bot nicht."); }
QString AppLocalizationsDe::tasksCommon() const { return QStringLiteral("Für alle Aufgaben"); }
QString AppLocalizationsDe::newsEmpty() const { return QStringLiteral("Noch keine Neuigkeiten."); }
// Singular, as the label of one entry, in contrast to the plural of tabNews. newsKindPatchVersion
// is the variant that carries a version number.
QString AppLocalizationsDe::newsKindNews() const { return QStringLiteral("Neuigkeit"); }
QString AppLocalizationsDe::newsKindPatch() const { return QStringLiteral("Patchnotes"); }
QString AppLocalizationsDe::newsKindUpcoming() const { return QStringLiteral("Demnächst"); }
QString AppLocalizationsDe::newsLoadFailed() const { return QStringLiteral("Neuigkeiten konnten nicht geladen werden — prüfen Sie die Verbindung"); }
QString AppLocalizationsDe::newsMore() const { return QStringLiteral("Mehr laden"); }
QString AppLocalizationsDe::newsPinned() const { return QStringLiteral("Angeheftet"); }
// German uses one word for reloading a list and for installing an update, so newsRefresh,
// supRefresh and updNow look alike but name different actions.
QString AppLocalizationsDe::newsRefresh() const { return QStringLiteral("Aktualisieren"); }
QString AppLocalizationsDe::newsTitle() const { return QStringLiteral("Quenvale-Neuigkeiten"); }
QString AppLocalizationsDe::supBack() const { return QStringLiteral("Alle Anfragen"); }
QString AppLocalizationsDe::supBody() const { return QStringLiteral("Einzelheiten"); }
QString AppLocalizationsDe::supBodyEmpty() const { return QStringLiteral("Beschreiben Sie das Problem"); }
QString AppLocalizationsDe::supBodyHint() const { return QStringLiteral("Was Sie getan haben, was Sie erwartet haben und was tatsächlich passiert ist"); }
QString AppLocalizationsDe::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsDe::supCatLauncher() const { return QStringLiteral("Launcher"); }
QString AppLocalizationsDe::supCatLicense() const { return QStringLiteral("Lizenz und Zahlung"); }
QString AppLocalizationsDe::supCatOther() const { return QStringLiteral("Sonstiges"); }
QString AppLocalizationsDe::supCategory() const { return QStringLiteral("Thema"); }
QString AppLocalizationsDe::supClose() const { return QStringLiteral("Anfrage schließen"); }
// Says what cannot be undone from here: no more messages can be written in a closed request.
// supCloseYes is the matching confirmation button and is worded as the action rather than as a
// plain yes.
QString AppLocalizationsDe::supCloseConfirm() const { return QStringLiteral("Diese Anfrage schließen? Danach können Sie darin nicht mehr schreiben."); }
QString AppLocalizationsDe::supCloseYes() const { return QStringLiteral("Schließen"); }
QString AppLocalizationsDe::supClosedNote() const { return QStringLiteral("Diese Anfrage ist geschlossen. Falls das Problem wieder auftritt, erstellen Sie eine neue."); }
QString AppLocalizationsDe::supEmpty() const { return QStringLiteral("Noch keine Anfragen."); }
QString AppLocalizationsDe::supErrClosed() const { return QStringLiteral("Diese Anfrage ist geschlossen — erstellen Sie eine neue"); }
QString AppLocalizationsDe::supErrGeneric() const { return QStringLiteral("Etwas ist schiefgelaufen — versuchen Sie es erneut"); }
QString AppLocalizationsDe::supErrNetwork() const { return QStringLiteral("Keine Verbindung zum Server — versuchen Sie es später erneut"); }
// The waiting time of one hour is fixed in the text, while authErrorRateLimited speaks of a few
// minutes. The two limits are separate, so neither text can stand in for the other.
QString AppLocalizationsDe::supErrRateLimited() const { return QStringLiteral("Zu viele Anfragen — versuchen Sie es in einer Stunde erneut"); }
// Built at call time because the tab name is taken from subAccountTitle(): with its present value
// the text reads "Melden Sie sich im Tab „Konto“ erneut an". A renamed account title is picked up
// automatically, unlike the tab names written out in other messages.
QString AppLocalizationsDe::supErrUnauthorized() const { return catalogueText(u"Melden Sie sich im Tab „", subAccountTitle(), u"“ erneut an"); }
QString AppLocalizationsDe::supIntro() const { return QStringLiteral("Beschreiben Sie das Problem — die Antwort erscheint hier und in Ihrer E-Mail. Dieselben Anfragen finden Sie auch in Ihrem Konto auf der Website."); }
QString AppLocalizationsDe::supListTitle() const { return QStringLiteral("Meine Anfragen"); }
QString AppLocalizationsDe::supMax() const { return QStringLiteral("Über MAX schreiben"); }
QString AppLocalizationsDe::supMaxHint() const { return QStringLiteral("Sie nutzen lieber MAX? Schreiben Sie uns dort."); }
QString AppLocalizationsDe::supNew() const { return QStringLiteral("Neue Anfrage"); }
QString AppLocalizationsDe::supNewReply() const { return QStringLiteral("Neue Antwort"); }
QString AppLocalizationsDe::supRefresh() const { return QStringLiteral("Aktualisieren"); }
QString AppLocalizationsDe::supReplyHint() const { return QStringLiteral("Nachricht schreiben…"); }
// A resolved request is still open to an answer, and replying reopens it. supClosedNote describes
// the final state, where a new request is needed, so the two notes must not be exchanged.
QString AppLocalizationsDe::supResolvedNote() const { return QStringLiteral("Der Support hat diese Anfrage als gelöst markiert. Falls das Problem weiterhin besteht, antworten Sie einfach — dann wird sie wieder geöffnet."); }
QString AppLocalizationsDe::supSend() const { return QStringLiteral("Senden"); }
// Inserts the account title in the same way as supErrUnauthorized but leaves out "erneut": this
// one invites a first sign-in, while the error asks for a repeated one.
QString AppLocalizationsDe::supSignInHint() const { return catalogueText(u"Melden Sie sich im Tab „", subAccountTitle(), u"“ an, um Anfragen zu erstellen und Antworten zu sehen."); }
QString AppLocalizationsDe::supStatusClosed() const { return QStringLiteral("Geschlossen"); }
QString AppLocalizationsDe::supStatusInProgress() const { return QStringLiteral("In Bearbeitung"); }
// Names who has to act next: support here, the user in supStatusWaitingUser. Both begin with
// "Wartet auf", so the difference lies entirely in the ending.
QString AppLocalizationsDe::supStatusOpen() const { return QStringLiteral("Wartet auf Support"); }
QString AppLocalizationsDe::supStatusResolved() const { return QStringLiteral("Gelöst"); }
QString AppLocalizationsDe::supStatusWaitingUser() const { return QStringLiteral("Wartet auf Ihre Antwort"); }
QString AppLocalizationsDe::supSubject() const { return QStringLiteral("Kurzbeschreibung"); }
QString AppLocalizationsDe::supSubjectHint() const { return QStringLiteral("Zum Beispiel: Der Bot drückt nicht auf „Kampf“"); }
// The minimum of three characters is fixed in the text, so it has to be changed together with the
// length check it describes.
QString AppLocalizationsDe::supSubjectTooShort() const { return QStringLiteral("Mindestens 3 Zeichen"); }
QString AppLocalizationsDe::supTeam() const { return QStringLiteral("Support-Team"); }
QString AppLocalizationsDe::supTelegram() const { return QStringLiteral("Über Telegram schreiben"); }
QString AppLocalizationsDe::supTelegramHint() const { return QStringLiteral("Kurze Frage? Stellen Sie sie in Telegram."); }
QString AppLocalizationsDe::supTitle() const { return QStringLiteral("Support"); }
QString AppLocalizationsDe::supYou() const { return QStringLiteral("Sie"); }
QString AppLocalizationsDe::btnClose() const { return QStringLiteral("Schließen"); }
QString AppLocalizationsDe::newsOpenAll() const { return QStringLiteral("Alle Neuigkeiten"); }
// Adds that the present version keeps running, so a failed update is not read as a bot that is out
// of action. updLauncherFailedBody gives the same assurance for the launcher.
QString AppLocalizationsDe::updBotFailed() const { return QStringLiteral("Bot-Update fehlgeschlagen — aktuelle Version läuft weiter"); }
QString AppLocalizationsDe::updCheckFailed() const { return QStringLiteral("Updates konnten nicht geprüft werden: keine Verbindung zum Server"); }
QString AppLocalizationsDe::updDownloadInstaller() const { return QStringLiteral("Installationsprogramm herunterladen"); }
QString AppLocalizationsDe::updDownloading() const { return QStringLiteral("Update wird heruntergeladen…"); }
QString AppLocalizationsDe::updLater() const { return QStringLiteral("Später"); }
// A self-contained phrase for a failure that came without a reason.
QString AppLocalizationsDe::updLauncherFailedUnknown() const { return QStringLiteral("Grund unbekannt"); }
QString AppLocalizationsDe::updLauncherTitle() const { return QStringLiteral("Launcher-Update verfügbar"); }
QString AppLocalizationsDe::updMandatory() const { return QStringLiteral("Dieses Update ist verpflichtend."); }
QString AppLocalizationsDe::updNow() const { return QStringLiteral("Aktualisieren"); }
QString AppLocalizationsDe::updRetry() const { return QStringLiteral("Erneut versuchen"); }

} // namespace bf
