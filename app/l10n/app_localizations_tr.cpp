/*
 * Supplies the Turkish wording of the launcher's user interface, from sign-in and settings to task
 * hints, bot status, updates and support. A caller asks one const member for one text and gets a
 * QString back; no member here stores anything, so calls can come in any order. Texts with values
 * in them come first and hand their fragments to catalogueText in reading order, while the fixed
 * texts after them return a QStringLiteral. Two support texts break that split: they fetch the
 * account title from a sibling member and build their sentence around it. Several other literals
 * quote a button or tab label by hand, so a renamed label has to be searched for in the whole
 * catalogue.
 */
#include "l10n/app_localizations_tr.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here and not in the class body, so the destructor's code is emitted with this source
// file and other files only need its declaration.
AppLocalizationsTr::~AppLocalizationsTr() = default;

// The space after the colon belongs to the literal: without it the label and the value would run
// together. With version "1.4" the pieces read "Bot sürümü: 1.4".
QString AppLocalizationsTr::aboutBotVersion(const QString &version) const { return catalogueText(u"Bot sürümü: ", version); }
QString AppLocalizationsTr::aboutLauncherVersion(const QString &version) const { return catalogueText(u"Başlatıcı: ", version); }
QString AppLocalizationsTr::aboutServer(const QString &host) const { return catalogueText(u"Sunucu: ", host); }
QString AppLocalizationsTr::aboutSite(const QString &host) const { return catalogueText(u"Web sitesi: ", host); }
// The task name leads, so the fixed piece starts with the colon. With the text of taskArena() this
// reads "Arena: yenilgiden sonra".
QString AppLocalizationsTr::adsOnLoss(const QString &task) const { return catalogueText(task, u": yenilgiden sonra"); }
// The count is not examined here, so zero gets the same label as any other number. Putting the
// number after a plural label avoids a separate wording for one place.
QString AppLocalizationsTr::adsSummary(int count) const { return catalogueText(u"Yerler: ", count); }
// The button label comes in as an argument, so the instruction can match the button the user
// really sees. The guillemets sit in the fixed pieces on both sides of it; pass the bare label, or
// it ends up quoted twice.
QString AppLocalizationsTr::botRestartGaveUp(const QString &button) const { return catalogueText(u"Otomatik yeniden başlatma durduruldu: bot sürekli hatayla kapanıyor. «", button, u"» düğmesine basın; tekrar olursa destekle iletişime geçin"); }
QString AppLocalizationsTr::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"Otomatik yeniden başlatma durduruldu: bot tekrar tekrar yanıt vermez hale geliyor. «", button, u"» düğmesine basın; tekrar olursa destekle iletişime geçin"); }
// Unlike the two texts above, this one offers two ways out, reinstalling the launcher or pressing
// the button to see the cause. The button therefore moves near the end of the sentence, and the
// advice to contact support is left out.
QString AppLocalizationsTr::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"Otomatik yeniden başlatma durduruldu: bot başlatılamadı. Antivirüs bot dosyalarını silmiş olabilir — başlatıcıyı yeniden yükleyin veya nedeni görmek için «", button, u"» düğmesine basın"); }
// The parameter order differs from the reading order: cause is the first argument but is placed
// last, after the button. Both are QString, so swapped arguments would compile and put the cause
// inside the guillemets.
QString AppLocalizationsTr::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"Bot sizin işleminizi beklerken kapandı — otomatik olarak yeniden başlatılmayacak. Nedeni giderin ve «", button, u"» düğmesine basın. Neden: ", cause); }
// With seconds 5, attempt 2 and maxAttempts 3 the tail reads "5 sn içinde yeniden başlatılacak
// (deneme 2/3)". All three are int, so the compiler can't catch a wrong order. The text is built
// per call, and a countdown needs a new call for each value it shows.
QString AppLocalizationsTr::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Bot beklenmedik şekilde kapandı — ", seconds, u" sn içinde yeniden başlatılacak (deneme ", attempt, u"/", maxAttempts, u")"); }
// Differs from botRestartWaiting only in its opening, which says the bot does not respond where
// the other says it closed. The tail is the same wording, so edit both together.
QString AppLocalizationsTr::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"Bot yanıt vermiyor — ", seconds, u" sn içinde yeniden başlatılacak (deneme ", attempt, u"/", maxAttempts, u")"); }
// Describes a restart that has already happened, so it keeps the attempt counter of the waiting
// texts but takes no seconds.
QString AppLocalizationsTr::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"Bot bir hatadan sonra yeniden başlatıldı (deneme ", attempt, u"/", maxAttempts, u")"); }
// The bot's message goes last and unaltered, in whatever language it arrives. The tab name
// "Görevler" is typed into the literal and has to stay equal to tabTasks(), otherwise the user is
// sent to a tab that doesn't exist.
QString AppLocalizationsTr::configProblem(const QString &message) const { return catalogueText(u"config.json yüklenemedi, bu yüzden bot tüm görevleri kapattı — ihtiyacınız olanları Görevler sekmesinde etkinleştirin. Bot mesajı: ", message); }
QString AppLocalizationsTr::emotionsSummary(int count) const { return catalogueText(u"Simgeler: ", count); }
// With minutes 5 this reads "her 5 dk'da bir tur". The ending hangs on the abbreviation "dk" and
// not on the number, so it stays correct for every value.
QString AppLocalizationsTr::emotionsSummaryWalk(int minutes) const { return catalogueText(u"her ", minutes, u" dk'da bir tur"); }
// Gives only the permitted range, for instance "1 ile 60 arası" for min 1 and max 60. No unit
// appears here; the field label emotionsWalkDelay() is the one that says minutes. The bounds come
// from the caller and are not checked for order.
QString AppLocalizationsTr::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(min, u" ile ", max, u" arası"); }
// For a patch note whose version is known; newsKindPatch() is the wording that needs no version.
QString AppLocalizationsTr::newsKindPatchVersion(const QString &version) const { return catalogueText(u"Yama ", version); }
QString AppLocalizationsTr::procExited(int code) const { return catalogueText(u"Bot beklenmedik şekilde kapandı (kod ", code, u")"); }
// Two facts must both survive an edit: the settings are in force now, and they will be lost at the
// next bot restart because the file still holds the old ones. The error stands inside parentheses
// in mid-sentence, so a short phrase without a closing full stop fits best.
QString AppLocalizationsTr::settingsNotWritten(const QString &error) const { return catalogueText(u"Ayarlar uygulandı ancak config.json dosyasına yazılamadı (", error, u") — bot yeniden başlatıldığında önceki ayarlar geri gelecek"); }
// Carries a reason that is already text, placed after a label. The fixed stopReason members
// further down are complete sentences and take no such label.
QString AppLocalizationsTr::stopReasonOther(const QString &reason) const { return catalogueText(u"Neden: ", reason); }
QString AppLocalizationsTr::supNumber(int number) const { return catalogueText(u"No. ", number); }
QString AppLocalizationsTr::taskRoundNo(int round) const { return catalogueText(u"tur ", round); }
// Round 2 of 5 reads "2 / 5". Both arguments are int, so a swap would compile and show "5 / 2".
// taskRoundNo() is the form for when no total is to be shown.
QString AppLocalizationsTr::taskRoundOf(int round, int rounds) const { return catalogueText(round, u" / ", rounds); }
QString AppLocalizationsTr::taskWaiting(const QString &task) const { return catalogueText(task, u" · bekliyor"); }
// With time "14:30" the end reads "14:30 saatine kadar bekliyor". The case ending is on "saat",
// because an ending put directly on the digits would have to change with how the last number is
// pronounced.
QString AppLocalizationsTr::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · ", time, u" saatine kadar bekliyor"); }
// The fields arrive as one ready-made string and are followed by a full stop from the next piece,
// so the list should not bring its own. The second sentence matters for safety of the saved data:
// what the user sees are defaults, with switches off, until the settings are checked and saved
// again.
QString AppLocalizationsTr::tasksUnreadable(const QString &fields) const { return catalogueText(u"Bot, başlatıcının okuyamadığı değerler gönderdi: ", fields, u". Bunların yerine varsayılanlar gösteriliyor ve anahtarlar kapalı — bu ayarları kontrol edip yeniden kaydedin"); }
// Takes the times as one string, so separators and sorting are up to the caller. It starts in
// lower case, like emotionsSummaryWalk() and travelSummaryAsap(), which lets it follow other words
// in a summary.
QString AppLocalizationsTr::travelSummaryScheduled(const QString &times) const { return catalogueText(u"saat ", times); }
// Turkish keeps the noun singular after a number, so "saat" serves for a limit of 1 as well as 10
// and no plural branch is needed.
QString AppLocalizationsTr::travelTimesLimit(int max) const { return catalogueText(u"En fazla ", max, u" saat ayarlayabilirsiniz"); }
// The version is enclosed by "Botun" and "sürümü", which carry the grammar between them. Any
// version string can therefore be inserted without adjusting an ending.
QString AppLocalizationsTr::updBotStopFirst(const QString &version) const { return catalogueText(u"Botun ", version, u" sürümü çıktı. Botu durdurun ve yeniden denetleyin"); }
// The dative ending is on "sürümüne", so the version itself stays bare. Writing the ending
// straight after the version would need a different vowel for different last digits.
QString AppLocalizationsTr::updBotUpdated(const QString &version) const { return catalogueText(u"Bot ", version, u" sürümüne güncellendi"); }
// A dialog body made of full sentences, hence the closing full stop that the short status texts
// lack. It also announces that the launcher will restart, which the user should know before
// agreeing.
QString AppLocalizationsTr::updLauncherBody(const QString &version) const { return catalogueText(version, u" sürümü yüklenmeye hazır. Başlatıcı yeniden başlatılacak."); }
QString AppLocalizationsTr::updLauncherDone(const QString &version) const { return catalogueText(u"Başlatıcı ", version, u" sürümüne güncellendi"); }
// Says first that the old version keeps working and only then gives the reason.
// updLauncherFailedTitle() names the version that could not be installed, so this text does not
// repeat it.
QString AppLocalizationsTr::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"Başlatıcı önceki sürümle çalışmaya devam ediyor. Neden: ", reason); }
QString AppLocalizationsTr::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"Başlatıcı ", version, u" sürümüne güncellenemedi"); }
// The launcher version comes first and the bot version second, in the arguments as in the
// sentence. Both are QString, so a swap would compile and attach each version to the wrong
// program.
QString AppLocalizationsTr::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"En son sürümler yüklü: başlatıcı ", launcherVersion, u", bot ", botVersion); }
// The form without a bot version, for when there is none to report; updUpToDate() would otherwise
// end in an empty "bot".
QString AppLocalizationsTr::updUpToDateLauncher(const QString &version) const { return catalogueText(u"Başlatıcının en son sürümü yüklü: ", version); }
// The address opens the sentence and stays free of endings, since "adresini" after it takes the
// case. Nothing here shortens or validates the address.
QString AppLocalizationsTr::verifyPromptText(const QString &email) const { return catalogueText(email, u" adresini onaylayın: e-postadaki bağlantıyı açın."); }
QString AppLocalizationsTr::verifyResendCooldown(int seconds) const { return catalogueText(seconds, u" sn sonra tekrar"); }

