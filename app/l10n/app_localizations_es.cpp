/*
 * Supplies the Spanish interface text for a launcher that starts, configures and updates a game
 * bot, from sign-in and task settings to news and support requests. Methods with run-time values
 * join them to UTF-16 fragments through catalogueText, while fixed phrases come back as
 * QStringLiteral constants. Nothing here reads or writes member data, so results depend on the
 * arguments alone and calls can come in any order. Two support messages call subAccountTitle() to
 * fetch a tab name; other mentions of tabs, buttons and blocks are typed into the sentences and
 * have to be kept in step by hand.
 */
#include "l10n/app_localizations_es.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here and not inside the class, so the destructor is compiled once in this source file
// instead of in each file that includes the header.
AppLocalizationsEs::~AppLocalizationsEs() = default;

// Spaces and punctuation live inside the literals, here the blank after the colon. Dropping it
// would glue the value to the label, so version "1.4" would read "Versión del bot:1.4".
QString AppLocalizationsEs::aboutBotVersion(const QString &version) const { return catalogueText(u"Versión del bot: ", version); }
QString AppLocalizationsEs::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Versión del launcher: ", version); }
QString AppLocalizationsEs::aboutServer(const QString &host) const { return catalogueText(u"Servidor: ", host); }
QString AppLocalizationsEs::aboutSite(const QString &host) const { return catalogueText(u"Sitio web: ", host); }
// The task name leads the phrase, so it keeps its own capital letter: "Arena" gives "Arena: tras
// una derrota".
QString AppLocalizationsEs::adsOnLoss(const QString &task) const { return catalogueText(task, u": tras una derrota"); }
// The form "label: number" avoids agreement between noun and count, so one wording serves 0, 1 and
// 12 alike. Moving the number in front of the noun would call for separate singular and plural
// texts.
QString AppLocalizationsEs::adsSummary(int count) const { return catalogueText(u"Lugares: ", count); }
// The caller passes the button's label, which lands between guillemets. Handing over the result of
// the method that labels the button keeps the quotation identical to what the user sees; with
// "Iniciar bot" the sentence says Pulsa «Iniciar bot». This wording is for a bot that keeps
// closing with an error; the next two methods cover a bot that stops responding and one that could
// not be started.
QString AppLocalizationsEs::botRestartGaveUp(const QString &button) const { return catalogueText(u"Reinicio automático detenido: el bot se cierra una y otra vez con un error. Pulsa «", button, u"»; si vuelve a ocurrir, escribe a soporte"); }
QString AppLocalizationsEs::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Reinicio automático detenido: el bot deja de responder una y otra vez. Pulsa «", button, u"»; si vuelve a ocurrir, escribe a soporte"); }
// Unlike the two messages above, this one offers a likely cause, files removed by an antivirus,
// and presents the button as a way to see the reason. The label passed in should therefore belong
// to a control that leads to an explanation.
QString AppLocalizationsEs::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Reinicio automático detenido: no se pudo iniciar el bot. Puede que el antivirus haya eliminado sus archivos: reinstala el launcher o pulsa «", button, u"» para ver el motivo"); }
// The parameters come as cause, then button, but the sentence uses button first and cause last.
// Both are QString, so swapping them at a call site compiles and puts the explanation inside the
// guillemets.
QString AppLocalizationsEs::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"El bot se cerró mientras esperaba una acción tuya: no se reiniciará automáticamente. Soluciona la causa y pulsa «", button, u"». Causa: ", cause); }
// Three ints in a row, so only their order tells them apart: seconds left, current attempt, limit.
// With 10, 2 and 5 the text ends "reinicio en 10 s (intento 2 de 5)". The attempt is printed as
// given, so the caller has to count from 1 for it to read naturally.
QString AppLocalizationsEs::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"El bot se cerró inesperadamente: reinicio en ", seconds, u" s (intento ", attempt, u" de ", maxAttempts, u")"); }
// Takes the same arguments in the same order as botRestartWaiting and differs only in its opening
// words, so a caller can choose between them by whether the bot closed or stopped answering.
QString AppLocalizationsEs::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"El bot no responde: reinicio en ", seconds, u" s (intento ", attempt, u" de ", maxAttempts, u")"); }
QString AppLocalizationsEs::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"El bot se reinició tras un fallo (intento ", attempt, u" de ", maxAttempts, u")"); }
// Tells the user two things: the bot has switched off its tasks, and they can be enabled again in
// the Tareas tab. That tab name is typed out here, so it must change together with tabTasks(). The
// bot's own message is appended last and unaltered, in whatever language it arrives.
QString AppLocalizationsEs::configProblem(const QString &message) const { return catalogueText(u"No se pudo cargar config.json, así que el bot desactivó todas las tareas: activa las que necesites en la pestaña Tareas. Mensaje del bot: ", message); }
QString AppLocalizationsEs::emotionsSummary(int count) const { return catalogueText(u"Iconos: ", count); }
// Starts in lower case and has no full stop because it reads as part of a longer summary. The
// abbreviation "min" is the same in singular and plural, so 1 and 15 both fit.
QString AppLocalizationsEs::emotionsSummaryWalk(int minutes) const { return catalogueText(u"recorrido cada ", minutes, u" min"); }
// States the accepted range as a correction instead of describing the mistake: with 1 and 60 it
// reads "De 1 a 60". The limits come from the caller, so the text follows them when they change.
QString AppLocalizationsEs::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"De ", min, u" a ", max); }
QString AppLocalizationsEs::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Parche ", version); }
// The code is an int placed between the brackets with its sign, so a negative exit code is shown
// as a negative number.
QString AppLocalizationsEs::procExited(int code) const { return catalogueText(u"El bot se cerró inesperadamente (código ", code, u")"); }
// Describes a half-finished save: the running bot has the new settings, but config.json does not,
// so a restart brings back the old ones. The wording must keep both halves, or the user would take
// the change for permanent. The error goes inside the brackets and needs no full stop of its own.
QString AppLocalizationsEs::settingsNotWritten(const QString &error) const { return catalogueText(u"Ajustes aplicados, pero no escritos en config.json (", error, u"): al reiniciar el bot volverán los ajustes anteriores"); }
// The reason is appended as received and is not translated here, so it may appear in another
// language after the Spanish label. The other stopReason methods are complete sentences and take
// no argument.
QString AppLocalizationsEs::stopReasonOther(const QString &reason) const { return catalogueText(u"Motivo: ", reason); }
// "N.º" is the Spanish abbreviation for number, with the point before the raised letter; 42
// becomes "N.º 42".
QString AppLocalizationsEs::supNumber(int number) const { return catalogueText(u"N.º ", number); }
QString AppLocalizationsEs::taskRoundNo(int round) const { return catalogueText(u"ronda ", round); }
// Begins with an int and not a literal: 2 and 5 give "2 de 5". As both arguments are ints,
// reversing them compiles and shows "5 de 2".
QString AppLocalizationsEs::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" de ", rounds); }
QString AppLocalizationsEs::taskWaiting(const QString &task) const { return catalogueText(task, u" · esperando"); }
// Expects the time already formatted by the caller, since nothing here applies a time format.
// "Arena" and "14:30" give "Arena · esperando hasta las 14:30".
QString AppLocalizationsEs::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · esperando hasta las ", time); }
// Warns that the values on screen are defaults and not what the bot sent, and that the switches
// are off for that reason. Saving would store those replacements, which is why the text asks the
// user to check before saving. The field list arrives as one prepared string.
QString AppLocalizationsEs::tasksUnreadable(const QString &fields) const { return catalogueText(u"El bot envió valores que el launcher no puede leer: ", fields, u". En su lugar se muestran los valores predeterminados y los interruptores están desactivados: revisa estos ajustes y guárdalos de nuevo"); }
// A lower-case fragment, as is its counterpart travelSummaryAsap(), so either can be placed in the
// same summary. Several times have to be joined by the caller beforehand.
QString AppLocalizationsEs::travelSummaryScheduled(const QString &times) const { return catalogueText(u"a las ", times); }
QString AppLocalizationsEs::travelTimesLimit(int max) const { return catalogueText(u"Puedes fijar hasta ", max, u" horas"); }
// Asks for two steps in order: stop the bot, then check for updates again. It doesn't announce
// that the update will continue by itself, so the second step must stay in the text.
QString AppLocalizationsEs::updBotStopFirst(const QString &version) const { return catalogueText(u"Hay una nueva versión del bot: ", version, u". Detén el bot y vuelve a comprobar"); }
QString AppLocalizationsEs::updBotUpdated(const QString &version) const { return catalogueText(u"Bot actualizado a la versión ", version); }
QString AppLocalizationsEs::updLauncherBody(const QString &version) const { return catalogueText(u"La versión ", version, u" está lista para instalarse. El launcher se reiniciará."); }
QString AppLocalizationsEs::updLauncherDone(const QString &version) const { return catalogueText(u"Launcher actualizado a la versión ", version); }
// Reassures the user that the previous version is still in place before giving the reason. The
// reason follows a colon, so a lower-case phrase such as the one from updLauncherFailedUnknown()
// fits without editing.
QString AppLocalizationsEs::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"El launcher sigue con la versión anterior. Motivo: ", reason); }
QString AppLocalizationsEs::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"No se pudo actualizar el launcher a la versión ", version); }
// Launcher version first, bot version second. Both are QString, so exchanged arguments compile and
// label each number with the wrong program.
QString AppLocalizationsEs::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"Tienes las últimas versiones: launcher ", launcherVersion, u", bot ", botVersion); }
QString AppLocalizationsEs::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Tienes la última versión del launcher: ", version); }
// The address sits in mid-sentence, followed directly by a colon. An empty string would leave a
// gap before that colon, so the caller needs the account's address at hand.
QString AppLocalizationsEs::verifyPromptText(const QString &email) const { return catalogueText(u"Confirma tu correo ", email, u": abre el enlace del mensaje."); }
// Formats a single moment of the countdown and keeps no timer, so the caller must ask again with a
// smaller number for the text to move: 30 gives "Reenviar en 30 s".
QString AppLocalizationsEs::verifyResendCooldown(int seconds) const { return catalogueText(u"Reenviar en ", seconds, u" s"); }

