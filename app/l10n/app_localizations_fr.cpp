/*
 * Supplies the French wording for the launcher's interface, one method per text. Texts that depend
 * on a value come first: they hand literal pieces and arguments to catalogueText in the order in
 * which the sentence is read. Fixed texts follow as QStringLiteral, apart from two support
 * messages that insert the account title by calling subAccountTitle(). No method reads or changes
 * a data member, so calls may come in any order and a result depends on the arguments alone.
 * Several sentences quote a tab, button or option whose own text stands elsewhere in the class, so
 * such wording has to change in both places together.
 */
#include "l10n/app_localizations_fr.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here, outside the class body, which gives the class a non-inline virtual member that
// belongs to this source file.
AppLocalizationsFr::~AppLocalizationsFr() = default;

// French sets a space before the colon as well as after it, and the literal carries both: version
// "2.4" gives "Bot : 2.4". An empty version would leave the bare label; the wording for a bot that
// is not installed is aboutBotVersionUnknown().
QString AppLocalizationsFr::aboutBotVersion(const QString &version) const { return catalogueText(u"Bot : ", version); }
QString AppLocalizationsFr::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Lanceur : ", version); }
QString AppLocalizationsFr::aboutServer(const QString &host) const { return catalogueText(u"Serveur : ", host); }
QString AppLocalizationsFr::aboutSite(const QString &host) const { return catalogueText(u"Site : ", host); }
// The argument opens the text here, so the literal starts with the space and colon instead of
// ending with them. Given taskArena() the result reads "Arène : après une défaite".
QString AppLocalizationsFr::adsOnLoss(const QString &task) const { return catalogueText(task, u" : après une défaite"); }
// The number follows a label instead of standing before a noun, so no singular or plural has to be
// chosen: 0, 1 and 7 all fit after "Emplacements : ". emotionsSummary() uses the same form.
QString AppLocalizationsFr::adsSummary(int count) const { return catalogueText(u"Emplacements : ", count); }
// The quotation marks and their inner spaces are in the literals, so the caller passes the bare
// caption: btnLaunchServer() gives « Lancer le bot ». This variant is for a bot that keeps closing
// with an error; the next two are for one that stops responding and one that cannot be launched.
QString AppLocalizationsFr::botRestartGaveUp(const QString &button) const { return catalogueText(u"Redémarrage automatique arrêté : le bot se ferme sans cesse avec une erreur. Appuyez sur « ", button, u" » ; si cela se reproduit, contactez le support"); }
QString AppLocalizationsFr::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Redémarrage automatique arrêté : le bot ne répond plus, encore et encore. Appuyez sur « ", button, u" » ; si cela se reproduit, contactez le support"); }
// The advice differs from the two texts above: it names removed files as a possible cause and says
// that pressing the button shows the reason. The caption passed in therefore has to belong to a
// control that does so.
QString AppLocalizationsFr::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Redémarrage automatique arrêté : impossible de lancer le bot. Un antivirus a peut-être supprimé ses fichiers — réinstallez le lanceur ou appuyez sur « ", button, u" » pour voir la raison"); }
// The parameters come as cause, then button, but the sentence uses the button first and ends with
// the cause. Both are QString, so a swapped call still compiles and would put the explanation
// inside the quotation marks.
QString AppLocalizationsFr::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"Le bot s'est arrêté alors qu'il attendait votre action — pas de redémarrage automatique. Corrigez la cause et appuyez sur « ", button, u" ». Cause : ", cause); }
// Three ints in a row, so their order is not checked by the compiler: (10, 2, 5) gives
// "redémarrage dans 10 s (tentative 2 sur 5)". The symbol "s" does not change with the number, so
// 1 needs no special case. The attempt is printed as passed, so callers have to count from 1 for
// the first try to read as 1.
QString AppLocalizationsFr::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Le bot s'est arrêté de manière inattendue — redémarrage dans ", seconds, u" s (tentative ", attempt, u" sur ", maxAttempts, u")"); }
// Same layout and parameter order as botRestartWaiting(), with a different opening. A change to
// the "tentative … sur …" part belongs in both, and in botRestarted(), which reports the same pair
// of numbers after the restart.
QString AppLocalizationsFr::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Le bot ne répond pas — redémarrage dans ", seconds, u" s (tentative ", attempt, u" sur ", maxAttempts, u")"); }
QString AppLocalizationsFr::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"Le bot a été redémarré après une panne (tentative ", attempt, u" sur ", maxAttempts, u")"); }
// The bot's message goes last, behind its own label, so its length, language or punctuation cannot
// disturb the French sentence before it.
QString AppLocalizationsFr::configProblem(const QString &message) const { return catalogueText(u"Impossible de charger config.json, le bot a donc désactivé toutes les tâches — activez celles dont vous avez besoin dans l'onglet Tâches. Message du bot : ", message); }
QString AppLocalizationsFr::emotionsSummary(int count) const { return catalogueText(u"Icônes : ", count); }
// Begins in lower case, as a fragment to be set beside other text: 15 gives "tour toutes les 15
// min".
QString AppLocalizationsFr::emotionsSummaryWalk(int minutes) const { return catalogueText(u"tour toutes les ", minutes, u" min"); }
// States the bounds without naming the setting, so it makes sense only next to its field. The
// lower bound comes first: (5, 120) gives "De 5 à 120".
QString AppLocalizationsFr::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(u"De ", min, u" à ", max); }
QString AppLocalizationsFr::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Patch ", version); }
QString AppLocalizationsFr::procExited(int code) const { return catalogueText(u"Le bot s'est arrêté de manière inattendue (code ", code, u")"); }
// Tells the user about two different states: the settings are active now, but they were not
// stored, so the former ones return after the bot restarts. The error stands in brackets in
// mid-sentence, where a short phrase without a final full stop fits.
QString AppLocalizationsFr::settingsNotWritten(const QString &error) const { return catalogueText(u"Paramètres appliqués mais non écrits dans config.json (", error, u") — les paramètres précédents reviendront après le redémarrage du bot"); }
QString AppLocalizationsFr::stopReasonOther(const QString &reason) const { return catalogueText(u"Raison : ", reason); }
QString AppLocalizationsFr::supNumber(int number) const { return catalogueText(u"N° ", number); }
// Fragment for a round number without a total: 3 gives "manche 3". taskRoundOf() gives "3 sur 5"
// without the word "manche", so the two are not interchangeable inside a longer text.
QString AppLocalizationsFr::taskRoundNo(int round) const { return catalogueText(u"manche ", round); }
// The current round comes first and the total second. Both are ints, so a swapped call would
// compile and show "5 sur 3".
QString AppLocalizationsFr::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" sur ", rounds); }
QString AppLocalizationsFr::taskWaiting(const QString &task) const { return catalogueText(task, u" · en attente"); }
// The time arrives as finished text, so the clock format is the caller's choice. The " · "
// separator is shared with taskWaiting(); keep it the same in both so that the two states line up.
QString AppLocalizationsFr::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · en attente jusqu'à ", time); }
// The literal after the list supplies the full stop, so a list passed with its own would show two.
// The second sentence explains that the values on screen are defaults and that the switches are
// off, which is why the user is asked to check and save again.
QString AppLocalizationsFr::tasksUnreadable(const QString &fields) const { return catalogueText(u"Le bot a envoyé des valeurs que le lanceur ne peut pas lire : ", fields, u". Les valeurs par défaut sont affichées à la place et les interrupteurs sont désactivés — vérifiez ces paramètres et enregistrez-les à nouveau"); }
// Fragment that pairs with travelSummaryAsap(). It takes one ready string, so the separator
// between several times comes from the caller: "9:00, 18:00" gives "à 9:00, 18:00".
QString AppLocalizationsFr::travelSummaryScheduled(const QString &times) const { return catalogueText(u"à ", times); }
// The number shown is the one passed in, while the noun is fixed in the plural, which suits a
// limit of two or more.
QString AppLocalizationsFr::travelTimesLimit(int max) const { return catalogueText(u"Vous pouvez définir jusqu'à ", max, u" heures"); }
QString AppLocalizationsFr::updBotStopFirst(const QString &version) const { return catalogueText(u"La version ", version, u" du bot est disponible. Arrêtez le bot et vérifiez à nouveau"); }
QString AppLocalizationsFr::updBotUpdated(const QString &version) const { return catalogueText(u"Bot mis à jour vers la version ", version); }
QString AppLocalizationsFr::updLauncherBody(const QString &version) const { return catalogueText(u"La version ", version, u" est prête à être installée. Le lanceur va redémarrer."); }
QString AppLocalizationsFr::updLauncherDone(const QString &version) const { return catalogueText(u"Lanceur mis à jour vers la version ", version); }
// The reason ends the message as it stands, with no full stop added. The version that was tried is
// not repeated here; updLauncherFailedTitle() carries it, so the two texts belong together.
QString AppLocalizationsFr::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"Le lanceur fonctionne toujours avec la version précédente. Raison : ", reason); }
QString AppLocalizationsFr::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Impossible de mettre à jour le lanceur vers la version ", version); }
// The launcher's version comes before the bot's in both the signature and the sentence. Both are
// QString, so a mix-up shows up only on screen. updUpToDateLauncher() has the sentence without the
// bot part.
QString AppLocalizationsFr::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"Vous avez les dernières versions : lanceur ", launcherVersion, u", bot ", botVersion); }
QString AppLocalizationsFr::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Vous avez la dernière version du lanceur : ", version); }
QString AppLocalizationsFr::verifyPromptText(const QString &email) const { return catalogueText(u"Confirmez votre e-mail ", email, u" : ouvrez le lien reçu par e-mail."); }
// Holds the seconds passed in and does not count down by itself: 30 gives "Renvoyer dans 30 s",
// and a running countdown needs a new call for each value shown.
QString AppLocalizationsFr::verifyResendCooldown(int seconds) const { return catalogueText(u"Renvoyer dans ", seconds, u" s"); }