// QStringLiteral lays out the string data at compile time, so returning it needs no conversion or
// allocation at run time. It accepts only a literal, which is why texts with values go through
// catalogueText. The Turkish letters also require the compiler to read this source in the encoding
// it is saved in, normally UTF-8.
QString AppLocalizationsTr::authEmail() const { return QStringLiteral("E-posta"); }
QString AppLocalizationsTr::authErrorAccountDisabled() const { return QStringLiteral("Hesabınız engellendi"); }
QString AppLocalizationsTr::authErrorInsecureUrl() const { return QStringLiteral("Sunucu adresi https:// ile başlamalıdır"); }
// One text for either mistake: it does not say whether the e-mail or the password was wrong.
QString AppLocalizationsTr::authErrorInvalid() const { return QStringLiteral("Geçersiz e-posta veya şifre"); }
QString AppLocalizationsTr::authErrorNetwork() const { return QStringLiteral("Sunucuya ulaşılamıyor. Adresi ve ağı kontrol edin"); }
// Advises a wait of a few minutes, whereas supErrRateLimited() asks for an hour. The two limits
// are worded separately and should not be merged.
QString AppLocalizationsTr::authErrorRateLimited() const { return QStringLiteral("Çok fazla deneme. Birkaç dakika bekleyip tekrar deneyin"); }
QString AppLocalizationsTr::authErrorUnknown() const { return QStringLiteral("Giriş başarısız"); }
QString AppLocalizationsTr::authLoggingIn() const { return QStringLiteral("Giriş yapılıyor..."); }
QString AppLocalizationsTr::authLogin() const { return QStringLiteral("Giriş yap"); }
QString AppLocalizationsTr::authPassword() const { return QStringLiteral("Şifre"); }
QString AppLocalizationsTr::authSubtitle() const { return QStringLiteral("Web sitesindeki bilgilerin aynısını kullanın"); }
// The same words as authLogin(), kept as a member of its own so that the heading and the button
// can be reworded independently.
QString AppLocalizationsTr::authTitle() const { return QStringLiteral("Giriş yap"); }
QString AppLocalizationsTr::signInCreateAccount() const { return QStringLiteral("Hesap oluştur"); }
QString AppLocalizationsTr::signInForgotPassword() const { return QStringLiteral("Şifrenizi mi unuttunuz?"); }
// Gives the order the user has to follow: register, confirm the e-mail, then sign in here with the
// same details.
QString AppLocalizationsTr::signInRegisterHint() const { return QStringLiteral("Kayıt olduktan sonra e-postanızı onaylayın ve burada aynı bilgilerle oturum açın."); }
QString AppLocalizationsTr::signInReloginAfterVerify() const { return QStringLiteral("E-posta onaylandı — yeniden giriş yapın"); }
QString AppLocalizationsTr::signInSettings() const { return QStringLiteral("Dil ve ayarlar"); }
QString AppLocalizationsTr::signInSiteFailed() const { return QStringLiteral("Web sitesi açılamadı"); }
QString AppLocalizationsTr::splashLoading() const { return QStringLiteral("Giriş kontrol ediliyor…"); }
QString AppLocalizationsTr::authLogout() const { return QStringLiteral("Çıkış yap"); }
QString AppLocalizationsTr::authRefresh() const { return QStringLiteral("Durumu yenile"); }
QString AppLocalizationsTr::btnCancel() const { return QStringLiteral("İptal"); }
QString AppLocalizationsTr::subAccountTitle() const { return QStringLiteral("Hesap"); }
// Warns about the side effect of signing out: the bot is stopped too, and starting it again takes
// a new sign-in. It goes with the question in subLogoutTitle().
QString AppLocalizationsTr::subLogoutBody() const { return QStringLiteral("Bot durdurulacak. Yeniden başlatmak için tekrar giriş yapın."); }
QString AppLocalizationsTr::subLogoutTitle() const { return QStringLiteral("Çıkış yapılsın mı?"); }
QString AppLocalizationsTr::verifyConfirmed() const { return QStringLiteral("Onayladım"); }
QString AppLocalizationsTr::verifyResend() const { return QStringLiteral("E-postayı tekrar gönder"); }
// Worded conditionally: a mail comes only if the address is not confirmed yet. That keeps the text
// true even when the address was confirmed in the meantime.
QString AppLocalizationsTr::verifyResent() const { return QStringLiteral("Adres henüz onaylanmadıysa e-posta birkaç dakika içinde gelir. Spam klasörünü de kontrol edin."); }
// Quotes the label of verifyConfirmed() by hand, so a change to "Onayladım" there must be repeated
// here.
QString AppLocalizationsTr::verifyStillPending() const { return QStringLiteral("E-posta henüz onaylanmadı — e-postadaki bağlantıyı açıp «Onayladım» düğmesine yeniden basın."); }
// The retry interval of one minute is part of the literal. If the interval changes, this sentence
// won't follow by itself.
QString AppLocalizationsTr::offlineBanner() const { return QStringLiteral("Sunucuyla bağlantı yok. Her dakika yeniden deneniyor."); }
// Also written out inside settingsNotConfirmed(), which sends the user to the log on this tab.
// Rename both together.
QString AppLocalizationsTr::tabBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsTr::tabNews() const { return QStringLiteral("Haberler"); }
QString AppLocalizationsTr::tabSettings() const { return QStringLiteral("Ayarlar"); }
QString AppLocalizationsTr::tabSupport() const { return QStringLiteral("Destek"); }
QString AppLocalizationsTr::tabTasks() const { return QStringLiteral("Görevler"); }
// The counterpart of aboutBotVersion() for when no bot is installed, so an empty version need not
// be passed there.
QString AppLocalizationsTr::aboutBotVersionUnknown() const { return QStringLiteral("Bot: yüklü değil"); }
QString AppLocalizationsTr::aboutTitle() const { return QStringLiteral("Hakkında"); }
// The palette members return display names only; no colour values are held here, so a name can be
// reworded without affecting the look.
QString AppLocalizationsTr::paletteAmber() const { return QStringLiteral("Kehribar"); }
QString AppLocalizationsTr::paletteEmerald() const { return QStringLiteral("Zümrüt"); }
QString AppLocalizationsTr::paletteGold() const { return QStringLiteral("Altın"); }
QString AppLocalizationsTr::paletteIce() const { return QStringLiteral("Buz"); }
QString AppLocalizationsTr::paletteMono() const { return QStringLiteral("Tek renk"); }
QString AppLocalizationsTr::paletteRuby() const { return QStringLiteral("Yakut"); }
QString AppLocalizationsTr::paletteSakura() const { return QStringLiteral("Sakura"); }
QString AppLocalizationsTr::paletteSapphire() const { return QStringLiteral("Safir"); }
QString AppLocalizationsTr::paletteTeal() const { return QStringLiteral("Turkuaz"); }
QString AppLocalizationsTr::settingsLanguage() const { return QStringLiteral("Dil"); }
QString AppLocalizationsTr::settingsPalette() const { return QStringLiteral("Renk şeması"); }
QString AppLocalizationsTr::settingsTheme() const { return QStringLiteral("Tema"); }
QString AppLocalizationsTr::themeDark() const { return QStringLiteral("Koyu"); }
QString AppLocalizationsTr::themeLight() const { return QStringLiteral("Açık"); }
QString AppLocalizationsTr::themeSystem() const { return QStringLiteral("Sistem"); }
QString AppLocalizationsTr::updCheckButton() const { return QStringLiteral("Güncellemeleri denetle"); }
QString AppLocalizationsTr::updChecking() const { return QStringLiteral("Denetleniyor…"); }
// adsOffInBlock() quotes this heading inside its sentence, so the two have to carry the same word.
QString AppLocalizationsTr::blockAds() const { return QStringLiteral("Reklamlar"); }
QString AppLocalizationsTr::blockEmotions() const { return QStringLiteral("Duygular"); }
// Explains why no restart happens in this window: the bot is already running from another one. The
// remedy is to close the extra window, not to press start again.
QString AppLocalizationsTr::botRestartElsewhere() const { return QStringLiteral("Bot başka bir başlatıcı penceresinde başlatıldı — burada yeniden başlatılmıyor. Fazla pencereyi kapatın"); }
QString AppLocalizationsTr::btnLaunchServer() const { return QStringLiteral("Botu başlat"); }
QString AppLocalizationsTr::captchaNotice() const { return QStringLiteral("AI Captcha: bot oyundaki captcha'yı kendisi çözer. En iyi sonuç için oyun Rusça veya İngilizce olmalı."); }
QString AppLocalizationsTr::captchaNoticeHide() const { return QStringLiteral("Gizle"); }
// The two figures are the same amount, 3 GB = 3 × 1024 = 3072 MB. The second is written as the
// emulator's menu shows it, and the menu words stay in English so that the user can find them.
QString AppLocalizationsTr::hostMemoryLow() const { return QStringLiteral("Bilgisayarın belleği yetmiyor — LDPlayer'ın belleğini 3 GB'a düşürün (ayarlar → Advanced → RAM 3072M) ve yeniden başlatın"); }
QString AppLocalizationsTr::sessionReenter() const { return QStringLiteral("Oyun başka bir cihazda açılırsa oyuna geri dön"); }
// The required size is fixed text. If the bot is ever made to expect another resolution, this
// number has to be edited by hand.
QString AppLocalizationsTr::stopReasonBadResolution() const { return QStringLiteral("Emülatör çözünürlüğü yanlış — 796×447 gerekli"); }
// No number is given for the limit, so this stays correct if the limit changes.
// stopReasonTaskFailed(), by contrast, names its count of 3.
QString AppLocalizationsTr::stopReasonErrorLimit() const { return QStringLiteral("Art arda çok fazla hata — bot durdu, ayrıntılar günlükte"); }
QString AppLocalizationsTr::stopReasonGameNotInstalled() const { return QStringLiteral("Emülatörde Bracken Forge yüklü değil"); }
// The key bot.max_cycles must stay untranslated and spelled exactly so, because the user has to
// find it in the file.
QString AppLocalizationsTr::stopReasonMaxCycles() const { return QStringLiteral("config.json dosyasındaki döngü sınırına ulaşıldı (bot.max_cycles)"); }
QString AppLocalizationsTr::stopReasonMultipleDevices() const { return QStringLiteral("Birden fazla cihaz bağlı — yalnızca bir emülatör bırakın"); }
QString AppLocalizationsTr::stopReasonNoDevice() const { return QStringLiteral("Emülatör bulunamadı — LDPlayer'ı başlatın"); }
QString AppLocalizationsTr::stopReasonNoTasks() const { return QStringLiteral("Etkin görev yok"); }
// One of three device problems that need different remedies: here something is connected but it is
// a phone or tablet, in stopReasonNoDevice() no emulator was found, and in
// stopReasonMultipleDevices() there are too many.
QString AppLocalizationsTr::stopReasonNotEmulator() const { return QStringLiteral("Yalnızca telefon veya tablet bağlı — bot yalnızca emülatörle çalışır"); }
// Concerns one-off tasks: one of them failed 3 times in a row, so the run ended with work left.
// The 3 is typed into the text and does not follow any setting.
QString AppLocalizationsTr::stopReasonTaskFailed() const { return QStringLiteral("Tüm görevler tamamlanmadı: tek seferlik bir görev art arda 3 kez başarısız oldu — günlüğe bakın"); }
// The session was revoked for this computer, so a restart of the bot alone is not enough; the text
// puts signing in first and starting the bot second.
QString AppLocalizationsTr::stopReasonTokenRevoked() const { return QStringLiteral("Bu bilgisayardaki oturum iptal edildi — hesabınıza yeniden giriş yapın ve botu başlatın"); }
QString AppLocalizationsTr::stopReasonUnknownState() const { return QStringLiteral("Dahili bot hatası — botu yeniden başlatın"); }
// Tells the user to restart the launcher and not the bot, because the launcher is what brings the
// bot up to date.
QString AppLocalizationsTr::stopReasonUpdateRequired() const { return QStringLiteral("Bu bot sürümü eski — başlatıcıyı yeniden başlatın, botu güncelleyecek"); }
// The task names are bare nouns without endings, so they can be dropped into taskWaiting() or
// adsOnLoss() as they are. Hints that use such a name with an ending, such as "Kule'nin", spell it
// out themselves.
QString AppLocalizationsTr::taskArena() const { return QStringLiteral("Arena"); }
QString AppLocalizationsTr::taskCathedral() const { return QStringLiteral("Karanlık Katedral"); }
QString AppLocalizationsTr::taskColosseum() const { return QStringLiteral("Kolezyum"); }
QString AppLocalizationsTr::taskDungeon() const { return QStringLiteral("Zindan"); }
QString AppLocalizationsTr::taskGemBay() const { return QStringLiteral("Mücevher Koyu"); }
QString AppLocalizationsTr::taskInvasion() const { return QStringLiteral("İstila"); }
QString AppLocalizationsTr::taskLighthouse() const { return QStringLiteral("Deniz Feneri"); }
QString AppLocalizationsTr::taskPortal() const { return QStringLiteral("Portal"); }
QString AppLocalizationsTr::taskTitanic() const { return QStringLiteral("Titan Kazısı"); }
QString AppLocalizationsTr::taskTower() const { return QStringLiteral("Kule"); }
QString AppLocalizationsTr::taskTravel() const { return QStringLiteral("Yolculuk"); }
QString AppLocalizationsTr::taskTreasureHunt() const { return QStringLiteral("Hazine Avı"); }
QString AppLocalizationsTr::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsTr::autoScroll() const { return QStringLiteral("Otomatik kaydırma"); }
QString AppLocalizationsTr::botActivityCastleOnly() const { return QStringLiteral("Yalnızca kale"); }
// Covers two causes in one status: the game was opened on another device, or it paused for
// inactivity. sessionReenterHint() explains both and what the user can do.
QString AppLocalizationsTr::botActivitySessionHold() const { return QStringLiteral("Bekliyor: başka cihaz veya hareketsizlik"); }
QString AppLocalizationsTr::botActivityWalk() const { return QStringLiteral("Kale turu"); }
QString AppLocalizationsTr::btnCancelRestart() const { return QStringLiteral("Yeniden başlatmayı iptal et"); }
QString AppLocalizationsTr::btnStart() const { return QStringLiteral("Görevi başlat"); }
QString AppLocalizationsTr::btnStop() const { return QStringLiteral("Durdur"); }
// Names the bot explicitly, as btnLaunchServer() does for starting. The neighbours btnStart() and
// btnStop() are about a task or a plain stop, so the pairs should not be mixed.
QString AppLocalizationsTr::btnStopServer() const { return QStringLiteral("Botu durdur"); }
QString AppLocalizationsTr::clear() const { return QStringLiteral("Temizle"); }
QString AppLocalizationsTr::connConnected() const { return QStringLiteral("Bağlandı"); }
QString AppLocalizationsTr::connConnecting() const { return QStringLiteral("Bağlanıyor..."); }
QString AppLocalizationsTr::connDisconnected() const { return QStringLiteral("Bot ile bağlantı yok"); }
// The text says windows are being closed, which is wider than the member's name suggests. Keep it
// general unless the state itself is narrowed to ads.
QString AppLocalizationsTr::fsmCloseAds() const { return QStringLiteral("Pencereler kapatılıyor"); }
QString AppLocalizationsTr::fsmDone() const { return QStringLiteral("Tüm görevler tamamlandı"); }
QString AppLocalizationsTr::fsmIdle() const { return QStringLiteral("Boşta"); }
QString AppLocalizationsTr::fsmInit() const { return QStringLiteral("Başlatılıyor"); }
QString AppLocalizationsTr::fsmMainMenu() const { return QStringLiteral("Ana menü"); }
// The fsm texts for ongoing work use the passive progressive, as here, while fsmDone() and
// fsmStop() use a finished form. That difference tells the user whether to wait.
QString AppLocalizationsTr::fsmRecover() const { return QStringLiteral("Kurtarılıyor"); }
QString AppLocalizationsTr::fsmRunTask() const { return QStringLiteral("Görev yürütülüyor"); }
QString AppLocalizationsTr::fsmStartGame() const { return QStringLiteral("Oyun başlatılıyor"); }
QString AppLocalizationsTr::fsmStop() const { return QStringLiteral("Durduruldu"); }
QString AppLocalizationsTr::fsmWaitDevice() const { return QStringLiteral("Emülatör bekleniyor"); }
QString AppLocalizationsTr::logCopyAll() const { return QStringLiteral("Tüm günlüğü kopyala"); }
QString AppLocalizationsTr::logCopied() const { return QStringLiteral("Günlük panoya kopyalandı"); }
QString AppLocalizationsTr::logEmpty() const { return QStringLiteral("Bot başladığında günlükler burada görünecek"); }
QString AppLocalizationsTr::logTitle() const { return QStringLiteral("Günlük"); }
QString AppLocalizationsTr::noticeHowToFix() const { return QStringLiteral("Nasıl düzeltilir"); }
QString AppLocalizationsTr::serverLaunchFailed() const { return QStringLiteral("Bot başlatılamadı"); }
QString AppLocalizationsTr::serverRunning() const { return QStringLiteral("Sunucu çalışıyor"); }
QString AppLocalizationsTr::serverStopped() const { return QStringLiteral("Sunucu durduruldu"); }
QString AppLocalizationsTr::statCycles() const { return QStringLiteral("Döngüler"); }
QString AppLocalizationsTr::statErrors() const { return QStringLiteral("Hatalar"); }
QString AppLocalizationsTr::statStatus() const { return QStringLiteral("Durum"); }
QString AppLocalizationsTr::statTask() const { return QStringLiteral("Görev"); }
// Ends with a colon because the rejected items are meant to follow it; the two members below name
// sections for such a list.
QString AppLocalizationsTr::settingsRejected() const { return QStringLiteral("Bot ayarları kabul etmedi:"); }
QString AppLocalizationsTr::settingsRejectedTaskOrder() const { return QStringLiteral("Görev sırası"); }
QString AppLocalizationsTr::settingsRejectedTasks() const { return QStringLiteral("Görev ayarları"); }
QString AppLocalizationsTr::adsAllPlaces() const { return QStringLiteral("Tüm yerler"); }
QString AppLocalizationsTr::adsCastleFood() const { return QStringLiteral("Kaledeki elmalar"); }
// The typographic quotes around the in-game question need no escaping, unlike straight quotes,
// which would end the C++ literal.
QString AppLocalizationsTr::adsCastleFoodHint() const { return QStringLiteral("Kaledeki “Elmalar bitiyor mu?” teklifi: yiyecek için reklam izle"); }
QString AppLocalizationsTr::adsOffInBlock() const { return QStringLiteral("Reklamlar “Reklamlar” bloğunda kapalı"); }
QString AppLocalizationsTr::adsPlaces() const { return QStringLiteral("Nerede izlensin"); }
QString AppLocalizationsTr::arenaDisconnected() const { return QStringLiteral("Ayarları düzenlemek için bota bağlanın"); }
// The sign ≥ means zero is accepted; only negative numbers, fractions and non-numeric input fall
// outside what this message asks for.
QString AppLocalizationsTr::arenaInvalidInt() const { return QStringLiteral("≥ 0 bir tam sayı girin"); }
// States the same range, 0 to 5, that arenaPowerCeilingHint() and rivalPowerCeilingHint() mention.
// A change of the range touches all three texts.
QString AppLocalizationsTr::arenaInvalidPowerCeiling() const { return QStringLiteral("Güç tavanı 0 ile 5 arasında olmalıdır"); }
QString AppLocalizationsTr::arenaLoading() const { return QStringLiteral("Ayarlar yükleniyor..."); }
QString AppLocalizationsTr::arenaMinApples() const { return QStringLiteral("Yiyecek için min. elma"); }
QString AppLocalizationsTr::arenaMinTickets() const { return QStringLiteral("Min. bilet"); }
QString AppLocalizationsTr::arenaParticipation() const { return QStringLiteral("Katılım türü"); }
QString AppLocalizationsTr::arenaPowerCeiling() const { return QStringLiteral("Güç tavanı"); }
// The ceiling multiplies the player's own power: with 1.5 and a power of 1000, rivals up to 1500
// qualify. If none does, the weakest is attacked anyway, so a low ceiling, even 0, does not make
// the bot skip a stage. That fallback is what separates this hint from rivalPowerCeilingHint().
QString AppLocalizationsTr::arenaPowerCeilingHint() const { return QStringLiteral("Gücü ≤ tavan × sizin gücünüz (0–5) olan rakiplere saldır. Böyle rakip yoksa en zayıfına: bot hiçbir aşamayı atlamaz"); }
QString AppLocalizationsTr::blockAdsHint() const { return QStringLiteral("Botun sizin yerinize izlediği ödüllü reklamlar. Kendiliğinden açılan reklamlar her zaman kapatılır."); }
QString AppLocalizationsTr::blockOff() const { return QStringLiteral("Kapalı"); }
// For a setting that the installed bot is too old to take from here; the remedy is updating the
// bot, not retrying.
QString AppLocalizationsTr::blockOldBot() const { return QStringLiteral("Bunu burada ayarlamak için botu güncelleyin"); }
QString AppLocalizationsTr::cathedralDifficulty() const { return QStringLiteral("Zorluk"); }
QString AppLocalizationsTr::cathedralMode() const { return QStringLiteral("Geçiş modu"); }
QString AppLocalizationsTr::cathedralModeBossSpeedrun() const { return QStringLiteral("Boss'lara hızlı geçiş"); }
QString AppLocalizationsTr::cathedralModeClearAll() const { return QStringLiteral("Hepsini temizle"); }
QString AppLocalizationsTr::cathedralParticipation() const { return QStringLiteral("Katılım"); }
QString AppLocalizationsTr::cathedralPaymentFallback() const { return QStringLiteral("Seçilen kaynak biterse diğeriyle öde"); }
// Describes the default, paying only from the chosen source, and what switching it on adds. The
// exchange works both ways, keys for food and food for keys, so an edit must not make it sound
// one-directional.
QString AppLocalizationsTr::cathedralPaymentFallbackHint() const { return QStringLiteral("Varsayılan olarak bot yalnızca seçilen kaynakla öder. Seçilen kaynak yetmediğinde diğeriyle ödemesi için bunu açın: yiyecek yerine anahtar ya da anahtar yerine yiyecek"); }
// Replaces the hint above for older bots, where the behaviour is the reverse: paying from the
// other source can't be turned off. Showing the normal hint there would promise a restriction that
// such a bot does not apply.
QString AppLocalizationsTr::cathedralPaymentFallbackOldBot() const { return QStringLiteral("Bu bot sürümü, seçilen kaynak bittiğinde her zaman diğeriyle öder: yiyecek yerine anahtar ya da anahtar yerine yiyecek. Yalnızca seçilen kaynakla ödemek için botu güncelleyin"); }
QString AppLocalizationsTr::cathedralRepeatUntilResources() const { return QStringLiteral("Kaynaklar yettikçe geç"); }
// With this on, the entry count described by taskRepeatsTooltip() no longer matters: runs follow
// one another until the entry fee can't be paid.
QString AppLocalizationsTr::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("Giriş sayısını yok say ve katılım ücretini ödemeye yettiği sürece hemen sonraki Katedrale başla"); }
// Shares most of its wording with lighthouseHint(), but here the bot picks the best team. The
// closing promise, that a refresh costing gems is not pressed, is about the player's currency;
// keep it if the text is shortened.
QString AppLocalizationsTr::colosseumHint() const { return QStringLiteral("Bot enerji olduğu sürece Kolezyum savaşları yapar: rakip listesinde yukarıdan aşağıya, en iyi takımla, mümkünse Hızlı savaş ile, 2x hızda. Kaybettiği rakibe aynı gün geri dönmez. Savaşacak kimse kalmadığında bot Yenile'ye basar — ama yalnızca ücretsizse: elmaslı düğmeye asla basmaz"); }
QString AppLocalizationsTr::diffHard() const { return QStringLiteral("Zor"); }
QString AppLocalizationsTr::diffNightmare() const { return QStringLiteral("Kâbus"); }
QString AppLocalizationsTr::diffNormal() const { return QStringLiteral("Normal"); }
QString AppLocalizationsTr::dungeonPartnerWait() const { return QStringLiteral("Ortak ayrılırsa bekle"); }
// Completes partnerWait settings: the wait has a limit, and after it the run is ended and not
// continued alone.
QString AppLocalizationsTr::dungeonPartnerWaitHint() const { return QStringLiteral("Zamanında dönmezse sefer bitirilir"); }
QString AppLocalizationsTr::dungeonTicket() const { return QStringLiteral("Giriş bileti"); }
// The last sentence covers the case with no task enabled: the bot does not finish but goes on
// collecting until stopped. “Durdur” repeats the label of btnStop() and must match it.
QString AppLocalizationsTr::emotionsHint() const { return QStringLiteral("Kale odalarının üzerindeki simgeler: bot kaynak toplamak ve sorunları gidermek için onlara dokunur. Hiçbir görev açık değilse bot kalede kalır ve siz “Durdur”a basana kadar toplamaya devam eder."); }
QString AppLocalizationsTr::emotionsProblems() const { return QStringLiteral("Sorunlar"); }
QString AppLocalizationsTr::emotionsResources() const { return QStringLiteral("Kaynaklar"); }
QString AppLocalizationsTr::emotionsWalk() const { return QStringLiteral("Görevler arasında kalede tur at"); }
QString AppLocalizationsTr::emotionsWalkDelay() const { return QStringLiteral("Turlar arası bekleme, dk"); }
// The route is a square around the current view: up, right, down, left, with collecting at each
// view. As in emotionsHint(), with no task on it runs until the user presses the button quoted
// here, so that label has to match btnStop().
QString AppLocalizationsTr::emotionsWalkHint() const { return QStringLiteral("Bot, kalenin mevcut görünümü etrafında kare çizerek yukarı, sağa, aşağı ve sola gider ve her görünümde kaynakları ve simgeleri toplar. Hiçbir görev açık değilse siz “Durdur”a basana kadar kalede tur atmaya devam eder."); }
QString AppLocalizationsTr::gemBayMinApples() const { return QStringLiteral("Başlamak için min. elma"); }
// Two ways of fighting are described, a series when there is enough food above the reserve and
// single battles otherwise. The reserve is the value labelled by invasionMinApples().
QString AppLocalizationsTr::invasionHint() const { return QStringLiteral("Bot dünya haritasındaki tüm İstilaları bulur ve temizler: yedeğe dokunmadan yeterli yiyecek varsa “Savaşlar: N” serisiyle, yoksa tek tek savaşarak. Savaş hızı 2x'tir. Bot kahraman büyülerini kullanmaz."); }
QString AppLocalizationsTr::invasionMinApples() const { return QStringLiteral("Kalede tutulacak yiyecek"); }
// The check looks at what would be left after the battle. With a reserve of 100 and a cost of 30,
// a stock of 120 would leave 90 and the battle does not start; a stock of 130 leaves exactly 100
// and it does.
QString AppLocalizationsTr::invasionMinApplesHint() const { return QStringLiteral("Botun asla harcamadığı elma yedeği: savaştan sonra daha az elma kalacaksa savaş başlamaz."); }
// Quotes the same in-game offer as taskWatchAdOnLossHint() but speaks of food, where the other
// speaks of energy. Choose by the resource the task spends.
QString AppLocalizationsTr::invasionWatchAdOnLossHint() const { return QStringLiteral("Yenilgiden sonra bot “Kaynakları anında geri al” reklamını izler — harcanan yiyecek geri gelir."); }
// Says the team was set up beforehand, the point where it departs from colosseumHint(). The rules
// on lost rivals and free refreshes are the same in both, so change them in step.
QString AppLocalizationsTr::lighthouseHint() const { return QStringLiteral("Bot enerji olduğu sürece Deniz Feneri savaşları yapar: rakip listesinde yukarıdan aşağıya, önceden kurulmuş takımla, mümkünse Hızlı savaş ile, 2x hızda. Kaybettiği rakibe aynı gün geri dönmez. Savaşacak kimse kalmadığında bot Yenile'ye basar — ama yalnızca ücretsizse: elmaslı düğmeye asla basmaz"); }
QString AppLocalizationsTr::partFood() const { return QStringLiteral("Yiyecekle"); }
QString AppLocalizationsTr::partFoodThenTicket() const { return QStringLiteral("Önce yiyecek, sonra bilet"); }
QString AppLocalizationsTr::partKeys() const { return QStringLiteral("Anahtarla"); }
QString AppLocalizationsTr::partTicket() const { return QStringLiteral("Biletle"); }
QString AppLocalizationsTr::partTicketThenFood() const { return QStringLiteral("Önce bilet, sonra yiyecek"); }
// The partnerWait labels hold their duration as words only; the actual time is not derived from
// them, so label and value have to be kept in agreement by hand.
QString AppLocalizationsTr::partnerWait1m() const { return QStringLiteral("1 dakika"); }
QString AppLocalizationsTr::partnerWait2m() const { return QStringLiteral("2 dakika"); }
QString AppLocalizationsTr::partnerWait30s() const { return QStringLiteral("30 saniye"); }
QString AppLocalizationsTr::partnerWait5m() const { return QStringLiteral("5 dakika"); }
QString AppLocalizationsTr::partnerWaitNone() const { return QStringLiteral("Bekleme"); }
// The counter next to the switch is an upper limit, not a promise: with 5 set, a defeat on the
// third level ends the series there. Lack of food does the same.
QString AppLocalizationsTr::portalHint() const { return QStringLiteral("Bot açık olan en yüksek seviyeyi seçer ve aboneliğiniz izin veriyorsa Otomatik savaş ile, aksi halde 2x hızda “Savaşa!” ile savaşır. Zaferden sonra bir sonraki seviyeye geçer. Anahtarın yanındaki sayaç art arda kaç seviye geçileceğini belirler; yenilgi veya yiyecek yetersizliği seriyi daha erken bitirir"); }
QString AppLocalizationsTr::portalWaitHealth() const { return QStringLiteral("Savaşçıların iyileşmesini bekle"); }
// A retry every 30 seconds for up to 15 minutes makes about 30 attempts at most. The last sentence
// says what turning it off means: the team fights in whatever condition it is.
QString AppLocalizationsTr::portalWaitHealthHint() const { return QStringLiteral("Savaşçılar önceki savaştan sonra iyileşmediyse bot savaşa başlamaz ve 15 dakikaya kadar her 30 saniyede bir yeniden dener. Kapalıyken takım olduğu haliyle savaşır"); }
// The multiplier compares with the player's own power: 1.05 with a power of 1000 admits rivals up
// to 1050. A stronger one is skipped without spending energy, and unlike the arena there is no
// fallback to the weakest.
QString AppLocalizationsTr::rivalPowerCeilingHint() const { return QStringLiteral("Gücü benim gücüm × çarpandan (0–5) fazla olan rakiplere saldırma: 1.05, en fazla %5 daha güçlü demektir. Bot böyle bir rakibi enerji harcamadan atlar"); }
QString AppLocalizationsTr::settingsNotConfirmed() const { return QStringLiteral("Bot kaydetmeyi onaylamadı — Bot sekmesindeki günlüğü kontrol edin"); }
// Not the same as settingsNotConfirmed(): here the bot is not running and nothing was saved, while
// there the bot was asked and gave no confirmation, so the log has to be checked.
QString AppLocalizationsTr::settingsNotSaved() const { return QStringLiteral("Bot çalışmıyor — ayarlar kaydedilmedi"); }
QString AppLocalizationsTr::settingsSavedMark() const { return QStringLiteral("Kaydedildi"); }
QString AppLocalizationsTr::smileBored() const { return QStringLiteral("Can sıkıntısı"); }
QString AppLocalizationsTr::smileDead() const { return QStringLiteral("Ölüm"); }
QString AppLocalizationsTr::smileFire() const { return QStringLiteral("Ateş"); }
QString AppLocalizationsTr::smileFood() const { return QStringLiteral("Yiyecek"); }
QString AppLocalizationsTr::smileGhost() const { return QStringLiteral("Hayalet"); }
QString AppLocalizationsTr::smileRes() const { return QStringLiteral("Üretim"); }
QString AppLocalizationsTr::smileSleep() const { return QStringLiteral("Uyku"); }
QString AppLocalizationsTr::smileSteam() const { return QStringLiteral("Duman"); }
QString AppLocalizationsTr::smileVomit() const { return QStringLiteral("Mide bulantısı"); }
QString AppLocalizationsTr::taskComingSoon() const { return QStringLiteral("Yakında — henüz hazır değil"); }
QString AppLocalizationsTr::taskCyclic() const { return QStringLiteral("Döngü"); }
// Describes the current state first and then what a tap does, which is the reverse of the state.
// taskCyclicOn() is built the same way; swapping the two would mislead about both.
QString AppLocalizationsTr::taskCyclicOff() const { return QStringLiteral("Tek seferlik: her başlatmada bir kez çalıştır. Döngüde tekrarlamak için dokunun"); }
QString AppLocalizationsTr::taskCyclicOn() const { return QStringLiteral("Döngü: bot çalıştığı sürece tekrarla. Tek seferlik yapmak için dokunun"); }
// The words in parentheses make the number a maximum: entries stop earlier when resources run out.
QString AppLocalizationsTr::taskRepeatsTooltip() const { return QStringLiteral("Art arda giriş sayısı (kaynaklar yettikçe)"); }
QString AppLocalizationsTr::taskWatchAd() const { return QStringLiteral("Ödül için reklam izle"); }
// Asks the user to keep an eye on the emulator, since closing the ad depends on its close button
// appearing. travelWatchAdHint() ends with the same advice.
QString AppLocalizationsTr::taskWatchAdHint() const { return QStringLiteral("Bot görev ekranında “İzle”ye dokunur ve kapatma düğmesi görününce reklamı kendisi kapatır. Emülatöre göz kulak olun"); }
QString AppLocalizationsTr::taskWatchAdOnLoss() const { return QStringLiteral("Yenilgiden sonra reklam izle"); }
QString AppLocalizationsTr::taskWatchAdOnLossHint() const { return QStringLiteral("Yenilgi ekranında bot “Kaynakları anında geri al” reklamını izler — savaşa harcanan enerji geri gelir"); }
// Explains when the bot stops by itself: all one-off tasks have finished and no cyclic task
// exists. A single cyclic task is enough to keep it running. The symbol in the text has to be the
// one shown in the list.
QString AppLocalizationsTr::tasksCyclicHint() const { return QStringLiteral("🔁 simgesi döngüsel görevi gösterir: bot çalıştığı sürece tekrarlanır. Simge yoksa görev tek seferliktir: her başlatmada bir kez çalışır ve bu tür görevlerin hepsi bittiğinde, döngüsel görev de yoksa bot kendiliğinden durur."); }
QString AppLocalizationsTr::tasksReorderHint() const { return QStringLiteral("Yürütme sırasını belirlemek için satırları sağdaki tutamaçtan sürükleyin. Soldaki numara çalışma sırasıdır."); }
QString AppLocalizationsTr::ticketFood() const { return QStringLiteral("Yiyecekle"); }
// The order of the words is the order of payment, food first and torches after it;
// ticketTorchThenFood() is the opposite. The partFood and partTicket texts follow the same pattern
// with tickets.
QString AppLocalizationsTr::ticketFoodThenTorch() const { return QStringLiteral("Önce yiyecek, sonra meşale"); }
QString AppLocalizationsTr::ticketTorch() const { return QStringLiteral("Meşaleyle"); }
QString AppLocalizationsTr::ticketTorchThenFood() const { return QStringLiteral("Önce meşale, sonra yiyecek"); }
QString AppLocalizationsTr::titanicAttackBoss() const { return QStringLiteral("Boss'a saldır"); }
// Fixes the order of the two activities: boss first while tickets last, digging afterwards.
QString AppLocalizationsTr::titanicAttackBossHint() const { return QStringLiteral("Biletler yettikçe boss'a vur, sonra kazıya git"); }
QString AppLocalizationsTr::titanicBossSpendAll() const { return QStringLiteral("Tüm biletleri harca"); }
QString AppLocalizationsTr::titanicBossTickets() const { return QStringLiteral("Boss için bilet sınırı"); }
// Warns that the ticket limit is approximate, because the bot aims for it through the length of
// the battle. It should not be reworded as an exact cap.
QString AppLocalizationsTr::titanicBossTicketsHint() const { return QStringLiteral("Yaklaşık değer — bot buna savaş süresine göre ulaşmaya çalışır"); }
QString AppLocalizationsTr::titanicPickLimit() const { return QStringLiteral("Kazı için kazma sınırı"); }
QString AppLocalizationsTr::titanicPickLimitEnable() const { return QStringLiteral("Kazmaları sınırla"); }
QString AppLocalizationsTr::titanicSquad() const { return QStringLiteral("Boss saldırısı için takım"); }
QString AppLocalizationsTr::titanicSquadBest() const { return QStringLiteral("En iyileri yerleştir"); }
QString AppLocalizationsTr::titanicSquadPrevious() const { return QStringLiteral("Önceki takım"); }
// One pass a day over all three difficulties. A defeat blocks only the difficulty where it
// happened, and only until the daily reset, so the others can still be played.
QString AppLocalizationsTr::towerHint() const { return QStringLiteral("Bot günde bir kez Kule'nin tüm zorluklarını — Kolay, Zor ve Çok zor — Otomatik savaş ile geçer, en iyi titanları yerleştirir ve 2x hız kullanır. Otomatik savaş bir yenilgide durursa bot o zorluğu Kule'nin günlük sıfırlanmasına kadar tekrar denemez"); }
QString AppLocalizationsTr::travelAddTime() const { return QStringLiteral("Saat ekle"); }
QString AppLocalizationsTr::travelDuration() const { return QStringLiteral("Hangi yolculuk seçilsin"); }
QString AppLocalizationsTr::travelDurationFast() const { return QStringLiteral("Önce en kısa"); }
// Only journeys that can be started are compared, by duration. Given 2, 2 and 8 hours, the
// shortest-first choice takes the upper of the two 2-hour ones, since a tie goes to the one higher
// in the list.
QString AppLocalizationsTr::travelDurationHint() const { return QStringLiteral("Başlatılabilecek yolculuklar arasından bot, yolculuk süresine göre en kısasını veya en uzununu seçer; eşitlik durumunda listede en üsttekini"); }
QString AppLocalizationsTr::travelDurationLong() const { return QStringLiteral("Önce en uzun"); }
QString AppLocalizationsTr::travelHint() const { return QStringLiteral("Bot dönen yolculuğun ödülünü toplar, etkinse reklamı izler ve en iyi takımı yeni bir yolculuğa gönderir. Takımın ne zaman döneceğini zamanlayıcıdan okur ve bu arada diğer görevleri yapar."); }
QString AppLocalizationsTr::travelMode() const { return QStringLiteral("Ne zaman gönderilsin"); }
QString AppLocalizationsTr::travelModeAsap() const { return QStringLiteral("Mümkün olan en kısa sürede"); }
// Departures go ahead of other tasks whatever their order in the list, but a task in progress is
// finished first. Both halves are needed to explain why a journey may start a little late.
QString AppLocalizationsTr::travelModeAsapHint() const { return QStringLiteral("Bir yolculuk başlatılabilir olur olmaz — diğer görevlerden önce, sıralarından bağımsız olarak, ancak mevcut görevi bölmeden: hemen onun ardından."); }
QString AppLocalizationsTr::travelModeScheduled() const { return QStringLiteral("Zamanlamaya göre"); }
// An entry stays valid until the next one. With 10:00 and 14:00 set, a journey still out at 10:00
// that returns at 12:00 is followed by a new one at 12:00, because the 10:00 entry has not yet
// expired. Times are those of the computer's clock.
QString AppLocalizationsTr::travelModeScheduledHint() const { return QStringLiteral("Bilgisayar saati. Her saat bir sonrakine kadar geçerlidir: önceki yolculuk hâlâ sürüyorsa bot, o biter bitmez ama bir sonraki saatten geç olmamak üzere yenisini gönderir."); }
// An empty schedule is not the same as no restriction: in scheduled mode it means no journey is
// sent at all.
QString AppLocalizationsTr::travelNoTimes() const { return QStringLiteral("En az bir saat ekleyin: aksi halde zamanlamaya göre hiçbir yolculuk gönderilmez"); }
// For a one-off task, mode and schedule have no effect: there is one look, one reward and at most
// one new journey. If a journey is still out, nothing is sent. The word "Döngü" and its symbol
// must match taskCyclic() and tasksCyclicHint().
QString AppLocalizationsTr::travelOneOffHint() const { return QStringLiteral("Görev tek seferlik: bot yolculuklara bir kez bakar — ödülü toplar ve mümkünse mod ve zamanlamayı dikkate almadan hemen yeni bir yolculuk gönderir. Bir yolculuk hâlâ sürüyorsa gönderilecek bir şey yoktur. Yolculukların gün boyu sürmesi için Döngü'yü (🔁) açın."); }
QString AppLocalizationsTr::travelSendTimes() const { return QStringLiteral("Gönderme saatleri"); }
QString AppLocalizationsTr::travelSummaryAsap() const { return QStringLiteral("uygun olur olmaz"); }
QString AppLocalizationsTr::travelWatchAdHint() const { return QStringLiteral("Yolculuk penceresinde bot her girişte bir kez daha büyük yolculuk ödülleri için reklam izler ve kapatma düğmesi görününce reklamı kendisi kapatır. Emülatöre göz kulak olun"); }
QString AppLocalizationsTr::treasureHuntBreakAll() const { return QStringLiteral("Tüm heykelcikleri kır"); }
// Explains both switch positions, since either leads to a board refresh and only the moment
// differs: off stops once the special prize and the wand are found, on goes through all 20
// statuettes.
QString AppLocalizationsTr::treasureHuntBreakAllHint() const { return QStringLiteral("Kapalı — özel ödül ve sihirli değnek bulunana kadar vur, ardından alanı yenile. Açık — 20 heykelciğin hepsini kır, ardından alanı yenile."); }
QString AppLocalizationsTr::treasureHuntHint() const { return QStringLiteral("Çekiçli etkinlik: bot etkinliğe etkinlik takviminden girer ve tüm çekiçleri heykelcik alanında harcar. Etkinlik yoksa görev atlanır."); }
// The straight quotes around the game's own messages are escaped, as they would otherwise end the
// literal. The bot waits on purpose, leaving the button to the player, and comes back by itself
// after 30 minutes or later. The inactivity window is included because it looks the same to the
// bot.
QString AppLocalizationsTr::sessionReenterHint() const { return QStringLiteral("Telefondan da oynuyorsanız kapatın: bot \"Başka bir cihazdan giriş yaptınız\" penceresinde \"Tekrar dene\"ye basmaz ve bekler. Oyun penceresindeki düğmeye kendiniz basın, bot devam eder; aksi halde 30 dakika veya daha sonra kendisi döner. Hareketsizlik penceresi \"Yenile\" de aynı görünür, bot ona da basmaz."); }
QString AppLocalizationsTr::tasksCommon() const { return QStringLiteral("Tüm görevler için"); }
QString AppLocalizationsTr::newsEmpty() const { return QStringLiteral("Henüz haber yok."); }
QString AppLocalizationsTr::newsKindNews() const { return QStringLiteral("Haber"); }
QString AppLocalizationsTr::newsKindPatch() const { return QStringLiteral("Yama notları"); }
QString AppLocalizationsTr::newsKindUpcoming() const { return QStringLiteral("Yakında"); }
QString AppLocalizationsTr::newsLoadFailed() const { return QStringLiteral("Haberler yüklenemedi — bağlantıyı kontrol edin"); }
QString AppLocalizationsTr::newsMore() const { return QStringLiteral("Daha fazla"); }
QString AppLocalizationsTr::newsPinned() const { return QStringLiteral("Sabitlenmiş"); }
QString AppLocalizationsTr::newsRefresh() const { return QStringLiteral("Yenile"); }
QString AppLocalizationsTr::newsTitle() const { return QStringLiteral("Quenvale haberleri"); }
QString AppLocalizationsTr::supBack() const { return QStringLiteral("Tüm talepler"); }
QString AppLocalizationsTr::supBody() const { return QStringLiteral("Ayrıntılar"); }
QString AppLocalizationsTr::supBodyEmpty() const { return QStringLiteral("Sorunu açıklayın"); }
QString AppLocalizationsTr::supBodyHint() const { return QStringLiteral("Ne yaptığınızı, ne beklediğinizi ve gerçekte ne olduğunu yazın"); }
QString AppLocalizationsTr::supCatBot() const { return QStringLiteral("Bot"); }
QString AppLocalizationsTr::supCatLauncher() const { return QStringLiteral("Başlatıcı"); }
QString AppLocalizationsTr::supCatLicense() const { return QStringLiteral("Lisans ve ödeme"); }
QString AppLocalizationsTr::supCatOther() const { return QStringLiteral("Diğer"); }
QString AppLocalizationsTr::supCategory() const { return QStringLiteral("Konu"); }
QString AppLocalizationsTr::supClose() const { return QStringLiteral("Talebi kapat"); }
// Says before the user confirms that writing to the request will no longer be possible.
// supClosedNote() accordingly advises opening a new one.
QString AppLocalizationsTr::supCloseConfirm() const { return QStringLiteral("Bu talep kapatılsın mı? Artık bu talebe yazamayacaksınız."); }
QString AppLocalizationsTr::supCloseYes() const { return QStringLiteral("Kapat"); }
QString AppLocalizationsTr::supClosedNote() const { return QStringLiteral("Bu talep kapatıldı. Sorun tekrar ortaya çıkarsa yeni bir talep oluşturun."); }
QString AppLocalizationsTr::supEmpty() const { return QStringLiteral("Henüz talep yok."); }
QString AppLocalizationsTr::supErrClosed() const { return QStringLiteral("Bu talep kapatıldı — yeni bir talep oluşturun"); }
QString AppLocalizationsTr::supErrGeneric() const { return QStringLiteral("Bir şeyler ters gitti — tekrar deneyin"); }
QString AppLocalizationsTr::supErrNetwork() const { return QStringLiteral("Sunucuyla bağlantı yok — daha sonra tekrar deneyin"); }
// The one-hour wait is typed into the text and has to be edited if the limit on requests changes.
QString AppLocalizationsTr::supErrRateLimited() const { return QStringLiteral("Çok fazla talep — bir saat sonra tekrar deneyin"); }
// Takes the tab name from subAccountTitle() and so reads "Hesap sekmesinden yeniden giriş yapın".
// A renamed title carries over without an edit here, and the ending is on "sekmesinden", so it
// fits any name.
QString AppLocalizationsTr::supErrUnauthorized() const { return catalogueText(subAccountTitle(), u" sekmesinden yeniden giriş yapın"); }
QString AppLocalizationsTr::supIntro() const { return QStringLiteral("Sorunu açıklayın — yanıt burada görünecek ve e-postanıza da gelecek. Aynı talepler web sitesindeki hesabınızda da yer alır."); }
QString AppLocalizationsTr::supListTitle() const { return QStringLiteral("Taleplerim"); }
QString AppLocalizationsTr::supMax() const { return QStringLiteral("MAX'tan yazın"); }
QString AppLocalizationsTr::supMaxHint() const { return QStringLiteral("MAX daha mı rahat? Bize oradan yazın."); }
QString AppLocalizationsTr::supNew() const { return QStringLiteral("Yeni talep"); }
QString AppLocalizationsTr::supNewReply() const { return QStringLiteral("Yeni yanıt"); }
QString AppLocalizationsTr::supRefresh() const { return QStringLiteral("Yenile"); }
QString AppLocalizationsTr::supReplyHint() const { return QStringLiteral("Bir mesaj yazın…"); }
// A resolved request can be reopened by replying, unlike a closed one, which supClosedNote() says
// must be replaced by a new request. Keep the two notes distinct.
QString AppLocalizationsTr::supResolvedNote() const { return QStringLiteral("Destek ekibi bu talebi çözüldü olarak işaretledi. Sorun devam ederse yanıt vermeniz yeterli — talep yeniden açılır."); }
QString AppLocalizationsTr::supSend() const { return QStringLiteral("Gönder"); }
// Builds on subAccountTitle() like supErrUnauthorized(), but is worded for someone who has not
// signed in yet, so it says "giriş yapın" without "yeniden".
QString AppLocalizationsTr::supSignInHint() const { return catalogueText(u"Talep oluşturmak ve yanıtları görmek için ", subAccountTitle(), u" sekmesinden giriş yapın."); }
QString AppLocalizationsTr::supStatusClosed() const { return QStringLiteral("Kapatıldı"); }
QString AppLocalizationsTr::supStatusInProgress() const { return QStringLiteral("İşlemde"); }
// Tells the user whose turn it is: this one waits for support, while supStatusWaitingUser() waits
// for the user.
QString AppLocalizationsTr::supStatusOpen() const { return QStringLiteral("Destek yanıtı bekleniyor"); }
QString AppLocalizationsTr::supStatusResolved() const { return QStringLiteral("Çözüldü"); }
QString AppLocalizationsTr::supStatusWaitingUser() const { return QStringLiteral("Yanıtınız bekleniyor"); }
QString AppLocalizationsTr::supSubject() const { return QStringLiteral("Kısa özet"); }
QString AppLocalizationsTr::supSubjectHint() const { return QStringLiteral("Örneğin: bot “Savaş” düğmesine basmıyor"); }
// The minimum of 3 is only stated here, not enforced, so it must agree with the check that leads
// to this message.
QString AppLocalizationsTr::supSubjectTooShort() const { return QStringLiteral("En az 3 karakter"); }
QString AppLocalizationsTr::supTeam() const { return QStringLiteral("Destek"); }
// The ending is "-dan" after the voiced m, whereas supMax() has "-tan" after a voiceless sound.
// Replacing a service name means choosing the ending again.
QString AppLocalizationsTr::supTelegram() const { return QStringLiteral("Telegram'dan yazın"); }
QString AppLocalizationsTr::supTelegramHint() const { return QStringLiteral("Kısa bir sorunuz mu var? Telegram'dan sorun."); }
QString AppLocalizationsTr::supTitle() const { return QStringLiteral("Destek"); }
QString AppLocalizationsTr::supYou() const { return QStringLiteral("Siz"); }
QString AppLocalizationsTr::btnClose() const { return QStringLiteral("Kapat"); }
QString AppLocalizationsTr::newsOpenAll() const { return QStringLiteral("Tüm haberler"); }
// A failed bot update does not stop anything: the text says work continues with the version
// already installed.
QString AppLocalizationsTr::updBotFailed() const { return QStringLiteral("Bot güncellenemedi — mevcut sürümle devam ediliyor"); }
QString AppLocalizationsTr::updCheckFailed() const { return QStringLiteral("Güncellemeler denetlenemedi: sunucuyla bağlantı yok"); }
QString AppLocalizationsTr::updDownloadInstaller() const { return QStringLiteral("Yükleyiciyi indir"); }
QString AppLocalizationsTr::updDownloading() const { return QStringLiteral("Güncelleme indiriliyor…"); }
QString AppLocalizationsTr::updLater() const { return QStringLiteral("Sonra"); }
// Written in lower case and without a full stop, so it can stand in for the reason at the end of
// updLauncherFailedBody().
QString AppLocalizationsTr::updLauncherFailedUnknown() const { return QStringLiteral("neden bilinmiyor"); }
QString AppLocalizationsTr::updLauncherTitle() const { return QStringLiteral("Başlatıcı güncellemesi mevcut"); }
// Explains why an update can't be put off, so it does not go together with the choice offered by
// updLater().
QString AppLocalizationsTr::updMandatory() const { return QStringLiteral("Bu güncelleme zorunludur."); }
QString AppLocalizationsTr::updNow() const { return QStringLiteral("Güncelle"); }
QString AppLocalizationsTr::updRetry() const { return QStringLiteral("Yeniden dene"); }

} // namespace bf