// From here on most texts are fixed. QStringLiteral builds its UTF-16 data at compile time and
// accepts only a literal, so a phrase that needs a run-time value has to use catalogueText
// instead. The accented letters, typographic marks and emoji are written directly in the source,
// which the compiler must therefore read as UTF-8.
QString AppLocalizationsEs::authEmail() const { return QStringLiteral("Correo electrónico"); }
QString AppLocalizationsEs::authErrorAccountDisabled() const { return QStringLiteral("Tu cuenta ha sido bloqueada"); }
QString AppLocalizationsEs::authErrorInsecureUrl() const { return QStringLiteral("La dirección del servidor debe empezar por https://"); }
// Names both fields together, so the user is not told which of the two was wrong. Splitting this
// into two messages would disclose whether an address has an account.
QString AppLocalizationsEs::authErrorInvalid() const { return QStringLiteral("Correo electrónico o contraseña incorrectos"); }
// Covers a server that can't be reached, as opposed to one that turned the credentials down, and
// so points at the address and the network instead of the password.
QString AppLocalizationsEs::authErrorNetwork() const { return QStringLiteral("Backend no disponible. Comprueba la dirección y la red"); }
QString AppLocalizationsEs::authErrorRateLimited() const { return QStringLiteral("Demasiados intentos. Espera unos minutos y vuelve a intentarlo"); }
QString AppLocalizationsEs::authErrorUnknown() const { return QStringLiteral("No se pudo iniciar sesión"); }
QString AppLocalizationsEs::authLoggingIn() const { return QStringLiteral("Iniciando sesión..."); }
// Same words as authTitle(), though one reads as an action and the other as a heading. They are
// separate methods so that either can be reworded alone.
QString AppLocalizationsEs::authLogin() const { return QStringLiteral("Iniciar sesión"); }
QString AppLocalizationsEs::authPassword() const { return QStringLiteral("Contraseña"); }
QString AppLocalizationsEs::authSubtitle() const { return QStringLiteral("Usa los mismos datos de acceso que en el sitio web"); }
QString AppLocalizationsEs::authTitle() const { return QStringLiteral("Iniciar sesión"); }
QString AppLocalizationsEs::signInCreateAccount() const { return QStringLiteral("Crear cuenta"); }
QString AppLocalizationsEs::signInForgotPassword() const { return QStringLiteral("¿Olvidaste tu contraseña?"); }
QString AppLocalizationsEs::signInRegisterHint() const { return QStringLiteral("Después de registrarte, confirma tu correo e inicia sesión aquí con los mismos datos."); }
// Confirming the address does not end the process in this wording: the user still has to sign in
// once more, and the text has to say so.
QString AppLocalizationsEs::signInReloginAfterVerify() const { return QStringLiteral("Correo confirmado: inicia sesión de nuevo"); }
QString AppLocalizationsEs::signInSettings() const { return QStringLiteral("Idioma y ajustes"); }
QString AppLocalizationsEs::signInSiteFailed() const { return QStringLiteral("No se pudo abrir el sitio web"); }
QString AppLocalizationsEs::splashLoading() const { return QStringLiteral("Comprobando la sesión…"); }
QString AppLocalizationsEs::authLogout() const { return QStringLiteral("Cerrar sesión"); }
QString AppLocalizationsEs::authRefresh() const { return QStringLiteral("Actualizar estado"); }
QString AppLocalizationsEs::btnCancel() const { return QStringLiteral("Cancelar"); }
QString AppLocalizationsEs::subAccountTitle() const { return QStringLiteral("Cuenta"); }
// States the consequence before the user agrees: signing out also stops the bot, and it can't be
// started again without a new sign-in.
QString AppLocalizationsEs::subLogoutBody() const { return QStringLiteral("El bot se detendrá. Vuelve a iniciar sesión para iniciarlo."); }
QString AppLocalizationsEs::subLogoutTitle() const { return QStringLiteral("¿Cerrar sesión?"); }
// verifyStillPending() quotes this label word for word between guillemets. Change one and the
// other must follow, or the user is told to press a button that does not exist.
QString AppLocalizationsEs::verifyConfirmed() const { return QStringLiteral("Ya lo confirmé"); }
QString AppLocalizationsEs::verifyResend() const { return QStringLiteral("Reenviar correo"); }
// Deliberately conditional: it promises an email only if the address is still unconfirmed. Turning
// it into a plain "sent" would claim more than the sentence now does.
QString AppLocalizationsEs::verifyResent() const { return QStringLiteral("Si la dirección aún no está confirmada, el correo llegará en un par de minutos. Revisa la carpeta de spam."); }
QString AppLocalizationsEs::verifyStillPending() const { return QStringLiteral("Tu correo aún no está confirmado: abre el enlace del mensaje y pulsa «Ya lo confirmé» de nuevo."); }
// The one-minute interval is part of the text and not an argument, so a different retry period
// means editing this sentence as well.
QString AppLocalizationsEs::offlineBanner() const { return QStringLiteral("Sin conexión con el servidor. Nuevo intento cada minuto."); }
// settingsNotConfirmed() sends the user to this tab by name, so a new label here has to be
// repeated in that sentence.
QString AppLocalizationsEs::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsEs::tabNews() const { return QStringLiteral("Noticias"); }
QString AppLocalizationsEs::tabSettings() const { return QStringLiteral("Ajustes"); }
QString AppLocalizationsEs::tabSupport() const { return QStringLiteral("Soporte"); }
// configProblem() mentions this tab inside its own literal, so renaming it here alone would leave
// that message pointing to the old name.
QString AppLocalizationsEs::tabTasks() const { return QStringLiteral("Tareas"); }
// The wording says the bot is not installed, which is more than an unknown version number. It
// suits the case where no bot is present, not one where the bot exists but its version could not
// be read.
QString AppLocalizationsEs::aboutBotVersionUnknown() const { return QStringLiteral("Bot: no instalado"); }
QString AppLocalizationsEs::aboutTitle() const { return QStringLiteral("Acerca de"); }
QString AppLocalizationsEs::paletteAmber() const { return QStringLiteral("Ámbar"); }
QString AppLocalizationsEs::paletteEmerald() const { return QStringLiteral("Esmeralda"); }
QString AppLocalizationsEs::paletteGold() const { return QStringLiteral("Oro"); }
QString AppLocalizationsEs::paletteIce() const { return QStringLiteral("Hielo"); }
QString AppLocalizationsEs::paletteMono() const { return QStringLiteral("Monocromo"); }
QString AppLocalizationsEs::paletteRuby() const { return QStringLiteral("Rubí"); }
QString AppLocalizationsEs::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsEs::paletteSapphire() const { return QStringLiteral("Zafiro"); }
QString AppLocalizationsEs::paletteTeal() const { return QStringLiteral("Turquesa"); }
QString AppLocalizationsEs::settingsLanguage() const { return QStringLiteral("Idioma"); }
QString AppLocalizationsEs::settingsPalette() const { return QStringLiteral("Esquema de colores"); }
QString AppLocalizationsEs::settingsTheme() const { return QStringLiteral("Tema"); }
QString AppLocalizationsEs::themeDark() const { return QStringLiteral("Oscuro"); }
QString AppLocalizationsEs::themeLight() const { return QStringLiteral("Claro"); }
QString AppLocalizationsEs::themeSystem() const { return QStringLiteral("Sistema"); }
QString AppLocalizationsEs::updCheckButton() const { return QStringLiteral("Buscar actualizaciones"); }
QString AppLocalizationsEs::updChecking() const { return QStringLiteral("Comprobando…"); }
// adsOffInBlock() refers to this block by its title between guillemets, so both texts must use the
// same word.
QString AppLocalizationsEs::blockAds() const { return QStringLiteral("Anuncios"); }
QString AppLocalizationsEs::blockEmotions() const { return QStringLiteral("Emociones"); }
QString AppLocalizationsEs::botRestartElsewhere() const { return QStringLiteral("El bot se inició en otra ventana del launcher: aquí no se reinicia. Cierra la ventana sobrante"); }
// The method name speaks of a server but the user reads "bot"; btnStopServer() and
// serverLaunchFailed() follow the same pattern. btnStart() is a different action, since its text
// starts a task and not the bot.
QString AppLocalizationsEs::btnLaunchServer() const { return QStringLiteral("Iniciar bot"); }
QString AppLocalizationsEs::captchaNotice() const { return QStringLiteral("AI Captcha: el bot resuelve solo el captcha del juego. Funciona mejor con el juego en ruso o inglés."); }
QString AppLocalizationsEs::captchaNoticeHide() const { return QStringLiteral("Ocultar"); }
// Gives the same amount twice, because the emulator's setting is expressed in megabytes: 3 GB ×
// 1024 = 3072M. If one figure changes, recompute the other. The menu names stay in English inside
// the Spanish sentence.
QString AppLocalizationsEs::hostMemoryLow() const { return QStringLiteral("Al ordenador le falta memoria: baja la memoria de LDPlayer a 3 GB (ajustes → Advanced → RAM 3072M) y reinícialo"); }
QString AppLocalizationsEs::sessionReenter() const { return QStringLiteral("Volver al juego si se abrió en otro dispositivo"); }
// The resolution is typed into the message and not taken from the check that produces it, so a new
// required size must be copied here by hand.
QString AppLocalizationsEs::stopReasonBadResolution() const { return QStringLiteral("Resolución del emulador incorrecta: se requiere 796×447"); }
QString AppLocalizationsEs::stopReasonErrorLimit() const { return QStringLiteral("Demasiados errores seguidos: el bot se detuvo, consulta el registro para más detalles"); }
QString AppLocalizationsEs::stopReasonGameNotInstalled() const { return QStringLiteral("Bracken Forge no está instalado en el emulador"); }
// Quotes the settings file and the key bot.max_cycles exactly. These are identifiers that the user
// looks up in the file, so they must not be translated.
QString AppLocalizationsEs::stopReasonMaxCycles() const { return QStringLiteral("Se alcanzó el límite de ciclos de config.json (bot.max_cycles)"); }
// Complements stopReasonNoDevice() and stopReasonNotEmulator(): this one is for too many devices,
// the others for no emulator found and for only a phone or tablet attached. Each asks for a
// different remedy, so they should not be merged.
QString AppLocalizationsEs::stopReasonMultipleDevices() const { return QStringLiteral("Hay varios dispositivos conectados: deja solo un emulador"); }
QString AppLocalizationsEs::stopReasonNoDevice() const { return QStringLiteral("Emulador no encontrado: inicia LDPlayer"); }
QString AppLocalizationsEs::stopReasonNoTasks() const { return QStringLiteral("No hay tareas activadas"); }
QString AppLocalizationsEs::stopReasonNotEmulator() const { return QStringLiteral("Solo hay un teléfono o tableta conectado: el bot funciona únicamente con un emulador"); }
// Concerns one-off tasks, and the limit of 3 failures in a row is written into the sentence. It
// tells the user that the run ended with work left over, in contrast to fsmDone(), which reports
// that everything was completed.
QString AppLocalizationsEs::stopReasonTaskFailed() const { return QStringLiteral("No se completaron todas las tareas: una tarea única falló 3 veces seguidas; consulta el registro"); }
QString AppLocalizationsEs::stopReasonTokenRevoked() const { return QStringLiteral("Se revocó el inicio de sesión en este PC: vuelve a iniciar sesión y ejecuta el bot"); }
QString AppLocalizationsEs::stopReasonUnknownState() const { return QStringLiteral("Error interno del bot: reinicia el bot"); }
QString AppLocalizationsEs::stopReasonUpdateRequired() const { return QStringLiteral("Esta versión del bot está obsoleta: reinicia el launcher y actualizará el bot"); }
QString AppLocalizationsEs::taskArena() const { return QStringLiteral("Arena"); }
QString AppLocalizationsEs::taskCathedral() const { return QStringLiteral("Catedral Oscura"); }
QString AppLocalizationsEs::taskColosseum() const { return QStringLiteral("Coliseo"); }
QString AppLocalizationsEs::taskDungeon() const { return QStringLiteral("Mazmorra"); }
QString AppLocalizationsEs::taskGemBay() const { return QStringLiteral("Bahía de las Gemas"); }
QString AppLocalizationsEs::taskInvasion() const { return QStringLiteral("Invasión"); }
QString AppLocalizationsEs::taskLighthouse() const { return QStringLiteral("Faro"); }
QString AppLocalizationsEs::taskPortal() const { return QStringLiteral("Portal"); }
QString AppLocalizationsEs::taskTitanic() const { return QStringLiteral("Excavación del Titán"); }
QString AppLocalizationsEs::taskTower() const { return QStringLiteral("Torre"); }
QString AppLocalizationsEs::taskTravel() const { return QStringLiteral("Viajes"); }
QString AppLocalizationsEs::taskTreasureHunt() const { return QStringLiteral("Búsqueda del tesoro"); }
QString AppLocalizationsEs::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsEs::autoScroll() const { return QStringLiteral("Desplazamiento automático"); }
QString AppLocalizationsEs::botActivityCastleOnly() const { return QStringLiteral("Solo el castillo"); }
QString AppLocalizationsEs::botActivitySessionHold() const { return QStringLiteral("Espera: otro dispositivo o inactividad"); }
QString AppLocalizationsEs::botActivityWalk() const { return QStringLiteral("Recorrido del castillo"); }
QString AppLocalizationsEs::btnCancelRestart() const { return QStringLiteral("Cancelar reinicio"); }
QString AppLocalizationsEs::btnStart() const { return QStringLiteral("Iniciar tarea"); }
// The hints in emotionsHint() and emotionsWalkHint() tell the user to press «Detener», so this
// label is repeated in both. btnStopServer() has the longer "Detener bot" and is not the wording
// they quote.
QString AppLocalizationsEs::btnStop() const { return QStringLiteral("Detener"); }
QString AppLocalizationsEs::btnStopServer() const { return QStringLiteral("Detener bot"); }
QString AppLocalizationsEs::clear() const { return QStringLiteral("Borrar"); }
QString AppLocalizationsEs::connConnected() const { return QStringLiteral("Conectado"); }
QString AppLocalizationsEs::connConnecting() const { return QStringLiteral("Conectando..."); }
QString AppLocalizationsEs::connDisconnected() const { return QStringLiteral("Sin conexión con el bot"); }
// The visible text speaks of closing windows in general, which is wider than the method name
// suggests.
QString AppLocalizationsEs::fsmCloseAds() const { return QStringLiteral("Cerrando ventanas"); }
QString AppLocalizationsEs::fsmDone() const { return QStringLiteral("Todas las tareas completadas"); }
QString AppLocalizationsEs::fsmIdle() const { return QStringLiteral("Inactivo"); }
QString AppLocalizationsEs::fsmInit() const { return QStringLiteral("Inicializando"); }
QString AppLocalizationsEs::fsmMainMenu() const { return QStringLiteral("Menú principal"); }
QString AppLocalizationsEs::fsmRecover() const { return QStringLiteral("Recuperando"); }
QString AppLocalizationsEs::fsmRunTask() const { return QStringLiteral("Ejecutando tarea"); }
QString AppLocalizationsEs::fsmStartGame() const { return QStringLiteral("Iniciando el juego"); }
// A state, "Detenido", and not the command "Detener" returned by btnStop(). The two differ by a
// few letters, so take care not to swap them.
QString AppLocalizationsEs::fsmStop() const { return QStringLiteral("Detenido"); }
QString AppLocalizationsEs::fsmWaitDevice() const { return QStringLiteral("Esperando al emulador"); }
QString AppLocalizationsEs::logCopyAll() const { return QStringLiteral("Copiar todo el registro"); }
QString AppLocalizationsEs::logCopied() const { return QStringLiteral("Registro copiado al portapapeles"); }
QString AppLocalizationsEs::logEmpty() const { return QStringLiteral("Los registros aparecerán aquí cuando se inicie el bot"); }
// Several messages tell the user to look at the "registro", among them stopReasonErrorLimit() and
// settingsNotConfirmed(). Keeping this title and that word the same lets the user find the place
// they mean.
QString AppLocalizationsEs::logTitle() const { return QStringLiteral("Registro"); }
QString AppLocalizationsEs::noticeHowToFix() const { return QStringLiteral("Cómo solucionarlo"); }
QString AppLocalizationsEs::serverLaunchFailed() const { return QStringLiteral("No se pudo iniciar el bot"); }
QString AppLocalizationsEs::serverRunning() const { return QStringLiteral("Servidor en ejecución"); }
QString AppLocalizationsEs::serverStopped() const { return QStringLiteral("Servidor detenido"); }
QString AppLocalizationsEs::statCycles() const { return QStringLiteral("Ciclos"); }
QString AppLocalizationsEs::statErrors() const { return QStringLiteral("Errores"); }
QString AppLocalizationsEs::statStatus() const { return QStringLiteral("Estado"); }
QString AppLocalizationsEs::statTask() const { return QStringLiteral("Tarea"); }
// Ends with a colon, so it needs something after it. settingsRejectedTaskOrder() and
// settingsRejectedTasks() are short names that can fill that place.
QString AppLocalizationsEs::settingsRejected() const { return QStringLiteral("El bot rechazó los ajustes:"); }
QString AppLocalizationsEs::settingsRejectedTaskOrder() const { return QStringLiteral("Orden de tareas"); }
QString AppLocalizationsEs::settingsRejectedTasks() const { return QStringLiteral("Ajustes de tareas"); }
QString AppLocalizationsEs::adsAllPlaces() const { return QStringLiteral("Todos los lugares"); }
QString AppLocalizationsEs::adsCastleFood() const { return QStringLiteral("Manzanas en el castillo"); }
QString AppLocalizationsEs::adsCastleFoodHint() const { return QStringLiteral("La oferta «¿Te quedas sin manzanas?» en el castillo: ver un anuncio a cambio de comida"); }
QString AppLocalizationsEs::adsOffInBlock() const { return QStringLiteral("Los anuncios están desactivados en el bloque «Anuncios»"); }
QString AppLocalizationsEs::adsPlaces() const { return QStringLiteral("Dónde ver"); }
QString AppLocalizationsEs::arenaDisconnected() const { return QStringLiteral("Conéctate al bot para editar los ajustes"); }
QString AppLocalizationsEs::arenaInvalidInt() const { return QStringLiteral("Introduce un número entero ≥ 0"); }
// The bounds 0 and 5 also appear in arenaPowerCeilingHint() and rivalPowerCeilingHint(). A changed
// range has to be updated in all three texts.
QString AppLocalizationsEs::arenaInvalidPowerCeiling() const { return QStringLiteral("El límite de poder debe estar entre 0 y 5"); }
QString AppLocalizationsEs::arenaLoading() const { return QStringLiteral("Cargando ajustes..."); }
QString AppLocalizationsEs::arenaMinApples() const { return QStringLiteral("Mín. de manzanas para comida"); }
QString AppLocalizationsEs::arenaMinTickets() const { return QStringLiteral("Mín. de boletos"); }
QString AppLocalizationsEs::arenaParticipation() const { return QStringLiteral("Tipo de participación"); }
QString AppLocalizationsEs::arenaPowerCeiling() const { return QStringLiteral("Límite de poder"); }
// Explains the limit as a multiplier of the player's own power: with 1000 power and a limit of
// 1,2, rivals up to 1200 qualify. When none does, the text says the weakest is attacked, so a low
// limit does not skip a stage. rivalPowerCeilingHint() describes the opposite outcome, where a
// rival that is too strong is passed over.
QString AppLocalizationsEs::arenaPowerCeilingHint() const { return QStringLiteral("Atacar a rivales con poder ≤ límite × el tuyo (0–5). Si no hay ninguno, al más débil: el bot nunca se salta una fase"); }
// Separates two kinds of advert: those watched for a reward, which the block controls, and those
// that pop up by themselves, which the text says are closed whatever the setting.
QString AppLocalizationsEs::blockAdsHint() const { return QStringLiteral("Anuncios con recompensa que el bot ve por ti. Los anuncios que aparecen solos se cierran siempre."); }
// Masculine, to agree with "bloque". It would need another ending if it were reused beside a
// feminine noun such as "tarea".
QString AppLocalizationsEs::blockOff() const { return QStringLiteral("Desactivado"); }
QString AppLocalizationsEs::blockOldBot() const { return QStringLiteral("Actualiza el bot para configurarlo aquí"); }
QString AppLocalizationsEs::cathedralDifficulty() const { return QStringLiteral("Dificultad"); }
QString AppLocalizationsEs::cathedralMode() const { return QStringLiteral("Modo de recorrido"); }
QString AppLocalizationsEs::cathedralModeBossSpeedrun() const { return QStringLiteral("Speedrun de jefes"); }
QString AppLocalizationsEs::cathedralModeClearAll() const { return QStringLiteral("Limpiar todo"); }
QString AppLocalizationsEs::cathedralParticipation() const { return QStringLiteral("Participación"); }
QString AppLocalizationsEs::cathedralPaymentFallback() const { return QStringLiteral("Si se acaba el recurso elegido, pagar con el otro"); }
// Describes the switch as off by default: the bot pays only with the chosen resource, and the
// other is used just when this is on. cathedralPaymentFallbackOldBot() says the reverse for bots
// without the option, which always switch over, so the two texts can't stand in for each other.
QString AppLocalizationsEs::cathedralPaymentFallbackHint() const { return QStringLiteral("Por defecto el bot paga solo con el recurso elegido. Actívalo para que pague con el otro cuando falte el elegido: llaves en vez de comida o comida en vez de llaves"); }
QString AppLocalizationsEs::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Esta versión del bot siempre paga con el otro recurso cuando se acaba el elegido: llaves en vez de comida o comida en vez de llaves. Actualiza el bot para pagar solo con el elegido"); }
QString AppLocalizationsEs::cathedralRepeatUntilResources() const { return QStringLiteral("Repetir mientras haya recursos"); }
// This option overrides the round counter instead of adding to it. With 3 rounds set and enough
// resources for 7 entries, the text promises 7, and the 3 is ignored.
QString AppLocalizationsEs::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Ignorar el número de rondas e iniciar de inmediato la siguiente Catedral mientras haya con qué pagar la participación"); }
// Nearly the same as lighthouseHint(), with one difference of substance: here the bot fights with
// the best squad, there with the squad already prepared. Copying one text over the other would
// lose that. Both promise that the refresh button is pressed only when it is free.
QString AppLocalizationsEs::colosseumHint() const { return QStringLiteral("El bot juega combates del Coliseo mientras haya energía: de arriba abajo por la lista de rivales, con el mejor escuadrón, con Combate rápido si está disponible y a velocidad 2x. No vuelve el mismo día a un rival contra el que perdió. Cuando no queda nadie contra quien luchar, el bot pulsa Actualizar, pero solo si es gratis: nunca pulsa el botón con gemas"); }
QString AppLocalizationsEs::diffHard() const { return QStringLiteral("Difícil"); }
QString AppLocalizationsEs::diffNightmare() const { return QStringLiteral("Pesadilla"); }
QString AppLocalizationsEs::diffNormal() const { return QStringLiteral("Normal"); }
// Reads as the first half of a sentence that the partnerWait methods complete, for example "Si el
// compañero se va, esperar" with "30 segundos". The option "No esperar" stands on its own.
QString AppLocalizationsEs::dungeonPartnerWait() const { return QStringLiteral("Si el compañero se va, esperar"); }
QString AppLocalizationsEs::dungeonPartnerWaitHint() const { return QStringLiteral("Si no vuelve a tiempo, la incursión termina"); }
QString AppLocalizationsEs::dungeonTicket() const { return QStringLiteral("Boleto de entrada"); }
// Promises that with no tasks enabled the bot stays in the castle collecting until it is stopped.
// That contrasts with tasksCyclicHint(), where a run made only of one-off tasks ends by itself.
QString AppLocalizationsEs::emotionsHint() const { return QStringLiteral("Iconos sobre las salas del castillo: el bot los pulsa para recoger recursos y resolver problemas. Si no hay tareas activadas, el bot se queda en el castillo y sigue recogiéndolos hasta que pulses «Detener»."); }
QString AppLocalizationsEs::emotionsProblems() const { return QStringLiteral("Problemas"); }
QString AppLocalizationsEs::emotionsResources() const { return QStringLiteral("Recursos"); }
QString AppLocalizationsEs::emotionsWalk() const { return QStringLiteral("Recorrer el castillo entre tareas"); }
QString AppLocalizationsEs::emotionsWalkDelay() const { return QStringLiteral("Pausa entre recorridos, min"); }
QString AppLocalizationsEs::emotionsWalkHint() const { return QStringLiteral("El bot recorre un cuadrado alrededor de la vista actual del castillo —arriba, derecha, abajo e izquierda— y recoge recursos e iconos en cada vista. Si no hay tareas activadas, sigue recorriendo el castillo hasta que pulses «Detener»."); }
QString AppLocalizationsEs::gemBayMinApples() const { return QStringLiteral("Mín. de manzanas para empezar"); }
QString AppLocalizationsEs::invasionHint() const { return QStringLiteral("El bot encuentra cada Invasión en el mapa del mundo y la supera: en una serie «Combates: N» si hay suficiente comida sin tocar la reserva; si no, de un combate en uno. La velocidad de combate es 2x. El bot no usa hechizos del héroe."); }
QString AppLocalizationsEs::invasionMinApples() const { return QStringLiteral("Comida que conservar en el castillo"); }
// The test looks at what would remain after the fight, not at the current stock. With a reserve of
// 500 and a cost of 80, 560 apples would leave 480, so the fight is not started; 580 would leave
// exactly 500, so it is.
QString AppLocalizationsEs::invasionMinApplesHint() const { return QStringLiteral("Reserva de manzanas que el bot nunca gasta: un combate no empezará si después quedaran menos manzanas."); }
// Says the refund is food, whereas taskWatchAdOnLossHint() says energy. The advert has the same
// name in both, but what comes back depends on what the fight cost.
QString AppLocalizationsEs::invasionWatchAdOnLossHint() const { return QStringLiteral("Tras una derrota el bot ve el anuncio «Recupera los recursos al instante»: se devuelve la comida gastada."); }
QString AppLocalizationsEs::lighthouseHint() const { return QStringLiteral("El bot juega combates del Faro mientras haya energía: de arriba abajo por la lista de rivales, con el escuadrón ya preparado, con Combate rápido si está disponible y a velocidad 2x. No vuelve el mismo día a un rival contra el que perdió. Cuando no queda nadie contra quien luchar, el bot pulsa Actualizar, pero solo si es gratis: nunca pulsa el botón con gemas"); }
QString AppLocalizationsEs::partFood() const { return QStringLiteral("Con comida"); }
// The order of the words carries the meaning: food is spent first and tickets after it.
// partTicketThenFood() is the reverse, and the ticket methods further down make the same
// distinction with torches.
QString AppLocalizationsEs::partFoodThenTicket() const { return QStringLiteral("Comida, luego boletos"); }
QString AppLocalizationsEs::partKeys() const { return QStringLiteral("Con llaves"); }
QString AppLocalizationsEs::partTicket() const { return QStringLiteral("Con boletos"); }
QString AppLocalizationsEs::partTicketThenFood() const { return QStringLiteral("Boletos, luego comida"); }
QString AppLocalizationsEs::partnerWait1m() const { return QStringLiteral("1 minuto"); }
QString AppLocalizationsEs::partnerWait2m() const { return QStringLiteral("2 minutos"); }
QString AppLocalizationsEs::partnerWait30s() const { return QStringLiteral("30 segundos"); }
QString AppLocalizationsEs::partnerWait5m() const { return QStringLiteral("5 minutos"); }
QString AppLocalizationsEs::partnerWaitNone() const { return QStringLiteral("No esperar"); }
// The counter is a maximum and not a promise. With 5 levels set, a defeat on the third ends the
// series there, and so does running out of food.
QString AppLocalizationsEs::portalHint() const { return QStringLiteral("El bot elige el nivel abierto más alto y combate con Combate automático si tu suscripción lo permite; si no, con «¡A la batalla!» a velocidad 2x. Tras una victoria pasa al siguiente nivel. El contador junto al interruptor fija cuántos niveles seguidos; una derrota o la falta de comida terminan la serie antes"); }
QString AppLocalizationsEs::portalWaitHealth() const { return QStringLiteral("Esperar a que se curen los luchadores"); }
// Retrying every 30 seconds for up to 15 minutes comes to about 30 checks. Both figures are fixed
// text and have to match how the bot waits. With the option off, the bot fights with the squad as
// it stands.
QString AppLocalizationsEs::portalWaitHealthHint() const { return QStringLiteral("Si los luchadores no se han curado tras el combate anterior, el bot no empezará el combate y lo reintentará cada 30 segundos, durante un máximo de 15 minutos. Si está desactivado, combate con el escuadrón tal como está"); }
// The example uses the Spanish decimal comma: 1,05 means own power × 1.05, so 1000 allows rivals
// up to 1050. Above that the rival is skipped with no energy spent, and no weakest rival is picked
// as a fallback.
QString AppLocalizationsEs::rivalPowerCeilingHint() const { return QStringLiteral("No atacar a rivales más fuertes que mi poder × multiplicador (0–5): 1,05 significa como máximo un 5% más fuerte. El bot salta a ese rival sin gastar energía"); }
// Different from settingsNotSaved(): there the bot was not running and nothing was stored, while
// here the bot was sent the settings but gave no confirmation, so the outcome is uncertain and the
// user is sent to the log.
QString AppLocalizationsEs::settingsNotConfirmed() const { return QStringLiteral("El bot no confirmó el guardado: revisa el registro en la pestaña Bot"); }
QString AppLocalizationsEs::settingsNotSaved() const { return QStringLiteral("El bot no está en ejecución: los ajustes no se guardaron"); }
QString AppLocalizationsEs::settingsSavedMark() const { return QStringLiteral("Guardado"); }
QString AppLocalizationsEs::smileBored() const { return QStringLiteral("Aburrimiento"); }
QString AppLocalizationsEs::smileDead() const { return QStringLiteral("Muerte"); }
QString AppLocalizationsEs::smileFire() const { return QStringLiteral("Fuego"); }
QString AppLocalizationsEs::smileFood() const { return QStringLiteral("Comida"); }
QString AppLocalizationsEs::smileGhost() const { return QStringLiteral("Fantasma"); }
QString AppLocalizationsEs::smileRes() const { return QStringLiteral("Producción"); }
QString AppLocalizationsEs::smileSleep() const { return QStringLiteral("Sueño"); }
QString AppLocalizationsEs::smileSteam() const { return QStringLiteral("Humo"); }
QString AppLocalizationsEs::smileVomit() const { return QStringLiteral("Náuseas"); }
QString AppLocalizationsEs::taskComingSoon() const { return QStringLiteral("Próximamente: aún no implementado"); }
QString AppLocalizationsEs::taskCyclic() const { return QStringLiteral("En bucle"); }
// Describes the current state first and then what a press will do, so it belongs to the moment
// when the task is one-off. taskCyclicOn() is its mirror image; exchanging them would announce the
// opposite of what happens.
QString AppLocalizationsEs::taskCyclicOff() const { return QStringLiteral("Única: ejecutar una vez por inicio. Pulsa para repetir en bucle"); }
QString AppLocalizationsEs::taskCyclicOn() const { return QStringLiteral("En bucle: repetir mientras el bot funcione. Pulsa para hacerla única"); }
QString AppLocalizationsEs::taskRepeatsTooltip() const { return QStringLiteral("Rondas seguidas (mientras haya recursos)"); }
QString AppLocalizationsEs::taskWatchAd() const { return QStringLiteral("Ver anuncios por recompensas"); }
QString AppLocalizationsEs::taskWatchAdHint() const { return QStringLiteral("El bot pulsa «Ver» en la pantalla de la tarea y cierra el anuncio por sí mismo cuando aparece el botón de cerrar. Vigila el emulador"); }
QString AppLocalizationsEs::taskWatchAdOnLoss() const { return QStringLiteral("Ver un anuncio tras una derrota"); }
QString AppLocalizationsEs::taskWatchAdOnLossHint() const { return QStringLiteral("En la pantalla de derrota el bot ve el anuncio «Recupera los recursos al instante»: se devuelve la energía gastada en el combate"); }
// Spells out when the bot stops by itself: every one-off task has finished and none is set to
// loop. A single looping task is enough to keep it running. The symbol must match the icon shown
// beside the tasks, and travelOneOffHint() uses it too.
QString AppLocalizationsEs::tasksCyclicHint() const { return QStringLiteral("El icono 🔁 marca una tarea en bucle: se repite mientras el bot funciona. Sin él la tarea es única: se ejecuta una vez por inicio, y cuando todas esas tareas terminan y ninguna está en bucle, el bot se detiene solo."); }
QString AppLocalizationsEs::tasksReorderHint() const { return QStringLiteral("Arrastra las filas por el asa de la derecha para fijar el orden de ejecución. El número de la izquierda es el orden de inicio."); }
QString AppLocalizationsEs::ticketFood() const { return QStringLiteral("Con comida"); }
QString AppLocalizationsEs::ticketFoodThenTorch() const { return QStringLiteral("Comida, luego antorchas"); }
QString AppLocalizationsEs::ticketTorch() const { return QStringLiteral("Con antorchas"); }
QString AppLocalizationsEs::ticketTorchThenFood() const { return QStringLiteral("Antorchas, luego comida"); }
QString AppLocalizationsEs::titanicAttackBoss() const { return QStringLiteral("Atacar al jefe"); }
QString AppLocalizationsEs::titanicAttackBossHint() const { return QStringLiteral("Golpear al jefe mientras haya boletos y después ir a excavar"); }
QString AppLocalizationsEs::titanicBossSpendAll() const { return QStringLiteral("Gastar todos los boletos"); }
QString AppLocalizationsEs::titanicBossTickets() const { return QStringLiteral("Límite de boletos para el jefe"); }
// Warns that the ticket limit is not exact, because the bot works it out from fight time and does
// not count tickets. Without this note, a slightly different total would look like an error.
QString AppLocalizationsEs::titanicBossTicketsHint() const { return QStringLiteral("Aproximado: el bot lo calcula por el tiempo de combate"); }
QString AppLocalizationsEs::titanicPickLimit() const { return QStringLiteral("Límite de picos para excavar"); }
QString AppLocalizationsEs::titanicPickLimitEnable() const { return QStringLiteral("Limitar picos"); }
QString AppLocalizationsEs::titanicSquad() const { return QStringLiteral("Escuadrón para atacar al jefe"); }
QString AppLocalizationsEs::titanicSquadBest() const { return QStringLiteral("Colocar a los mejores"); }
QString AppLocalizationsEs::titanicSquadPrevious() const { return QStringLiteral("Escuadrón anterior"); }
// Sets out two limits: one pass a day over the three difficulties, and no second try at a
// difficulty that ended in defeat until the daily reset. A loss therefore costs the rest of that
// day for that difficulty only.
QString AppLocalizationsEs::towerHint() const { return QStringLiteral("Una vez al día el bot supera todas las dificultades de la Torre (Fácil, Difícil y Muy difícil) con Combate automático, colocando a los mejores titanes a velocidad 2x. Si el Combate automático se detiene en una derrota, el bot no repite esa dificultad hasta el reinicio diario de la Torre"); }
QString AppLocalizationsEs::travelAddTime() const { return QStringLiteral("Añadir hora"); }
QString AppLocalizationsEs::travelDuration() const { return QStringLiteral("Qué viaje elegir"); }
QString AppLocalizationsEs::travelDurationFast() const { return QStringLiteral("Primero los más cortos"); }
// The choice covers only trips that can be started now, and ties go to the first in the list. With
// 2 h, 2 h and 8 h available, "shortest" takes the first 2 h trip and "longest" takes the 8 h one.
QString AppLocalizationsEs::travelDurationHint() const { return QStringLiteral("Entre los viajes que se pueden iniciar, el bot elige el más corto o el más largo según su duración; en caso de empate, el primero de la lista"); }
QString AppLocalizationsEs::travelDurationLong() const { return QStringLiteral("Primero los más largos"); }
QString AppLocalizationsEs::travelHint() const { return QStringLiteral("El bot recoge la recompensa de un viaje terminado, ve el anuncio si está activado y envía al mejor escuadrón a un nuevo viaje. Lee en el temporizador cuándo volverá el escuadrón y mientras tanto hace las demás tareas."); }
QString AppLocalizationsEs::travelMode() const { return QStringLiteral("Cuándo enviar"); }
QString AppLocalizationsEs::travelModeAsap() const { return QStringLiteral("Lo antes posible"); }
// Combines two rules that look opposed: trips go ahead of other tasks whatever their order, yet
// never interrupt the one in progress. A trip that becomes possible in mid-task waits for that
// task to end.
QString AppLocalizationsEs::travelModeAsapHint() const { return QStringLiteral("En cuanto se pueda iniciar un viaje: antes que las demás tareas, sin importar su orden, pero sin interrumpir la actual: justo después de ella."); }
QString AppLocalizationsEs::travelModeScheduled() const { return QStringLiteral("Según horario"); }
// Each time opens a slot that lasts until the next one. With 09:00 and 14:00 set, and the previous
// trip back at 11:00, the 09:00 departure still goes out at 11:00; if it returns after 14:00, the
// 14:00 slot applies instead. The times are those of the PC's clock, not the game's.
QString AppLocalizationsEs::travelModeScheduledHint() const { return QStringLiteral("Hora del PC. Cada hora es válida hasta la siguiente: si el viaje anterior sigue en curso, el bot envía uno nuevo en cuanto termine, pero no más tarde de la hora siguiente."); }
QString AppLocalizationsEs::travelNoTimes() const { return QStringLiteral("Añade al menos una hora: sin ella no se enviará ningún viaje según horario"); }
// A one-off task checks the trips once and ignores both mode and schedule, so the settings
// described by the other travel hints have no effect then. The text ends by naming the loop
// switch, whose label comes from taskCyclic().
QString AppLocalizationsEs::travelOneOffHint() const { return QStringLiteral("La tarea es única: el bot revisa los viajes una vez, recoge la recompensa y, si es posible, envía un nuevo viaje enseguida, sin tener en cuenta el modo ni el horario. Si un viaje sigue en curso, no hay nada que enviar. Para mantener los viajes todo el día, activa En bucle (🔁)."); }
QString AppLocalizationsEs::travelSendTimes() const { return QStringLiteral("Horas de envío"); }
QString AppLocalizationsEs::travelSummaryAsap() const { return QStringLiteral("en cuanto esté disponible"); }
QString AppLocalizationsEs::travelWatchAdHint() const { return QStringLiteral("En la ventana de viajes el bot ve el anuncio para obtener mayores recompensas una vez por visita y lo cierra por sí mismo cuando aparece el botón de cerrar. Vigila el emulador"); }
QString AppLocalizationsEs::treasureHuntBreakAll() const { return QStringLiteral("Romper todas las figuras"); }
// Explains both positions of the switch, since "off" is a strategy of its own: stop at the special
// reward and the wand, then refresh. The figure of 20 pieces is typed into the text.
QString AppLocalizationsEs::treasureHuntBreakAllHint() const { return QStringLiteral("Desactivado: golpear hasta encontrar la recompensa especial y la varita mágica, y luego actualizar el campo. Activado: romper las 20 figuras y luego actualizar el campo."); }
QString AppLocalizationsEs::treasureHuntHint() const { return QStringLiteral("Evento con martillos: el bot entra en él desde el calendario de eventos y gasta todos los martillos en el campo de figuras. Si el evento no está activo, la tarea se omite."); }
// The quoted «Reintentar» and «Actualizar» are buttons in the game's window and not the launcher's
// labels, even though updRetry() and newsRefresh() return the same words. Rewording those must not
// touch this hint. The two game windows look alike, which is why switching the option off also
// leaves the inactivity window unanswered.
QString AppLocalizationsEs::sessionReenterHint() const { return QStringLiteral("Desactívalo si también juegas desde el móvil: el bot no pulsará «Reintentar» en la ventana «Has iniciado sesión desde otro dispositivo» y esperará. Pulsa tú el botón en la ventana del juego y el bot continuará; si no, volverá solo en 30 minutos o más. La ventana de inactividad «Actualizar» se ve igual, así que el bot tampoco la pulsa."); }
QString AppLocalizationsEs::tasksCommon() const { return QStringLiteral("Para todas las tareas"); }
QString AppLocalizationsEs::newsEmpty() const { return QStringLiteral("Aún no hay noticias."); }
QString AppLocalizationsEs::newsKindNews() const { return QStringLiteral("Noticia"); }
// The general name for patch notes; newsKindPatchVersion() gives the form with a number, such as
// "Parche 1.4".
QString AppLocalizationsEs::newsKindPatch() const { return QStringLiteral("Notas del parche"); }
QString AppLocalizationsEs::newsKindUpcoming() const { return QStringLiteral("Próximamente"); }
QString AppLocalizationsEs::newsLoadFailed() const { return QStringLiteral("No se pudieron cargar las noticias: comprueba la conexión"); }
QString AppLocalizationsEs::newsMore() const { return QStringLiteral("Cargar más"); }
// Feminine because it describes a "noticia". The request states further down, such as
// supStatusClosed() and supStatusResolved(), are feminine for the same reason, agreeing with
// "solicitud".
QString AppLocalizationsEs::newsPinned() const { return QStringLiteral("Fijada"); }
QString AppLocalizationsEs::newsRefresh() const { return QStringLiteral("Actualizar"); }
QString AppLocalizationsEs::newsTitle() const { return QStringLiteral("Noticias de Quenvale"); }
QString AppLocalizationsEs::supBack() const { return QStringLiteral("Todas las solicitudes"); }
QString AppLocalizationsEs::supBody() const { return QStringLiteral("Detalles"); }
QString AppLocalizationsEs::supBodyEmpty() const { return QStringLiteral("Describe el problema"); }
QString AppLocalizationsEs::supBodyHint() const { return QStringLiteral("Qué hiciste, qué esperabas y qué pasó en realidad"); }
QString AppLocalizationsEs::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsEs::supCatLauncher() const { return QStringLiteral("Launcher"); }
QString AppLocalizationsEs::supCatLicense() const { return QStringLiteral("Licencia y pago"); }
QString AppLocalizationsEs::supCatOther() const { return QStringLiteral("Otro"); }
QString AppLocalizationsEs::supCategory() const { return QStringLiteral("Tema"); }
QString AppLocalizationsEs::supClose() const { return QStringLiteral("Cerrar solicitud"); }
// Warns that closing is final for the user, since nothing more can be written in the request.
// supResolvedNote() describes a different state, in which a reply opens it again.
QString AppLocalizationsEs::supCloseConfirm() const { return QStringLiteral("¿Cerrar esta solicitud? Ya no podrás escribir en ella."); }
QString AppLocalizationsEs::supCloseYes() const { return QStringLiteral("Cerrar"); }
// A closed request calls for a new one, whereas a resolved one is reopened by answering it. The
// two notes must stay distinct, or the user is sent the wrong way.
QString AppLocalizationsEs::supClosedNote() const { return QStringLiteral("Esta solicitud está cerrada. Si el problema vuelve, crea una nueva."); }
QString AppLocalizationsEs::supEmpty() const { return QStringLiteral("Aún no hay solicitudes."); }
QString AppLocalizationsEs::supErrClosed() const { return QStringLiteral("Esta solicitud está cerrada: crea una nueva"); }
QString AppLocalizationsEs::supErrGeneric() const { return QStringLiteral("Algo salió mal: inténtalo de nuevo"); }
QString AppLocalizationsEs::supErrNetwork() const { return QStringLiteral("Sin conexión con el servidor: inténtalo más tarde"); }
// The one-hour wait is fixed text. authErrorRateLimited() speaks of a few minutes, so the two are
// not interchangeable.
QString AppLocalizationsEs::supErrRateLimited() const { return QStringLiteral("Demasiadas solicitudes: inténtalo de nuevo en una hora"); }
// Takes the tab name from subAccountTitle() instead of typing it, so a new title appears here
// without an edit: today it reads "Vuelve a iniciar sesión en la pestaña Cuenta". The value is
// only known at run time, which is why this method uses catalogueText among the fixed phrases.
QString AppLocalizationsEs::supErrUnauthorized() const { return catalogueText(u"Vuelve a iniciar sesión en la pestaña ", subAccountTitle()); }
QString AppLocalizationsEs::supIntro() const { return QStringLiteral("Describe el problema: la respuesta aparecerá aquí y en tu correo. Las mismas solicitudes están en tu cuenta del sitio web."); }
QString AppLocalizationsEs::supListTitle() const { return QStringLiteral("Mis solicitudes"); }
QString AppLocalizationsEs::supMax() const { return QStringLiteral("Escríbenos por MAX"); }
QString AppLocalizationsEs::supMaxHint() const { return QStringLiteral("¿Prefieres MAX? Escríbenos allí."); }
QString AppLocalizationsEs::supNew() const { return QStringLiteral("Nueva solicitud"); }
QString AppLocalizationsEs::supNewReply() const { return QStringLiteral("Nueva respuesta"); }
QString AppLocalizationsEs::supRefresh() const { return QStringLiteral("Actualizar"); }
QString AppLocalizationsEs::supReplyHint() const { return QStringLiteral("Escribe un mensaje…"); }
QString AppLocalizationsEs::supResolvedNote() const { return QStringLiteral("Soporte marcó esta solicitud como resuelta. Si el problema persiste, solo responde y se volverá a abrir."); }
QString AppLocalizationsEs::supSend() const { return QStringLiteral("Enviar"); }
// Fetches the same tab name in mid-sentence, with a blank on either side inside the literals:
// "Inicia sesión en la pestaña Cuenta para crear solicitudes…". It invites a first sign-in, while
// supErrUnauthorized() asks for a repeated one.
QString AppLocalizationsEs::supSignInHint() const { return catalogueText(u"Inicia sesión en la pestaña ", subAccountTitle(), u" para crear solicitudes y ver las respuestas."); }
QString AppLocalizationsEs::supStatusClosed() const { return QStringLiteral("Cerrada"); }
QString AppLocalizationsEs::supStatusInProgress() const { return QStringLiteral("En curso"); }
QString AppLocalizationsEs::supStatusOpen() const { return QStringLiteral("Esperando a soporte"); }
QString AppLocalizationsEs::supStatusResolved() const { return QStringLiteral("Resuelta"); }
// The turn is the user's here, while supStatusOpen() says it is support's. Both begin with
// "Esperando", so the words after it carry the whole difference.
QString AppLocalizationsEs::supStatusWaitingUser() const { return QStringLiteral("Esperando tu respuesta"); }
QString AppLocalizationsEs::supSubject() const { return QStringLiteral("Resumen breve"); }
QString AppLocalizationsEs::supSubjectHint() const { return QStringLiteral("Por ejemplo: el bot no pulsa «Batalla»"); }
// The minimum of 3 is typed into the text and must equal the length that the subject check
// accepts.
QString AppLocalizationsEs::supSubjectTooShort() const { return QStringLiteral("Al menos 3 caracteres"); }
QString AppLocalizationsEs::supTeam() const { return QStringLiteral("Soporte"); }
QString AppLocalizationsEs::supTelegram() const { return QStringLiteral("Escríbenos por Telegram"); }
QString AppLocalizationsEs::supTelegramHint() const { return QStringLiteral("¿Una pregunta rápida? Pregunta en Telegram."); }
QString AppLocalizationsEs::supTitle() const { return QStringLiteral("Soporte"); }
QString AppLocalizationsEs::supYou() const { return QStringLiteral("Tú"); }
QString AppLocalizationsEs::btnClose() const { return QStringLiteral("Cerrar"); }
QString AppLocalizationsEs::newsOpenAll() const { return QStringLiteral("Todas las noticias"); }
// Reports the failure together with its consequence, that the bot keeps working on its current
// version, so the user need not act. updCheckFailed() is for an earlier stage, when the server
// could not even be asked.
QString AppLocalizationsEs::updBotFailed() const { return QStringLiteral("No se pudo actualizar el bot: se usa la versión actual"); }
QString AppLocalizationsEs::updCheckFailed() const { return QStringLiteral("No se pudieron buscar actualizaciones: no hay conexión con el servidor"); }
QString AppLocalizationsEs::updDownloadInstaller() const { return QStringLiteral("Descargar el instalador"); }
QString AppLocalizationsEs::updDownloading() const { return QStringLiteral("Descargando actualización…"); }
QString AppLocalizationsEs::updLater() const { return QStringLiteral("Más tarde"); }
// Lower case and without a full stop, so that it can follow the colon in updLauncherFailedBody()
// when no better reason is at hand: "Motivo: motivo desconocido".
QString AppLocalizationsEs::updLauncherFailedUnknown() const { return QStringLiteral("motivo desconocido"); }
QString AppLocalizationsEs::updLauncherTitle() const { return QStringLiteral("Actualización del launcher disponible"); }
QString AppLocalizationsEs::updMandatory() const { return QStringLiteral("Esta actualización es obligatoria."); }
// Same word as newsRefresh() and supRefresh(), but in another sense: here it means installing an
// update, there reloading a list. A shared method would tie the two meanings together.
QString AppLocalizationsEs::updNow() const { return QStringLiteral("Actualizar"); }
QString AppLocalizationsEs::updRetry() const { return QStringLiteral("Reintentar"); }

} // namespace bf