// From here on the methods take no arguments. QStringLiteral prepares the string data at compile
// time and the returned QString refers to it, so a call does not allocate memory for the text. It
// accepts nothing but a literal, which is why a text with a runtime part has to go through
// catalogueText instead.
QString AppLocalizationsFr::authEmail() const { return QStringLiteral("E-mail"); }
QString AppLocalizationsFr::authErrorAccountDisabled() const { return QStringLiteral("Votre compte a été bloqué"); }
// The scheme prefix is quoted exactly as it has to be typed and is not a word to translate.
QString AppLocalizationsFr::authErrorInsecureUrl() const { return QStringLiteral("L'adresse du serveur doit commencer par https://"); }
// Covers both fields in one message, so it does not reveal whether the address belongs to an
// account. Splitting it into two texts would give that away.
QString AppLocalizationsFr::authErrorInvalid() const { return QStringLiteral("E-mail ou mot de passe incorrect"); }
QString AppLocalizationsFr::authErrorNetwork() const { return QStringLiteral("Backend injoignable. Vérifiez l'adresse et le réseau"); }
// Speaks of a few minutes, while supErrRateLimited() speaks of an hour. The waiting times differ,
// so neither text can stand in for the other.
QString AppLocalizationsFr::authErrorRateLimited() const { return QStringLiteral("Trop de tentatives. Patientez quelques minutes et réessayez"); }
QString AppLocalizationsFr::authErrorUnknown() const { return QStringLiteral("Échec de la connexion"); }
QString AppLocalizationsFr::authLoggingIn() const { return QStringLiteral("Connexion..."); }
QString AppLocalizationsFr::authLogin() const { return QStringLiteral("Se connecter"); }
QString AppLocalizationsFr::authPassword() const { return QStringLiteral("Mot de passe"); }
QString AppLocalizationsFr::authSubtitle() const { return QStringLiteral("Utilisez les mêmes identifiants que sur le site"); }
QString AppLocalizationsFr::authTitle() const { return QStringLiteral("Connexion"); }
QString AppLocalizationsFr::signInCreateAccount() const { return QStringLiteral("Créer un compte"); }
QString AppLocalizationsFr::signInForgotPassword() const { return QStringLiteral("Mot de passe oublié ?"); }
QString AppLocalizationsFr::signInRegisterHint() const { return QStringLiteral("Après l’inscription, confirmez votre e-mail et connectez-vous ici avec les mêmes identifiants."); }
QString AppLocalizationsFr::signInReloginAfterVerify() const { return QStringLiteral("E-mail confirmé — reconnectez-vous"); }
QString AppLocalizationsFr::signInSettings() const { return QStringLiteral("Langue et paramètres"); }
QString AppLocalizationsFr::signInSiteFailed() const { return QStringLiteral("Impossible d’ouvrir le site"); }
QString AppLocalizationsFr::splashLoading() const { return QStringLiteral("Vérification de la connexion…"); }
QString AppLocalizationsFr::authLogout() const { return QStringLiteral("Se déconnecter"); }
QString AppLocalizationsFr::authRefresh() const { return QStringLiteral("Actualiser le statut"); }
QString AppLocalizationsFr::btnCancel() const { return QStringLiteral("Annuler"); }
QString AppLocalizationsFr::subAccountTitle() const { return QStringLiteral("Compte"); }
// Warns of a side effect of signing out. The method just returns the warning; stopping the bot is
// up to the code that acts on the user's answer.
QString AppLocalizationsFr::subLogoutBody() const { return QStringLiteral("Le bot sera arrêté. Reconnectez-vous pour le relancer."); }
QString AppLocalizationsFr::subLogoutTitle() const { return QStringLiteral("Se déconnecter ?"); }
QString AppLocalizationsFr::verifyConfirmed() const { return QStringLiteral("J’ai confirmé"); }
QString AppLocalizationsFr::verifyResend() const { return QStringLiteral("Renvoyer l’e-mail"); }
// Worded as a condition: a message is promised if the address is still unconfirmed, so the
// sentence stays true when the address has been confirmed in the meantime and nothing arrives.
QString AppLocalizationsFr::verifyResent() const { return QStringLiteral("Si l’adresse n’est pas encore confirmée, l’e-mail arrivera d’ici quelques minutes. Vérifiez vos spams."); }
// Quotes the caption of verifyConfirmed() word for word as plain text. If that caption changes,
// this sentence has to follow, or it sends the user to a button that is not there.
QString AppLocalizationsFr::verifyStillPending() const { return QStringLiteral("L’e-mail n’est pas encore confirmé — ouvrez le lien reçu et appuyez de nouveau sur « J’ai confirmé »."); }
// The one-minute interval is part of the sentence and nothing is passed in, so a different retry
// interval needs new wording here.
QString AppLocalizationsFr::offlineBanner() const { return QStringLiteral("Pas de connexion au serveur. Nouvelle tentative chaque minute."); }
// Tab captions. configProblem() writes out the name of tabTasks() and settingsNotConfirmed() that
// of this one, so renaming either tab means editing those sentences as well.
QString AppLocalizationsFr::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsFr::tabNews() const { return QStringLiteral("Actualités"); }
QString AppLocalizationsFr::tabSettings() const { return QStringLiteral("Paramètres"); }
QString AppLocalizationsFr::tabSupport() const { return QStringLiteral("Assistance"); }
QString AppLocalizationsFr::tabTasks() const { return QStringLiteral("Tâches"); }
QString AppLocalizationsFr::aboutBotVersionUnknown() const { return QStringLiteral("Bot : non installé"); }
QString AppLocalizationsFr::aboutTitle() const { return QStringLiteral("À propos"); }
QString AppLocalizationsFr::paletteAmber() const { return QStringLiteral("Ambre"); }
QString AppLocalizationsFr::paletteEmerald() const { return QStringLiteral("Émeraude"); }
// "Or" is the French word for gold and is complete at two letters.
QString AppLocalizationsFr::paletteGold() const { return QStringLiteral("Or"); }
QString AppLocalizationsFr::paletteIce() const { return QStringLiteral("Glace"); }
QString AppLocalizationsFr::paletteMono() const { return QStringLiteral("Monochrome"); }
QString AppLocalizationsFr::paletteRuby() const { return QStringLiteral("Rubis"); }
QString AppLocalizationsFr::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsFr::paletteSapphire() const { return QStringLiteral("Saphir"); }
QString AppLocalizationsFr::paletteTeal() const { return QStringLiteral("Turquoise"); }
QString AppLocalizationsFr::settingsLanguage() const { return QStringLiteral("Langue"); }
QString AppLocalizationsFr::settingsPalette() const { return QStringLiteral("Palette de couleurs"); }
QString AppLocalizationsFr::settingsTheme() const { return QStringLiteral("Thème"); }
QString AppLocalizationsFr::themeDark() const { return QStringLiteral("Sombre"); }
// Masculine to agree with "Thème" in settingsTheme(); the feminine would be "Claire". "Sombre" has
// one form for both genders, so it does not show the agreement.
QString AppLocalizationsFr::themeLight() const { return QStringLiteral("Clair"); }
QString AppLocalizationsFr::themeSystem() const { return QStringLiteral("Système"); }
QString AppLocalizationsFr::updCheckButton() const { return QStringLiteral("Rechercher des mises à jour"); }
QString AppLocalizationsFr::updChecking() const { return QStringLiteral("Vérification…"); }
QString AppLocalizationsFr::blockAds() const { return QStringLiteral("Publicités"); }
QString AppLocalizationsFr::blockEmotions() const { return QStringLiteral("Émotions"); }
QString AppLocalizationsFr::botRestartElsewhere() const { return QStringLiteral("Le bot a été lancé dans une autre fenêtre du lanceur — il n'est pas redémarré ici. Fermez la fenêtre en trop"); }
QString AppLocalizationsFr::btnLaunchServer() const { return QStringLiteral("Lancer le bot"); }
QString AppLocalizationsFr::captchaNotice() const { return QStringLiteral("AI Captcha : le bot résout seul le captcha du jeu. Fonctionne au mieux avec le jeu en russe ou en anglais."); }
QString AppLocalizationsFr::captchaNoticeHide() const { return QStringLiteral("Masquer"); }
// 3 Go and 3072M are the same amount, as 3 × 1024 = 3072. The first is for reading, the second is
// the value to select. "Advanced" and "RAM" are left in English as labels in the settings path.
QString AppLocalizationsFr::hostMemoryLow() const { return QStringLiteral("L'ordinateur manque de mémoire — réduisez la mémoire de LDPlayer à 3 Go (réglages → Advanced → RAM 3072M) et redémarrez-le"); }
QString AppLocalizationsFr::sessionReenter() const { return QStringLiteral("Revenir dans le jeu s'il a été ouvert sur un autre appareil"); }
// The required size is fixed in the text, width before height. If the bot comes to need another
// size, this sentence has to change with it.
QString AppLocalizationsFr::stopReasonBadResolution() const { return QStringLiteral("Résolution de l'émulateur incorrecte — 796×447 est requis"); }
QString AppLocalizationsFr::stopReasonErrorLimit() const { return QStringLiteral("Trop d'erreurs d'affilée — le bot s'est arrêté, consultez le journal pour plus de détails"); }
QString AppLocalizationsFr::stopReasonGameNotInstalled() const { return QStringLiteral("Bracken Forge n'est pas installé sur l'émulateur"); }
// config.json and bot.max_cycles are names the user has to find in the file, so they keep their
// exact spelling and are not translated.
QString AppLocalizationsFr::stopReasonMaxCycles() const { return QStringLiteral("Limite de cycles de config.json atteinte (bot.max_cycles)"); }
QString AppLocalizationsFr::stopReasonMultipleDevices() const { return QStringLiteral("Plusieurs appareils connectés — ne laissez qu'un seul émulateur"); }
QString AppLocalizationsFr::stopReasonNoDevice() const { return QStringLiteral("Émulateur introuvable — lancez LDPlayer"); }
QString AppLocalizationsFr::stopReasonNoTasks() const { return QStringLiteral("Aucune tâche activée"); }
QString AppLocalizationsFr::stopReasonNotEmulator() const { return QStringLiteral("Seul un téléphone ou une tablette est connecté — le bot fonctionne uniquement avec un émulateur"); }
// The limit of 3 failures in a row is plain text and concerns a one-off task, the kind
// taskCyclicOff() describes. The opening clause says that not all tasks were done, which sets this
// ending apart from fsmDone(), where they were.
QString AppLocalizationsFr::stopReasonTaskFailed() const { return QStringLiteral("Toutes les tâches n'ont pas été effectuées : une tâche ponctuelle a échoué 3 fois d'affilée — consultez le journal"); }
QString AppLocalizationsFr::stopReasonTokenRevoked() const { return QStringLiteral("La connexion sur ce PC a été révoquée — reconnectez-vous et lancez le bot"); }
QString AppLocalizationsFr::stopReasonUnknownState() const { return QStringLiteral("Erreur interne du bot — redémarrez le bot"); }
QString AppLocalizationsFr::stopReasonUpdateRequired() const { return QStringLiteral("Cette version du bot est obsolète — redémarrez le lanceur, il mettra le bot à jour"); }
// Task names, capitalised as titles. Hints further down repeat several of them in running prose,
// such as "du Colisée", "du Phare" and "la Tour", so renaming a task means going through its hints
// too.
QString AppLocalizationsFr::taskArena() const { return QStringLiteral("Arène"); }
QString AppLocalizationsFr::taskCathedral() const { return QStringLiteral("Cathédrale Sombre"); }
QString AppLocalizationsFr::taskColosseum() const { return QStringLiteral("Colisée"); }
QString AppLocalizationsFr::taskDungeon() const { return QStringLiteral("Donjon"); }
QString AppLocalizationsFr::taskGemBay() const { return QStringLiteral("Baie des Gemmes"); }
QString AppLocalizationsFr::taskInvasion() const { return QStringLiteral("Invasion"); }
QString AppLocalizationsFr::taskLighthouse() const { return QStringLiteral("Phare"); }
QString AppLocalizationsFr::taskPortal() const { return QStringLiteral("Portail"); }
// The name speaks of excavation, and the settings of this task keep to the same vocabulary with
// "fouilles" and "pioches". Another name here would leave those labels without their context.
QString AppLocalizationsFr::taskTitanic() const { return QStringLiteral("Fouilles du Titan"); }
QString AppLocalizationsFr::taskTower() const { return QStringLiteral("Tour"); }
QString AppLocalizationsFr::taskTravel() const { return QStringLiteral("Voyage"); }
QString AppLocalizationsFr::taskTreasureHunt() const { return QStringLiteral("Chasse au trésor"); }
// The same name is written out again inside newsTitle(), so it has to be changed in both.
QString AppLocalizationsFr::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsFr::autoScroll() const { return QStringLiteral("Défilement auto"); }
QString AppLocalizationsFr::botActivityCastleOnly() const { return QStringLiteral("Château uniquement"); }
QString AppLocalizationsFr::botActivitySessionHold() const { return QStringLiteral("Attente : autre appareil ou inactivité"); }
QString AppLocalizationsFr::botActivityWalk() const { return QStringLiteral("Tour du château"); }
QString AppLocalizationsFr::btnCancelRestart() const { return QStringLiteral("Annuler le redémarrage"); }
QString AppLocalizationsFr::btnStart() const { return QStringLiteral("Lancer la tâche"); }
// Short caption, distinct from btnStopServer(), which names the bot. emotionsHint() and
// emotionsWalkHint() quote this one in « », so their text has to match it.
QString AppLocalizationsFr::btnStop() const { return QStringLiteral("Arrêter"); }
QString AppLocalizationsFr::btnStopServer() const { return QStringLiteral("Arrêter le bot"); }
QString AppLocalizationsFr::clear() const { return QStringLiteral("Effacer"); }
QString AppLocalizationsFr::connConnected() const { return QStringLiteral("Connecté"); }
// Same wording as authLoggingIn(), because "Connexion" serves in French for signing in as well as
// for a link. This one concerns the link to the bot, as connDisconnected() shows, so the two can
// be reworded separately.
QString AppLocalizationsFr::connConnecting() const { return QStringLiteral("Connexion..."); }
QString AppLocalizationsFr::connDisconnected() const { return QStringLiteral("Pas de connexion au bot"); }
// Activities under way are worded as nouns ("Fermeture", "Lancement", "Initialisation"), so they
// read as a status and cannot be taken for a command to the user.
QString AppLocalizationsFr::fsmCloseAds() const { return QStringLiteral("Fermeture des publicités"); }
QString AppLocalizationsFr::fsmDone() const { return QStringLiteral("Toutes les tâches sont terminées"); }
QString AppLocalizationsFr::fsmIdle() const { return QStringLiteral("Inactif"); }
QString AppLocalizationsFr::fsmInit() const { return QStringLiteral("Initialisation"); }
QString AppLocalizationsFr::fsmMainMenu() const { return QStringLiteral("Menu principal"); }
QString AppLocalizationsFr::fsmRecover() const { return QStringLiteral("Rétablissement"); }
QString AppLocalizationsFr::fsmRunTask() const { return QStringLiteral("Tâche en cours"); }
QString AppLocalizationsFr::fsmStartGame() const { return QStringLiteral("Lancement du jeu"); }
QString AppLocalizationsFr::fsmStop() const { return QStringLiteral("Arrêté"); }
QString AppLocalizationsFr::fsmWaitDevice() const { return QStringLiteral("En attente de l'émulateur"); }
QString AppLocalizationsFr::logCopyAll() const { return QStringLiteral("Copier tout le journal"); }
QString AppLocalizationsFr::logCopied() const { return QStringLiteral("Journal copié dans le presse-papiers"); }
QString AppLocalizationsFr::logEmpty() const { return QStringLiteral("Les journaux apparaîtront ici après le démarrage du bot"); }
QString AppLocalizationsFr::logTitle() const { return QStringLiteral("Journal"); }
QString AppLocalizationsFr::noticeHowToFix() const { return QStringLiteral("Comment corriger"); }
QString AppLocalizationsFr::serverLaunchFailed() const { return QStringLiteral("Échec du lancement du bot"); }
QString AppLocalizationsFr::serverRunning() const { return QStringLiteral("Serveur en marche"); }
QString AppLocalizationsFr::serverStopped() const { return QStringLiteral("Serveur arrêté"); }
QString AppLocalizationsFr::statCycles() const { return QStringLiteral("Cycles"); }
QString AppLocalizationsFr::statErrors() const { return QStringLiteral("Erreurs"); }
QString AppLocalizationsFr::statStatus() const { return QStringLiteral("Statut"); }
QString AppLocalizationsFr::statTask() const { return QStringLiteral("Tâche"); }
// Ends in a colon because it introduces what was refused; settingsRejectedTaskOrder() and
// settingsRejectedTasks() name two such parts. Shown alone, the sentence is incomplete.
QString AppLocalizationsFr::settingsRejected() const { return QStringLiteral("Le bot a refusé les paramètres :"); }
QString AppLocalizationsFr::settingsRejectedTaskOrder() const { return QStringLiteral("Ordre des tâches"); }
QString AppLocalizationsFr::settingsRejectedTasks() const { return QStringLiteral("Paramètres des tâches"); }
QString AppLocalizationsFr::adsAllPlaces() const { return QStringLiteral("Tous les emplacements"); }
QString AppLocalizationsFr::adsCastleFood() const { return QStringLiteral("Pommes au château"); }
QString AppLocalizationsFr::adsCastleFoodHint() const { return QStringLiteral("L'offre « Plus assez de pommes ? » au château : regarder une publicité contre de la nourriture"); }
// The quoted block name is a copy of blockAds(), not a call to it, so a renamed block has to be
// renamed here too.
QString AppLocalizationsFr::adsOffInBlock() const { return QStringLiteral("Les publicités sont désactivées dans le bloc « Publicités »"); }
QString AppLocalizationsFr::adsPlaces() const { return QStringLiteral("Où regarder"); }
// The wording does not mention the arena, and neither do arenaInvalidInt() and arenaLoading(), so
// these three also read correctly beside the settings of another task.
QString AppLocalizationsFr::arenaDisconnected() const { return QStringLiteral("Connectez-vous au bot pour modifier les paramètres"); }
// Zero is allowed, as the sign is ≥ and not >. Values such as -1 and 2.5 are what the message
// rules out.
QString AppLocalizationsFr::arenaInvalidInt() const { return QStringLiteral("Saisissez un nombre entier ≥ 0"); }
// The bounds 0 and 5 are written here and again as "(0–5)" in arenaPowerCeilingHint() and
// rivalPowerCeilingHint(). If the range changes, the three texts have to change together.
QString AppLocalizationsFr::arenaInvalidPowerCeiling() const { return QStringLiteral("Le plafond de puissance doit être compris entre 0 et 5"); }
QString AppLocalizationsFr::arenaLoading() const { return QStringLiteral("Chargement des paramètres..."); }
QString AppLocalizationsFr::arenaMinApples() const { return QStringLiteral("Pommes min. pour la nourriture"); }
QString AppLocalizationsFr::arenaMinTickets() const { return QStringLiteral("Tickets min."); }
QString AppLocalizationsFr::arenaParticipation() const { return QStringLiteral("Type de participation"); }
QString AppLocalizationsFr::arenaPowerCeiling() const { return QStringLiteral("Plafond de puissance"); }
// The ceiling multiplies the player's own power: with a power of 10 000 and a ceiling of 1.2,
// opponents up to 12 000 qualify. If there are none, the weakest is attacked, so a phase is not
// lost. rivalPowerCeilingHint() states the opposite rule, where an opponent that is too strong is
// passed over.
QString AppLocalizationsFr::arenaPowerCeilingHint() const { return QStringLiteral("Attaquer les adversaires dont la puissance est ≤ plafond × la vôtre (0–5). S'il n'y en a aucun, le plus faible : le bot ne saute jamais de phase"); }
// Separates two kinds of advertising: those watched for a reward, which this block governs, and
// those that open by themselves, which are closed whatever is set here.
QString AppLocalizationsFr::blockAdsHint() const { return QStringLiteral("Publicités avec récompense que le bot regarde pour vous. Les publicités qui s'ouvrent d'elles-mêmes sont toujours fermées."); }
QString AppLocalizationsFr::blockOff() const { return QStringLiteral("Désactivé"); }
QString AppLocalizationsFr::blockOldBot() const { return QStringLiteral("Mettez le bot à jour pour régler cela ici"); }
QString AppLocalizationsFr::cathedralDifficulty() const { return QStringLiteral("Difficulté"); }
QString AppLocalizationsFr::cathedralMode() const { return QStringLiteral("Mode de parcours"); }
QString AppLocalizationsFr::cathedralModeBossSpeedrun() const { return QStringLiteral("Speedrun des boss"); }
QString AppLocalizationsFr::cathedralModeClearAll() const { return QStringLiteral("Tout nettoyer"); }
QString AppLocalizationsFr::cathedralParticipation() const { return QStringLiteral("Participation"); }
QString AppLocalizationsFr::cathedralPaymentFallback() const { return QStringLiteral("Si la ressource choisie s'épuise, payer avec l'autre"); }
QString AppLocalizationsFr::cathedralPaymentFallbackHint() const { return QStringLiteral("Par défaut, le bot paie uniquement avec la ressource choisie. Activez cette option pour qu'il paie avec l'autre quand la ressource choisie manque : des clés au lieu de la nourriture ou de la nourriture au lieu des clés"); }
// Contradicts cathedralPaymentFallbackHint() on the default: there the bot keeps to the chosen
// resource unless the option is on, here it switches to the other one regardless. One of the two
// fits a given bot, so they must not be shown together.
QString AppLocalizationsFr::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Cette version du bot paie toujours avec l'autre ressource quand la ressource choisie s'épuise : des clés au lieu de la nourriture ou de la nourriture au lieu des clés. Mettez le bot à jour pour payer uniquement avec la ressource choisie"); }
QString AppLocalizationsFr::cathedralRepeatUntilResources() const { return QStringLiteral("Enchaîner tant qu'il reste des ressources"); }
// Takes precedence over the number of runs: with the count set to 3 and enough to pay for five
// entries, five runs follow one another.
QString AppLocalizationsFr::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Ignorer le nombre de passages et lancer aussitôt la Cathédrale suivante tant qu'il y a de quoi payer la participation"); }
// Shares nearly its whole text with lighthouseHint(). The rule that differs is the squad: the best
// one is used here, the one already formed is kept there. A change to the shared rules, such as
// not returning the same day to an opponent that won or refreshing only when it is free, belongs
// in both.
QString AppLocalizationsFr::colosseumHint() const { return QStringLiteral("Le bot mène les combats du Colisée tant qu'il reste de l'énergie : de haut en bas dans la liste des adversaires, avec la meilleure escouade, en Combat rapide si disponible, en vitesse 2x. Il ne revient pas le même jour vers un adversaire qui l'a battu. Quand il ne reste plus personne à affronter, le bot appuie sur Actualiser — mais seulement si c'est gratuit : il n'appuie jamais sur le bouton avec des diamants"); }
QString AppLocalizationsFr::diffHard() const { return QStringLiteral("Difficile"); }
QString AppLocalizationsFr::diffNightmare() const { return QStringLiteral("Cauchemar"); }
QString AppLocalizationsFr::diffNormal() const { return QStringLiteral("Normal"); }
QString AppLocalizationsFr::dungeonPartnerWait() const { return QStringLiteral("Si le partenaire part, attendre"); }
QString AppLocalizationsFr::dungeonPartnerWaitHint() const { return QStringLiteral("S'il ne revient pas à temps, l'expédition est terminée"); }
QString AppLocalizationsFr::dungeonTicket() const { return QStringLiteral("Ticket d'entrée"); }
// The last sentence matters to a user with no task enabled: the bot then stays in the castle and
// keeps collecting instead of ending its run. The quoted caption is that of btnStop().
QString AppLocalizationsFr::emotionsHint() const { return QStringLiteral("Icônes au-dessus des salles du château : le bot appuie dessus pour récolter des ressources et régler les problèmes. Si aucune tâche n'est activée, le bot reste dans le château et continue de les récolter jusqu'à ce que vous appuyiez sur « Arrêter »."); }
QString AppLocalizationsFr::emotionsProblems() const { return QStringLiteral("Problèmes"); }
QString AppLocalizationsFr::emotionsResources() const { return QStringLiteral("Ressources"); }
QString AppLocalizationsFr::emotionsWalk() const { return QStringLiteral("Faire le tour du château entre les tâches"); }
// The unit stands in the label, so the field beside it holds a bare number of minutes.
// emotionsSummaryWalk() repeats the same unit.
QString AppLocalizationsFr::emotionsWalkDelay() const { return QStringLiteral("Délai entre les tours, min"); }
QString AppLocalizationsFr::emotionsWalkHint() const { return QStringLiteral("Le bot parcourt un carré autour de la vue actuelle du château — haut, droite, bas et gauche — et récolte ressources et icônes sur chaque vue. Si aucune tâche n'est activée, il continue de faire le tour du château jusqu'à ce que vous appuyiez sur « Arrêter »."); }
QString AppLocalizationsFr::gemBayMinApples() const { return QStringLiteral("Pommes min. pour lancer"); }
// The N in « Combats : N » is a letter meant for the reader, standing for whatever number the game
// shows. It is not a placeholder and nothing fills it in.
QString AppLocalizationsFr::invasionHint() const { return QStringLiteral("Le bot trouve toutes les Invasions sur la carte du monde et les termine : en série « Combats : N » s'il y a assez de nourriture sans toucher à la réserve, sinon un combat à la fois. Vitesse de combat 2x. Le bot n'utilise pas les sorts du héros."); }
QString AppLocalizationsFr::invasionMinApples() const { return QStringLiteral("Nourriture à garder au château"); }
// The reserve is compared with what would remain after the fight, not with the stock before it.
// With a reserve of 500 and a fight that costs 80, 580 apples are enough because 500 remain, while
// 579 are not.
QString AppLocalizationsFr::invasionMinApplesHint() const { return QStringLiteral("Réserve de pommes que le bot ne dépense jamais : un combat ne commence pas s'il devait rester moins de pommes après lui."); }
// The quoted advertisement also appears in taskWatchAdOnLossHint(), but what is given back
// differs: food here, energy there. The hints therefore cannot be merged.
QString AppLocalizationsFr::invasionWatchAdOnLossHint() const { return QStringLiteral("Après une défaite, le bot regarde la publicité « Récupérer instantanément les ressources » — la nourriture dépensée est restituée."); }
QString AppLocalizationsFr::lighthouseHint() const { return QStringLiteral("Le bot mène les combats du Phare tant qu'il reste de l'énergie : de haut en bas dans la liste des adversaires, avec l'escouade déjà constituée, en Combat rapide si disponible, en vitesse 2x. Il ne revient pas le même jour vers un adversaire qui l'a battu. Quand il ne reste plus personne à affronter, le bot appuie sur Actualiser — mais seulement si c'est gratuit : il n'appuie jamais sur le bouton avec des diamants"); }
// "Contre" means "in exchange for" here. ticketFood() has the same French text but belongs to a
// separate set of choices, whose alternative is torches and not tickets.
QString AppLocalizationsFr::partFood() const { return QStringLiteral("Contre de la nourriture"); }
// The resource named first is spent first, and partTicketThenFood() is the reverse. Swapping the
// nouns would turn the meaning of the option around without any error from the compiler.
QString AppLocalizationsFr::partFoodThenTicket() const { return QStringLiteral("Nourriture, puis tickets"); }
QString AppLocalizationsFr::partKeys() const { return QStringLiteral("Contre des clés"); }
QString AppLocalizationsFr::partTicket() const { return QStringLiteral("Contre des tickets"); }
QString AppLocalizationsFr::partTicketThenFood() const { return QStringLiteral("Tickets, puis nourriture"); }
// The number is part of each text, so the noun is put in the right form by hand: "1 minute" but "2
// minutes". The method name carries the duration too, so another waiting time calls for another
// method and not for new wording here.
QString AppLocalizationsFr::partnerWait1m() const { return QStringLiteral("1 minute"); }
QString AppLocalizationsFr::partnerWait2m() const { return QStringLiteral("2 minutes"); }
QString AppLocalizationsFr::partnerWait30s() const { return QStringLiteral("30 secondes"); }
QString AppLocalizationsFr::partnerWait5m() const { return QStringLiteral("5 minutes"); }
QString AppLocalizationsFr::partnerWaitNone() const { return QStringLiteral("Ne pas attendre"); }
// The counter sets how many levels are taken in a row, as an upper limit: with 5, a defeat on the
// third level ends the series after two victories.
QString AppLocalizationsFr::portalHint() const { return QStringLiteral("Le bot prend le niveau ouvert le plus élevé et combat en Combat auto si votre abonnement le permet, sinon avec « Au combat ! » en vitesse 2x. Après une victoire, il passe au niveau suivant. Le compteur à côté de l'interrupteur définit le nombre de niveaux d'affilée ; une défaite ou un manque de nourriture met fin à la série plus tôt"); }
QString AppLocalizationsFr::portalWaitHealth() const { return QStringLiteral("Attendre la guérison des combattants"); }
// A retry every 30 seconds for at most 15 minutes comes to 15 × 60 / 30 = 30 intervals. Both
// figures are plain text and have to follow the bot's timing. The last sentence covers the switch
// in its off position.
QString AppLocalizationsFr::portalWaitHealthHint() const { return QStringLiteral("Si les combattants ne sont pas guéris après le combat précédent, le bot ne lance pas le combat et réessaie toutes les 30 secondes — pendant 15 minutes au maximum. Désactivé, il combat avec l'escouade telle quelle"); }
// The multiplier uses the French decimal comma: with a power of 10 000, 1,05 allows opponents up
// to 10 500, which is 5 % stronger. Skipping one costs no energy, so a low value shortens the list
// of fights without wasting anything.
QString AppLocalizationsFr::rivalPowerCeilingHint() const { return QStringLiteral("Ne pas attaquer les adversaires plus forts que ma puissance × multiplicateur (0–5) : 1,05 signifie 5 % plus fort au maximum. Le bot passe un tel adversaire sans dépenser d'énergie"); }
// Leaves the outcome open, since the bot did not answer, and points to the log. settingsNotSaved()
// is the definite case: the bot is not running, so nothing was stored.
QString AppLocalizationsFr::settingsNotConfirmed() const { return QStringLiteral("Le bot n'a pas confirmé l'enregistrement — consultez le journal dans l'onglet Bot"); }
QString AppLocalizationsFr::settingsNotSaved() const { return QStringLiteral("Le bot n'est pas lancé — les paramètres n'ont pas été enregistrés"); }
QString AppLocalizationsFr::settingsSavedMark() const { return QStringLiteral("Enregistré"); }
QString AppLocalizationsFr::smileBored() const { return QStringLiteral("Ennui"); }
QString AppLocalizationsFr::smileDead() const { return QStringLiteral("Mort"); }
QString AppLocalizationsFr::smileFire() const { return QStringLiteral("Feu"); }
QString AppLocalizationsFr::smileFood() const { return QStringLiteral("Nourriture"); }
QString AppLocalizationsFr::smileGhost() const { return QStringLiteral("Fantôme"); }
// Reads "Production" and not "Ressources", the word emotionsResources() uses as a heading, so a
// single icon and its group do not carry the same label.
QString AppLocalizationsFr::smileRes() const { return QStringLiteral("Production"); }
QString AppLocalizationsFr::smileSleep() const { return QStringLiteral("Sommeil"); }
QString AppLocalizationsFr::smileSteam() const { return QStringLiteral("Fumée"); }
QString AppLocalizationsFr::smileVomit() const { return QStringLiteral("Nausée"); }
QString AppLocalizationsFr::taskComingSoon() const { return QStringLiteral("Bientôt — pas encore disponible"); }
QString AppLocalizationsFr::taskCyclic() const { return QStringLiteral("En boucle"); }
// Gives the present state first and then what a press will do, so the text ends with the opposite
// state; taskCyclicOn() mirrors it. "Ponctuelle" is feminine because it describes "la tâche".
QString AppLocalizationsFr::taskCyclicOff() const { return QStringLiteral("Ponctuelle : exécuter une fois par lancement. Appuyez pour répéter en boucle"); }
QString AppLocalizationsFr::taskCyclicOn() const { return QStringLiteral("En boucle : répéter tant que le bot fonctionne. Appuyez pour la rendre ponctuelle"); }
// The words in brackets make the number an upper limit: the series ends earlier when the resources
// run out.
QString AppLocalizationsFr::taskRepeatsTooltip() const { return QStringLiteral("Passages d'affilée (tant qu'il reste des ressources)"); }
QString AppLocalizationsFr::taskWatchAd() const { return QStringLiteral("Regarder des publicités contre des récompenses"); }
QString AppLocalizationsFr::taskWatchAdHint() const { return QStringLiteral("Le bot appuie sur « Regarder » sur l'écran de la tâche et ferme lui-même la publicité dès que le bouton de fermeture apparaît. Gardez un œil sur l'émulateur"); }
QString AppLocalizationsFr::taskWatchAdOnLoss() const { return QStringLiteral("Regarder une publicité après une défaite"); }
QString AppLocalizationsFr::taskWatchAdOnLossHint() const { return QStringLiteral("Sur l'écran de défaite, le bot regarde la publicité « Récupérer instantanément les ressources » — l'énergie dépensée pour le combat est restituée"); }
// The 🔁 symbol lies outside the Basic Multilingual Plane and takes two UTF-16 units in the
// QString, so code that counts or cuts this text by QChar must not split it. The rule itself: with
// one looping task enabled the bot does not stop by itself.
QString AppLocalizationsFr::tasksCyclicHint() const { return QStringLiteral("L'icône 🔁 indique une tâche en boucle : elle se répète tant que le bot fonctionne. Sans elle, la tâche est ponctuelle : elle s'exécute une fois par lancement, et lorsque toutes ces tâches sont terminées et qu'aucune ne tourne en boucle, le bot s'arrête tout seul."); }
QString AppLocalizationsFr::tasksReorderHint() const { return QStringLiteral("Faites glisser les lignes par la poignée à droite pour définir l'ordre d'exécution. Le numéro à gauche indique l'ordre de lancement."); }
QString AppLocalizationsFr::ticketFood() const { return QStringLiteral("Contre de la nourriture"); }
QString AppLocalizationsFr::ticketFoodThenTorch() const { return QStringLiteral("Nourriture, puis torches"); }
QString AppLocalizationsFr::ticketTorch() const { return QStringLiteral("Contre des torches"); }
QString AppLocalizationsFr::ticketTorchThenFood() const { return QStringLiteral("Torches, puis nourriture"); }
QString AppLocalizationsFr::titanicAttackBoss() const { return QStringLiteral("Attaquer le boss"); }
QString AppLocalizationsFr::titanicAttackBossHint() const { return QStringLiteral("Frapper le boss tant qu'il reste des tickets, puis passer aux fouilles"); }
QString AppLocalizationsFr::titanicBossSpendAll() const { return QStringLiteral("Dépenser tous les tickets"); }
QString AppLocalizationsFr::titanicBossTickets() const { return QStringLiteral("Limite de tickets pour le boss"); }
// The limit is a target and not an exact cap, because the bot steers by the length of the fight.
// The number of tickets spent can therefore differ from the one entered.
QString AppLocalizationsFr::titanicBossTicketsHint() const { return QStringLiteral("Approximative — le bot la vise d'après la durée du combat"); }
QString AppLocalizationsFr::titanicPickLimit() const { return QStringLiteral("Limite de pioches pour les fouilles"); }
QString AppLocalizationsFr::titanicPickLimitEnable() const { return QStringLiteral("Limiter les pioches"); }
QString AppLocalizationsFr::titanicSquad() const { return QStringLiteral("Escouade pour attaquer le boss"); }
QString AppLocalizationsFr::titanicSquadBest() const { return QStringLiteral("Placer les meilleurs"); }
QString AppLocalizationsFr::titanicSquadPrevious() const { return QStringLiteral("Escouade précédente"); }
// The three difficulty names belong to the Tower and do not match diffNormal(), diffHard() and
// diffNightmare(), so those texts cannot be substituted. A defeat closes that one difficulty until
// the daily reset.
QString AppLocalizationsFr::towerHint() const { return QStringLiteral("Une fois par jour, le bot termine toutes les difficultés de la Tour — Facile, Difficile et Très difficile — en Combat auto, en plaçant les meilleurs titans en vitesse 2x. Si le Combat auto s'arrête sur une défaite, le bot ne retente pas cette difficulté avant la réinitialisation quotidienne de la Tour"); }
QString AppLocalizationsFr::travelAddTime() const { return QStringLiteral("Ajouter une heure"); }
QString AppLocalizationsFr::travelDuration() const { return QStringLiteral("Quel voyage choisir"); }
QString AppLocalizationsFr::travelDurationFast() const { return QStringLiteral("Les plus courts d'abord"); }
// Journeys that cannot be launched are left out before the comparison. Listed from the top as 2 h,
// 2 h and 8 h, shortest first takes the upper of the two 2 h journeys, and longest first takes the
// one of 8 h.
QString AppLocalizationsFr::travelDurationHint() const { return QStringLiteral("Parmi les voyages qui peuvent être lancés, le bot choisit le plus court ou le plus long selon la durée du voyage ; en cas d'égalité, celui le plus haut dans la liste"); }
QString AppLocalizationsFr::travelDurationLong() const { return QStringLiteral("Les plus longs d'abord"); }
QString AppLocalizationsFr::travelHint() const { return QStringLiteral("Le bot récupère la récompense d'un voyage terminé, regarde la publicité si l'option est activée et envoie la meilleure escouade en nouveau voyage. Il lit sur le minuteur quand l'escouade reviendra et effectue les autres tâches en attendant."); }
QString AppLocalizationsFr::travelMode() const { return QStringLiteral("Quand envoyer"); }
QString AppLocalizationsFr::travelModeAsap() const { return QStringLiteral("Dès que possible"); }
// An exception to the order set by dragging, which tasksReorderHint() describes. If the second of
// five tasks is running when a journey becomes possible, the journey comes after that task and
// before the third.
QString AppLocalizationsFr::travelModeAsapHint() const { return QStringLiteral("Dès qu'un voyage peut être lancé — avant les autres tâches, quel que soit leur ordre, mais sans interrompre la tâche en cours : juste après elle."); }
QString AppLocalizationsFr::travelModeScheduled() const { return QStringLiteral("Selon le planning"); }
// With times 9:00 and 14:00, a journey that returns at 11:00 is followed by a new one at 11:00,
// under the 9:00 entry. If it is still out at 14:00, that entry lapses and the 14:00 one takes
// over. The clock is that of the PC.
QString AppLocalizationsFr::travelModeScheduledHint() const { return QStringLiteral("Heure du PC. Chaque heure reste valable jusqu'à la suivante : si le voyage précédent est encore en cours, le bot en envoie un nouveau dès qu'il se termine, mais au plus tard à l'heure suivante."); }
QString AppLocalizationsFr::travelNoTimes() const { return QStringLiteral("Ajoutez au moins une heure : sans elle, aucun voyage ne sera envoyé selon le planning"); }
// One-off running overrides both the mode and the schedule: even with fixed times entered, the
// journeys are checked once, straight away. "En boucle" and 🔁 repeat the wording of taskCyclic()
// and the symbol in tasksCyclicHint(), so the three have to agree.
QString AppLocalizationsFr::travelOneOffHint() const { return QStringLiteral("La tâche est ponctuelle : le bot vérifie les voyages une seule fois — récupère la récompense et, si possible, envoie aussitôt un nouveau voyage, sans tenir compte du mode ni du planning. Si un voyage est encore en cours, il n'y a rien à envoyer. Pour que les voyages s'enchaînent toute la journée, activez En boucle (🔁)."); }
QString AppLocalizationsFr::travelSendTimes() const { return QStringLiteral("Heures d'envoi"); }
QString AppLocalizationsFr::travelSummaryAsap() const { return QStringLiteral("dès que disponible"); }
QString AppLocalizationsFr::travelWatchAdHint() const { return QStringLiteral("Dans la fenêtre des voyages, le bot regarde la publicité pour des récompenses de voyage accrues une fois par visite et la ferme lui-même dès que le bouton de fermeture apparaît. Gardez un œil sur l'émulateur"); }
QString AppLocalizationsFr::treasureHuntBreakAll() const { return QStringLiteral("Briser toutes les figurines"); }
// Describes both positions of the switch. Off, the bot moves on as soon as the special reward and
// the wand are found, which can leave figures standing; on, it breaks the full 20 first. The 20 is
// plain text.
QString AppLocalizationsFr::treasureHuntBreakAllHint() const { return QStringLiteral("Désactivé — frapper jusqu'à trouver la récompense spéciale et la baguette magique, puis actualiser le champ. Activé — briser les 20 figurines, puis actualiser le champ."); }
QString AppLocalizationsFr::treasureHuntHint() const { return QStringLiteral("Événement avec marteaux : le bot l'ouvre depuis le calendrier des événements et dépense tous les marteaux sur le champ de figurines. Si l'événement n'a pas lieu, la tâche est ignorée."); }
// Explains sessionReenter() from its off position. « Réessayer » and « Actualiser » are buttons in
// the game's windows; updRetry() and newsRefresh() merely share the words, so rewording those does
// not call for a change here. "30 minutes ou plus" is a minimum and not a fixed delay.
QString AppLocalizationsFr::sessionReenterHint() const { return QStringLiteral("Désactivez si vous jouez aussi sur téléphone : le bot n'appuiera pas sur « Réessayer » dans la fenêtre « Vous vous êtes connecté depuis un autre appareil » et attendra. Appuyez vous-même sur le bouton dans la fenêtre du jeu et le bot reprend ; sinon il revient seul dans 30 minutes ou plus. La fenêtre d'inactivité « Actualiser » est identique, le bot n'y appuie donc pas non plus."); }
QString AppLocalizationsFr::tasksCommon() const { return QStringLiteral("Pour toutes les tâches"); }
QString AppLocalizationsFr::newsEmpty() const { return QStringLiteral("Aucune actualité pour l'instant."); }
// Singular, as the kind of one entry, while tabNews() is plural for the whole list. For patches,
// newsKindPatch() is the form without a number and newsKindPatchVersion() the one with it.
QString AppLocalizationsFr::newsKindNews() const { return QStringLiteral("Actualité"); }
QString AppLocalizationsFr::newsKindPatch() const { return QStringLiteral("Notes de mise à jour"); }
QString AppLocalizationsFr::newsKindUpcoming() const { return QStringLiteral("Bientôt"); }
QString AppLocalizationsFr::newsLoadFailed() const { return QStringLiteral("Impossible de charger les actualités — vérifiez la connexion"); }
QString AppLocalizationsFr::newsMore() const { return QStringLiteral("Afficher plus"); }
// Feminine to agree with "actualité", just as supStatusClosed() and supStatusResolved() agree with
// "demande". Choosing another noun means changing these endings.
QString AppLocalizationsFr::newsPinned() const { return QStringLiteral("Épinglée"); }
QString AppLocalizationsFr::newsRefresh() const { return QStringLiteral("Actualiser"); }
QString AppLocalizationsFr::newsTitle() const { return QStringLiteral("Actualités Quenvale"); }
QString AppLocalizationsFr::supBack() const { return QStringLiteral("Toutes les demandes"); }
QString AppLocalizationsFr::supBody() const { return QStringLiteral("Détails"); }
QString AppLocalizationsFr::supBodyEmpty() const { return QStringLiteral("Décrivez le problème"); }
QString AppLocalizationsFr::supBodyHint() const { return QStringLiteral("Ce que vous avez fait, ce que vous attendiez et ce qui s'est réellement passé"); }
QString AppLocalizationsFr::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsFr::supCatLauncher() const { return QStringLiteral("Lanceur"); }
QString AppLocalizationsFr::supCatLicense() const { return QStringLiteral("Licence et paiement"); }
QString AppLocalizationsFr::supCatOther() const { return QStringLiteral("Autre"); }
QString AppLocalizationsFr::supCategory() const { return QStringLiteral("Sujet"); }
QString AppLocalizationsFr::supClose() const { return QStringLiteral("Fermer la demande"); }
// Closing is final for the user, who can write nothing more in the request. A resolved one is
// different: supResolvedNote() says that a reply opens it again.
QString AppLocalizationsFr::supCloseConfirm() const { return QStringLiteral("Fermer cette demande ? Vous ne pourrez plus y écrire."); }
QString AppLocalizationsFr::supCloseYes() const { return QStringLiteral("Fermer"); }
QString AppLocalizationsFr::supClosedNote() const { return QStringLiteral("Cette demande est fermée. Si le problème revient, créez-en une nouvelle."); }
QString AppLocalizationsFr::supEmpty() const { return QStringLiteral("Aucune demande pour l'instant."); }
QString AppLocalizationsFr::supErrClosed() const { return QStringLiteral("Cette demande est fermée — créez-en une nouvelle"); }
QString AppLocalizationsFr::supErrGeneric() const { return QStringLiteral("Une erreur s'est produite — réessayez"); }
QString AppLocalizationsFr::supErrNetwork() const { return QStringLiteral("Pas de connexion au serveur — réessayez plus tard"); }
QString AppLocalizationsFr::supErrRateLimited() const { return QStringLiteral("Trop de demandes — réessayez dans une heure"); }
// Built at run time because the tab name comes from subAccountTitle(), so this message follows if
// that title changes. With the present title it reads "Reconnectez-vous dans l'onglet Compte".
QString AppLocalizationsFr::supErrUnauthorized() const { return catalogueText(u"Reconnectez-vous dans l'onglet ", subAccountTitle()); }
QString AppLocalizationsFr::supIntro() const { return QStringLiteral("Décrivez le problème — la réponse apparaîtra ici et dans votre boîte e-mail. Les mêmes demandes figurent dans votre compte sur le site."); }
QString AppLocalizationsFr::supListTitle() const { return QStringLiteral("Mes demandes"); }
QString AppLocalizationsFr::supMax() const { return QStringLiteral("Nous écrire sur MAX"); }
QString AppLocalizationsFr::supMaxHint() const { return QStringLiteral("Vous préférez MAX ? Écrivez-nous sur MAX."); }
QString AppLocalizationsFr::supNew() const { return QStringLiteral("Nouvelle demande"); }
QString AppLocalizationsFr::supNewReply() const { return QStringLiteral("Nouvelle réponse"); }
QString AppLocalizationsFr::supRefresh() const { return QStringLiteral("Actualiser"); }
QString AppLocalizationsFr::supReplyHint() const { return QStringLiteral("Écrivez un message…"); }
QString AppLocalizationsFr::supResolvedNote() const { return QStringLiteral("L'assistance a marqué cette demande comme résolue. Si le problème persiste, répondez simplement et elle sera rouverte."); }
QString AppLocalizationsFr::supSend() const { return QStringLiteral("Envoyer"); }
// The literals on both sides supply the spaces around the title. It addresses someone who has not
// signed in, while supErrUnauthorized() asks for signing in again.
QString AppLocalizationsFr::supSignInHint() const { return catalogueText(u"Connectez-vous dans l'onglet ", subAccountTitle(), u" pour créer des demandes et voir les réponses."); }
QString AppLocalizationsFr::supStatusClosed() const { return QStringLiteral("Fermée"); }
QString AppLocalizationsFr::supStatusInProgress() const { return QStringLiteral("En cours"); }
// The two waiting states differ in who has to act: support here, the user in
// supStatusWaitingUser(). Mixing them up would leave the user waiting while an answer is expected
// from them.
QString AppLocalizationsFr::supStatusOpen() const { return QStringLiteral("En attente de l'assistance"); }
QString AppLocalizationsFr::supStatusResolved() const { return QStringLiteral("Résolue"); }
QString AppLocalizationsFr::supStatusWaitingUser() const { return QStringLiteral("En attente de votre réponse"); }
QString AppLocalizationsFr::supSubject() const { return QStringLiteral("Résumé du problème"); }
QString AppLocalizationsFr::supSubjectHint() const { return QStringLiteral("Par exemple : le bot n'appuie pas sur « Combat »"); }
// The minimum of 3 is plain text and has to agree with the check applied to the subject.
QString AppLocalizationsFr::supSubjectTooShort() const { return QStringLiteral("Au moins 3 caractères"); }
// tabSupport() and supTitle() return the same word. As separate methods, one of them can be given
// a longer wording without lengthening the tab caption.
QString AppLocalizationsFr::supTeam() const { return QStringLiteral("Assistance"); }
QString AppLocalizationsFr::supTelegram() const { return QStringLiteral("Nous écrire sur Telegram"); }
QString AppLocalizationsFr::supTelegramHint() const { return QStringLiteral("Une question rapide ? Posez-la sur Telegram."); }
QString AppLocalizationsFr::supTitle() const { return QStringLiteral("Assistance"); }
QString AppLocalizationsFr::supYou() const { return QStringLiteral("Vous"); }
QString AppLocalizationsFr::btnClose() const { return QStringLiteral("Fermer"); }
QString AppLocalizationsFr::newsOpenAll() const { return QStringLiteral("Toutes les actualités"); }
QString AppLocalizationsFr::updBotFailed() const { return QStringLiteral("Échec de la mise à jour du bot — la version actuelle est utilisée"); }
QString AppLocalizationsFr::updCheckFailed() const { return QStringLiteral("Impossible de rechercher des mises à jour : pas de connexion au serveur"); }
QString AppLocalizationsFr::updDownloadInstaller() const { return QStringLiteral("Télécharger le programme d’installation"); }
QString AppLocalizationsFr::updDownloading() const { return QStringLiteral("Téléchargement de la mise à jour…"); }
QString AppLocalizationsFr::updLater() const { return QStringLiteral("Plus tard"); }
// Begins in lower case so that it can serve as the reason in updLauncherFailedBody(), where it
// follows a colon.
QString AppLocalizationsFr::updLauncherFailedUnknown() const { return QStringLiteral("raison inconnue"); }
QString AppLocalizationsFr::updLauncherTitle() const { return QStringLiteral("Mise à jour du lanceur disponible"); }
// A full sentence with its own full stop, so it can follow updLauncherBody(), which ends the same
// way, with no more than a space between them.
QString AppLocalizationsFr::updMandatory() const { return QStringLiteral("Cette mise à jour est obligatoire."); }
QString AppLocalizationsFr::updNow() const { return QStringLiteral("Mettre à jour"); }
QString AppLocalizationsFr::updRetry() const { return QStringLiteral("Réessayer"); }

} // namespace bf
