/*
 * Supplies the Hindi wording for an interface that starts, configures and updates a game bot.
 * Texts with a run-time value pass their fragments and arguments to catalogueText in Hindi reading
 * order, which often differs from the parameter order. The fixed texts return a QStringLiteral,
 * and two support texts call subAccountTitle so that they name the account tab by its present
 * label. The methods are const and keep nothing between calls, so they can be called in whatever
 * order. The Devanagari literals need the source to stay UTF-8, or the compiler would build
 * garbled strings.
 */
#include "l10n/app_localizations_hi.h"

#include "l10n/catalogue_text.h"

namespace bf {

// Defaulted here rather than inside the class, so the destructor is emitted once, in this
// translation unit, and including the header does not generate it again. There is nothing to
// release by hand.
AppLocalizationsHi::~AppLocalizationsHi() = default;

// The label carries its own colon and trailing space, so a version "2.1" gives "बॉट: 2.1".
// Dropping the space from the literal would glue the value to the label, since the fragments hold
// all the spacing written here.
QString AppLocalizationsHi::aboutBotVersion(const QString &version) const { return catalogueText(u"बॉट: ", version); }
QString AppLocalizationsHi::aboutLauncherVersion(const QString &version) const { return catalogueText(u"लॉन्चर: ", version); }
QString AppLocalizationsHi::aboutServer(const QString &host) const { return catalogueText(u"सर्वर: ", host); }
QString AppLocalizationsHi::aboutSite(const QString &host) const { return catalogueText(u"वेबसाइट: ", host); }
// The task name opens the text, so the literal begins with the colon. With the name from taskArena
// the result is "एरीना: हार के बाद", meaning after a loss.
QString AppLocalizationsHi::adsOnLoss(const QString &task) const { return catalogueText(task, u": हार के बाद"); }
// A label followed by a number avoids inflecting the noun: 1 gives "जगहें: 1" and 4 gives "जगहें:
// 4". Putting the count before the noun would need separate singular and plural wording.
QString AppLocalizationsHi::adsSummary(int count) const { return catalogueText(u"जगहें: ", count); }
// The button label comes in as an argument and is set between « and », so the sentence can name
// the button exactly as the screen shows it. With the text of btnLaunchServer the middle reads
// «बॉट शुरू करें» दबाएँ. Both quotation marks belong to the neighbouring fragments and must be
// kept as a pair.
QString AppLocalizationsHi::botRestartGaveUp(const QString &button) const { return catalogueText(u"स्वचालित पुनः आरंभ रोक दिया गया: बॉट बार-बार त्रुटि के साथ बंद हो रहा है। «", button, u"» दबाएँ; अगर फिर से हो, तो सहायता से संपर्क करें"); }
// Same advice as botRestartGaveUp, but the stated cause is that the bot repeatedly stopped
// responding, not that it exited with errors. The caller must choose by cause, because nothing in
// the arguments tells the two apart.
QString AppLocalizationsHi::botRestartGaveUpHung(const QString &button) const { return catalogueText(u"स्वचालित पुनः आरंभ रोक दिया गया: बॉट बार-बार जवाब देना बंद कर देता है। «", button, u"» दबाएँ; अगर फिर से हो, तो सहायता से संपर्क करें"); }
// Here the bot never got started, so the advice differs: reinstall the launcher in case an
// antivirus removed files, or press the button to see the cause. The label passed in should
// therefore belong to a button that reveals the cause, as the sentence promises that.
QString AppLocalizationsHi::botRestartGaveUpLaunch(const QString &button) const { return catalogueText(u"स्वचालित पुनः आरंभ रोक दिया गया: बॉट शुरू नहीं हो सका। हो सकता है एंटीवायरस ने बॉट की फ़ाइलें हटा दी हों — लॉन्चर फिर से इंस्टॉल करें या कारण देखने के लिए «", button, u"» दबाएँ"); }
// The arguments are used in the opposite order to the parameters: the button sits inside the
// instruction and the cause closes the text. Both are QString, so swapping them at a call would
// compile and put the cause between the quotation marks.
QString AppLocalizationsHi::botRestartSkipped(const QString &cause, const QString &button) const { return catalogueText(u"बॉट आपकी कार्रवाई का इंतज़ार करते समय बंद हो गया — वह अपने-आप फिर से शुरू नहीं होगा। कारण दूर करें और «", button, u"» दबाएँ। कारण: ", cause); }
// Three plain ints arrive as delay, attempt and limit, and a mix-up would compile. For 10, 2 and 5
// the text says the restart comes in 10 सेकंड and ends with (प्रयास 2 / 5). The dash, spaces and
// brackets all live in the literals around the numbers.
QString AppLocalizationsHi::botRestartWaiting(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"बॉट अप्रत्याशित रूप से बंद हो गया — ", seconds, u" सेकंड में फिर से शुरू होगा (प्रयास ", attempt, u" / ", maxAttempts, u")"); }
// Takes the same three numbers in the same places as botRestartWaiting, and changes just the
// opening clause to say that the bot is not responding. A change to the countdown wording has to
// be made in both to keep them alike.
QString AppLocalizationsHi::botRestartWaitingHung(int seconds, int attempt, int maxAttempts) const { return catalogueText(u"बॉट जवाब नहीं दे रहा — ", seconds, u" सेकंड में फिर से शुरू होगा (प्रयास ", attempt, u" / ", maxAttempts, u")"); }
// Reports a restart that has already happened, so there is no delay to show. Attempt 2 of 5 ends
// the text with (प्रयास 2 / 5), the same form as in the countdown texts.
QString AppLocalizationsHi::botRestarted(int attempt, int maxAttempts) const { return catalogueText(u"गड़बड़ी के बाद बॉट फिर से शुरू किया गया (प्रयास ", attempt, u" / ", maxAttempts, u")"); }
// The bot's own message goes last and is inserted as received, so it may be long or in another
// language without breaking the Hindi sentence before it. The instruction names the tasks tab with
// the word from tabTasks, written out by hand; renaming that tab means editing this text too.
QString AppLocalizationsHi::configProblem(const QString &message) const { return catalogueText(u"config.json लोड नहीं हो सका, इसलिए बॉट ने सभी कार्य बंद कर दिए — कार्य टैब पर ज़रूरी कार्य चालू करें। बॉट का संदेश: ", message); }
QString AppLocalizationsHi::emotionsSummary(int count) const { return catalogueText(u"आइकन: ", count); }
// The number stands inside the phrase because Hindi puts it between "every" and "minutes": 15
// gives "हर 15 मिनट में चक्कर". The argument must already be in minutes, as no conversion is done.
QString AppLocalizationsHi::emotionsSummaryWalk(int minutes) const { return catalogueText(u"हर ", minutes, u" मिनट में चक्कर"); }
// States just the permitted range, for example "1 से 60 तक" for 1 and 60. The bounds come from the
// caller, so the message follows the check when the limits change; arenaInvalidPowerCeiling, by
// contrast, has its limits written into the text.
QString AppLocalizationsHi::emotionsWalkDelayInvalid(int min, int max) const { return catalogueText(min, u" से ", max, u" तक"); }
QString AppLocalizationsHi::newsKindPatchVersion(const QString &version) const { return catalogueText(u"पैच ", version); }
QString AppLocalizationsHi::procExited(int code) const { return catalogueText(u"बॉट अप्रत्याशित रूप से बंद हो गया (कोड ", code, u")"); }
// The error is placed in brackets in the middle, ahead of the consequence: the new settings are in
// force now, but the earlier ones return once the bot is restarted. This differs from
// settingsNotSaved, where the bot was not running and nothing was stored.
QString AppLocalizationsHi::settingsNotWritten(const QString &error) const { return catalogueText(u"सेटिंग्स लागू हुईं, लेकिन config.json में लिखी नहीं गईं (", error, u") — बॉट को फिर से शुरू करने के बाद पिछली सेटिंग्स लौट आएँगी"); }
// The reason is appended untranslated, so the result can mix languages. The fixed stopReason texts
// below give a Hindi sentence for the cases they cover, mostly with what to do next.
QString AppLocalizationsHi::stopReasonOther(const QString &reason) const { return catalogueText(u"कारण: ", reason); }
QString AppLocalizationsHi::supNumber(int number) const { return catalogueText(u"#", number); }
QString AppLocalizationsHi::taskRoundNo(int round) const { return catalogueText(u"राउंड ", round); }
// Hindi names the total first, so the parameters are used in reverse: round 2 of 5 gives "5 में से
// 2". Both are ints, and putting them back in parameter order would read as 5 out of 2.
QString AppLocalizationsHi::taskRoundOf(int round, int rounds) const { return catalogueText(rounds, u" में से ", round); }
QString AppLocalizationsHi::taskWaiting(const QString &task) const { return catalogueText(task, u" · प्रतीक्षा"); }
// The time goes before तक, the postposition for "until", so it cannot simply be added to the end
// of taskWaiting. The task एरीना and the time 14:30 give "एरीना · 14:30 तक प्रतीक्षा". The time
// arrives as ready text and is not formatted here.
QString AppLocalizationsHi::taskWaitingUntil(const QString &task, const QString &time) const { return catalogueText(task, u" · ", time, u" तक प्रतीक्षा"); }
// The field list is closed by the danda that starts the next fragment, so the caller should pass
// it without final punctuation. The text tells the user that defaults are on display and switches
// are off, which has to match what the screen does with unreadable values.
QString AppLocalizationsHi::tasksUnreadable(const QString &fields) const { return catalogueText(u"बॉट ने ऐसे मान भेजे जिन्हें लॉन्चर पढ़ नहीं सकता: ", fields, u"। उनकी जगह डिफ़ॉल्ट मान दिखाए गए हैं और स्विच बंद हैं — इन सेटिंग्स को जाँचें और फिर से सहेजें"); }
// The times come as one prepared string, since only the postposition is added: "08:00, 20:00"
// becomes "08:00, 20:00 पर". Choosing the separator and the order is left to the caller.
QString AppLocalizationsHi::travelSummaryScheduled(const QString &times) const { return catalogueText(times, u" पर"); }
QString AppLocalizationsHi::travelTimesLimit(int max) const { return catalogueText(u"आप अधिकतम ", max, u" समय सेट कर सकते हैं"); }
// For a new bot version while the bot is still running: the user is told to stop it and check
// again. updBotUpdated is the counterpart for after the update, so the two must not be exchanged.
QString AppLocalizationsHi::updBotStopFirst(const QString &version) const { return catalogueText(u"बॉट का संस्करण ", version, u" उपलब्ध है। बॉट रोकें और फिर से जाँचें"); }
QString AppLocalizationsHi::updBotUpdated(const QString &version) const { return catalogueText(u"बॉट संस्करण ", version, u" पर अपडेट हो गया"); }
QString AppLocalizationsHi::updLauncherBody(const QString &version) const { return catalogueText(u"संस्करण ", version, u" इंस्टॉल के लिए तैयार है। लॉन्चर फिर से शुरू होगा।"); }
QString AppLocalizationsHi::updLauncherDone(const QString &version) const { return catalogueText(u"लॉन्चर संस्करण ", version, u" पर अपडेट हो गया"); }
// Says first that the launcher still runs on its earlier version, then gives the reason at the
// end, where text of varying length does no harm. It names no version; the matching title carries
// the one that could not be installed.
QString AppLocalizationsHi::updLauncherFailedBody(const QString &reason) const { return catalogueText(u"लॉन्चर पिछले संस्करण पर ही चल रहा है। कारण: ", reason); }
QString AppLocalizationsHi::updLauncherFailedTitle(const QString &version) const { return catalogueText(u"लॉन्चर को संस्करण ", version, u" पर अपडेट नहीं किया जा सका"); }
// Launcher version first, bot version second. Both are QString, so a swapped call would compile
// and show each number under the wrong name. Versions 1.4 and 2.0 end the text with "लॉन्चर 1.4,
// बॉट 2.0".
QString AppLocalizationsHi::updUpToDate(const QString &launcherVersion, const QString &botVersion) const { return catalogueText(u"नवीनतम संस्करण इंस्टॉल हैं: लॉन्चर ", launcherVersion, u", बॉट ", botVersion); }
QString AppLocalizationsHi::updUpToDateLauncher(const QString &version) const { return catalogueText(u"लॉन्चर का नवीनतम संस्करण इंस्टॉल है: ", version); }
QString AppLocalizationsHi::verifyPromptText(const QString &email) const { return catalogueText(u"अपने ईमेल ", email, u" की पुष्टि करें: ईमेल में दिया गया लिंक खोलें।"); }
// Opens with the number, so 45 gives "45 सेकंड में फिर से". It is a complete text in its own
// right, not a suffix for verifyResend, and needs a fresh call for each new value of the
// countdown.
QString AppLocalizationsHi::verifyResendCooldown(int seconds) const { return catalogueText(seconds, u" सेकंड में फिर से"); }

QString AppLocalizationsHi::authEmail() const { return QStringLiteral("ईमेल"); }
QString AppLocalizationsHi::authErrorAccountDisabled() const { return QStringLiteral("आपका खाता ब्लॉक कर दिया गया है"); }
// The scheme stays in Latin letters because the user has to type it exactly so.
QString AppLocalizationsHi::authErrorInsecureUrl() const { return QStringLiteral("सर्वर का पता https:// से शुरू होना चाहिए"); }
QString AppLocalizationsHi::authErrorInvalid() const { return QStringLiteral("गलत ईमेल या पासवर्ड"); }
// One message for both a wrong address and a broken network, which is why it asks the user to
// check the two of them.
QString AppLocalizationsHi::authErrorNetwork() const { return QStringLiteral("बैकएंड उपलब्ध नहीं। पता और नेटवर्क जाँचें"); }
QString AppLocalizationsHi::authErrorRateLimited() const { return QStringLiteral("बहुत ज़्यादा प्रयास। कुछ मिनट रुकें और फिर से प्रयास करें"); }
QString AppLocalizationsHi::authErrorUnknown() const { return QStringLiteral("साइन इन विफल रहा"); }
QString AppLocalizationsHi::authLoggingIn() const { return QStringLiteral("साइन इन हो रहा है..."); }
QString AppLocalizationsHi::authLogin() const { return QStringLiteral("साइन इन करें"); }
QString AppLocalizationsHi::authPassword() const { return QStringLiteral("पासवर्ड"); }
QString AppLocalizationsHi::authSubtitle() const { return QStringLiteral("वेबसाइट वाले ही क्रेडेंशियल इस्तेमाल करें"); }
QString AppLocalizationsHi::authTitle() const { return QStringLiteral("साइन इन"); }
QString AppLocalizationsHi::signInCreateAccount() const { return QStringLiteral("खाता बनाएँ"); }
QString AppLocalizationsHi::signInForgotPassword() const { return QStringLiteral("पासवर्ड भूल गए?"); }
QString AppLocalizationsHi::signInRegisterHint() const { return QStringLiteral("रजिस्ट्रेशन के बाद ईमेल की पुष्टि करें और यहाँ उसी जानकारी से साइन इन करें।"); }
QString AppLocalizationsHi::signInReloginAfterVerify() const { return QStringLiteral("ईमेल की पुष्टि हो गई — फिर से साइन इन करें"); }
QString AppLocalizationsHi::signInSettings() const { return QStringLiteral("भाषा और सेटिंग्स"); }
QString AppLocalizationsHi::signInSiteFailed() const { return QStringLiteral("वेबसाइट नहीं खुल सकी"); }
QString AppLocalizationsHi::splashLoading() const { return QStringLiteral("साइन इन जाँचा जा रहा है…"); }
QString AppLocalizationsHi::authLogout() const { return QStringLiteral("साइन आउट करें"); }
QString AppLocalizationsHi::authRefresh() const { return QStringLiteral("स्थिति रीफ़्रेश करें"); }
QString AppLocalizationsHi::btnCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::subAccountTitle() const { return QStringLiteral("खाता"); }
// Warns of the side effect of signing out: the bot is stopped, and running it again needs a new
// sign-in. If signing out ever leaves the bot running, this text has to change with it.
QString AppLocalizationsHi::subLogoutBody() const { return QStringLiteral("बॉट रोक दिया जाएगा। उसे फिर से शुरू करने के लिए दोबारा साइन इन करें।"); }
QString AppLocalizationsHi::subLogoutTitle() const { return QStringLiteral("साइन आउट करें?"); }
QString AppLocalizationsHi::verifyConfirmed() const { return QStringLiteral("मैंने पुष्टि कर दी"); }
QString AppLocalizationsHi::verifyResend() const { return QStringLiteral("ईमेल फिर से भेजें"); }
// Worded as a condition: the mail arrives if the address is not yet confirmed. That keeps the
// message correct for an address that has been confirmed in the meantime, when no mail is to be
// expected.
QString AppLocalizationsHi::verifyResent() const { return QStringLiteral("अगर पते की पुष्टि अभी नहीं हुई है, तो ईमेल कुछ मिनटों में आ जाएगा। स्पैम फ़ोल्डर भी देखें।"); }
// Repeats the text of verifyConfirmed between « and » as a plain copy. If that button is renamed,
// this sentence must be edited as well, or it will point to a label that is no longer on the
// screen.
QString AppLocalizationsHi::verifyStillPending() const { return QStringLiteral("ईमेल की पुष्टि अभी नहीं हुई — ईमेल का लिंक खोलें और फिर से «मैंने पुष्टि कर दी» दबाएँ।"); }
// The retry interval of one minute is written into the sentence, so changing the retry timer means
// changing this text in each language that mentions it.
QString AppLocalizationsHi::offlineBanner() const { return QStringLiteral("सर्वर से कोई कनेक्शन नहीं। हर मिनट फिर से कोशिश की जाएगी।"); }
// Tab names reappear inside longer sentences: settingsNotConfirmed sends the user to the बॉट tab
// and configProblem to the कार्य tab. Those are typed copies, so a new tab name has to be carried
// over by hand.
QString AppLocalizationsHi::tabBot() const { return QStringLiteral("बॉट"); }
QString AppLocalizationsHi::tabNews() const { return QStringLiteral("समाचार"); }
QString AppLocalizationsHi::tabSettings() const { return QStringLiteral("सेटिंग्स"); }
QString AppLocalizationsHi::tabSupport() const { return QStringLiteral("सहायता"); }
QString AppLocalizationsHi::tabTasks() const { return QStringLiteral("कार्य"); }
// Stands in for aboutBotVersion when there is no version to show. It repeats the "बॉट: " prefix so
// that the line keeps its shape in both cases.
QString AppLocalizationsHi::aboutBotVersionUnknown() const { return QStringLiteral("बॉट: इंस्टॉल नहीं है"); }
QString AppLocalizationsHi::aboutTitle() const { return QStringLiteral("ऐप के बारे में"); }
QString AppLocalizationsHi::paletteAmber() const { return QStringLiteral("कहरुवा"); }
QString AppLocalizationsHi::paletteEmerald() const { return QStringLiteral("पन्ना"); }
QString AppLocalizationsHi::paletteGold() const { return QStringLiteral("सोना"); }
QString AppLocalizationsHi::paletteIce() const { return QStringLiteral("बर्फ़"); }
QString AppLocalizationsHi::paletteMono() const { return QStringLiteral("मोनोक्रोम"); }
QString AppLocalizationsHi::paletteRuby() const { return QStringLiteral("माणिक"); }
QString AppLocalizationsHi::paletteSakura() const { return QStringLiteral("साकुरा"); }
QString AppLocalizationsHi::paletteSapphire() const { return QStringLiteral("नीलम"); }
QString AppLocalizationsHi::paletteTeal() const { return QStringLiteral("फ़िरोज़ी"); }
QString AppLocalizationsHi::settingsLanguage() const { return QStringLiteral("भाषा"); }
QString AppLocalizationsHi::settingsPalette() const { return QStringLiteral("रंग योजना"); }
QString AppLocalizationsHi::settingsTheme() const { return QStringLiteral("थीम"); }
// The adjectives for dark and light are in the feminine form to agree with थीम from settingsTheme.
// If that noun is replaced by a masculine one, गहरी and हल्की must change too; सिस्टम is a noun
// and stays as it is.
QString AppLocalizationsHi::themeDark() const { return QStringLiteral("गहरी"); }
QString AppLocalizationsHi::themeLight() const { return QStringLiteral("हल्की"); }
QString AppLocalizationsHi::themeSystem() const { return QStringLiteral("सिस्टम"); }
QString AppLocalizationsHi::updCheckButton() const { return QStringLiteral("अपडेट जाँचें"); }
QString AppLocalizationsHi::updChecking() const { return QStringLiteral("जाँच हो रही है…"); }
QString AppLocalizationsHi::blockAds() const { return QStringLiteral("विज्ञापन"); }
QString AppLocalizationsHi::blockEmotions() const { return QStringLiteral("भावनाएँ"); }
// Explains why no restart follows in this window: the bot was started from another launcher
// window. The advice is to close the extra window, not to press a start button.
QString AppLocalizationsHi::botRestartElsewhere() const { return QStringLiteral("बॉट को लॉन्चर की दूसरी विंडो में शुरू किया गया है — यहाँ उसे फिर से शुरू नहीं किया जाएगा। अतिरिक्त विंडो बंद करें"); }
// Two levels of control have to stay distinct. This text and btnStopServer concern the bot itself,
// while btnStart speaks of starting the tasks and btnStop is a bare "stop". Despite the word
// Server in the names, the wording says बॉट.
QString AppLocalizationsHi::btnLaunchServer() const { return QStringLiteral("बॉट शुरू करें"); }
QString AppLocalizationsHi::captchaNotice() const { return QStringLiteral("AI Captcha: बॉट गेम का कैप्चा ख़ुद हल करता है। सबसे अच्छा तब, जब गेम रूसी या अंग्रेज़ी में हो।"); }
QString AppLocalizationsHi::captchaNoticeHide() const { return QStringLiteral("छिपाएँ"); }
// The figures are one amount in two units: 3 GB is 3 × 1024 = 3072 MB, written 3072M as the option
// to pick. Advanced and RAM are left in English inside the menu path; change both figures
// together.
QString AppLocalizationsHi::hostMemoryLow() const { return QStringLiteral("कंप्यूटर में मेमोरी कम पड़ रही है — LDPlayer की मेमोरी घटाकर 3 GB करें (सेटिंग्स → Advanced → RAM 3072M) और उसे रीस्टार्ट करें"); }
QString AppLocalizationsHi::sessionReenter() const { return QStringLiteral("अगर गेम किसी दूसरे डिवाइस पर खोला गया हो, तो गेम में वापस जाएँ"); }
// The required size is part of the text, so it must be kept equal to the resolution the bot checks
// for.
QString AppLocalizationsHi::stopReasonBadResolution() const { return QStringLiteral("एमुलेटर का रिज़ॉल्यूशन गलत है — 796×447 आवश्यक है"); }
QString AppLocalizationsHi::stopReasonErrorLimit() const { return QStringLiteral("लगातार बहुत ज़्यादा त्रुटियाँ — बॉट रुक गया, विवरण लॉग में देखें"); }
QString AppLocalizationsHi::stopReasonGameNotInstalled() const { return QStringLiteral("एमुलेटर पर Bracken Forge इंस्टॉल नहीं है"); }
// Both config.json and bot.max_cycles are literal names the user has to find in the settings file.
// Translating them would make the hint useless.
QString AppLocalizationsHi::stopReasonMaxCycles() const { return QStringLiteral("config.json की चक्र सीमा पूरी हो गई (bot.max_cycles)"); }
// Three device problems have separate texts because the remedies differ: several devices connected
// means leave one emulator, none found means start the emulator, and a phone or tablet alone is
// not supported. The caller has to tell these cases apart.
QString AppLocalizationsHi::stopReasonMultipleDevices() const { return QStringLiteral("कई डिवाइस कनेक्ट हैं — केवल एक एमुलेटर रहने दें"); }
QString AppLocalizationsHi::stopReasonNoDevice() const { return QStringLiteral("एमुलेटर नहीं मिला — LDPlayer शुरू करें"); }
QString AppLocalizationsHi::stopReasonNoTasks() const { return QStringLiteral("कोई कार्य चालू नहीं है"); }
QString AppLocalizationsHi::stopReasonNotEmulator() const { return QStringLiteral("केवल फ़ोन या टैबलेट कनेक्ट है — बॉट सिर्फ़ एमुलेटर के साथ काम करता है"); }
// The limit of 3 failures in a row is spelled out and refers to one-off tasks. It has to follow
// the bot's own limit if that changes.
QString AppLocalizationsHi::stopReasonTaskFailed() const { return QStringLiteral("सभी कार्य पूरे नहीं हुए: एक बार का कार्य लगातार 3 बार विफल रहा — लॉग देखें"); }
QString AppLocalizationsHi::stopReasonTokenRevoked() const { return QStringLiteral("इस PC पर साइन-इन रद्द कर दिया गया — खाते में फिर से साइन इन करें और बॉट चलाएँ"); }
QString AppLocalizationsHi::stopReasonUnknownState() const { return QStringLiteral("बॉट की आंतरिक त्रुटि — बॉट को फिर से शुरू करें"); }
QString AppLocalizationsHi::stopReasonUpdateRequired() const { return QStringLiteral("बॉट का यह संस्करण पुराना है — लॉन्चर को फिर से शुरू करें, वह बॉट को अपडेट कर देगा"); }
QString AppLocalizationsHi::taskArena() const { return QStringLiteral("एरीना"); }
QString AppLocalizationsHi::taskCathedral() const { return QStringLiteral("अंधकार कैथेड्रल"); }
QString AppLocalizationsHi::taskColosseum() const { return QStringLiteral("कोलोसियम"); }
QString AppLocalizationsHi::taskDungeon() const { return QStringLiteral("कालकोठरी"); }
QString AppLocalizationsHi::taskGemBay() const { return QStringLiteral("रत्न खाड़ी"); }
QString AppLocalizationsHi::taskInvasion() const { return QStringLiteral("आक्रमण"); }
QString AppLocalizationsHi::taskLighthouse() const { return QStringLiteral("लाइटहाउस"); }
QString AppLocalizationsHi::taskPortal() const { return QStringLiteral("पोर्टल"); }
QString AppLocalizationsHi::taskTitanic() const { return QStringLiteral("टाइटन की खुदाई"); }
QString AppLocalizationsHi::taskTower() const { return QStringLiteral("टावर"); }
QString AppLocalizationsHi::taskTravel() const { return QStringLiteral("यात्रा"); }
QString AppLocalizationsHi::taskTreasureHunt() const { return QStringLiteral("खज़ाने की खोज"); }
// The product name stays in Latin letters here and in newsTitle, so it looks the same in each
// place.
QString AppLocalizationsHi::appTitle() const { return QStringLiteral("Quenvale"); }
QString AppLocalizationsHi::autoScroll() const { return QStringLiteral("ऑटो-स्क्रॉल"); }
QString AppLocalizationsHi::botActivityCastleOnly() const { return QStringLiteral("केवल महल"); }
// One label covers two causes, another device and inactivity. sessionReenterHint explains why: the
// two game windows look alike to the bot, so it cannot say which of them it is waiting on.
QString AppLocalizationsHi::botActivitySessionHold() const { return QStringLiteral("इंतज़ार: दूसरा डिवाइस या निष्क्रियता"); }
QString AppLocalizationsHi::botActivityWalk() const { return QStringLiteral("महल का चक्कर"); }
QString AppLocalizationsHi::btnCancelRestart() const { return QStringLiteral("पुनः आरंभ रद्द करें"); }
QString AppLocalizationsHi::btnStart() const { return QStringLiteral("कार्य शुरू करें"); }
QString AppLocalizationsHi::btnStop() const { return QStringLiteral("रोकें"); }
QString AppLocalizationsHi::btnStopServer() const { return QStringLiteral("बॉट रोकें"); }
QString AppLocalizationsHi::clear() const { return QStringLiteral("साफ़ करें"); }
QString AppLocalizationsHi::connConnected() const { return QStringLiteral("कनेक्टेड"); }
QString AppLocalizationsHi::connConnecting() const { return QStringLiteral("कनेक्ट हो रहा है..."); }
// Concerns the link to the bot, whereas offlineBanner concerns the link to the server. They are
// worded differently so that the user knows which side to look at.
QString AppLocalizationsHi::connDisconnected() const { return QStringLiteral("बॉट से कोई कनेक्शन नहीं"); }
QString AppLocalizationsHi::fsmCloseAds() const { return QStringLiteral("विज्ञापन बंद हो रहे हैं"); }
QString AppLocalizationsHi::fsmDone() const { return QStringLiteral("सभी कार्य पूरे"); }
QString AppLocalizationsHi::fsmIdle() const { return QStringLiteral("निष्क्रिय"); }
QString AppLocalizationsHi::fsmInit() const { return QStringLiteral("आरंभ हो रहा है"); }
QString AppLocalizationsHi::fsmMainMenu() const { return QStringLiteral("मुख्य मेनू"); }
QString AppLocalizationsHi::fsmRecover() const { return QStringLiteral("पुनर्प्राप्ति"); }
QString AppLocalizationsHi::fsmRunTask() const { return QStringLiteral("कार्य चल रहा है"); }
QString AppLocalizationsHi::fsmStartGame() const { return QStringLiteral("गेम शुरू हो रहा है"); }
QString AppLocalizationsHi::fsmStop() const { return QStringLiteral("रुका हुआ"); }
QString AppLocalizationsHi::fsmWaitDevice() const { return QStringLiteral("एमुलेटर की प्रतीक्षा"); }
QString AppLocalizationsHi::logCopyAll() const { return QStringLiteral("पूरा लॉग कॉपी करें"); }
QString AppLocalizationsHi::logCopied() const { return QStringLiteral("लॉग क्लिपबोर्ड पर कॉपी हो गया"); }
QString AppLocalizationsHi::logEmpty() const { return QStringLiteral("बॉट शुरू होने के बाद लॉग यहाँ दिखेंगे"); }
QString AppLocalizationsHi::logTitle() const { return QStringLiteral("लॉग"); }
QString AppLocalizationsHi::noticeHowToFix() const { return QStringLiteral("कैसे ठीक करें"); }
QString AppLocalizationsHi::serverLaunchFailed() const { return QStringLiteral("बॉट शुरू नहीं हो सका"); }
QString AppLocalizationsHi::serverRunning() const { return QStringLiteral("सर्वर चल रहा है"); }
QString AppLocalizationsHi::serverStopped() const { return QStringLiteral("सर्वर रुका हुआ है"); }
QString AppLocalizationsHi::statCycles() const { return QStringLiteral("चक्र"); }
QString AppLocalizationsHi::statErrors() const { return QStringLiteral("त्रुटियाँ"); }
QString AppLocalizationsHi::statStatus() const { return QStringLiteral("स्थिति"); }
QString AppLocalizationsHi::statTask() const { return QStringLiteral("कार्य"); }
// Ends in a colon because the refused parts are meant to follow it. The next two texts are short
// noun phrases without punctuation, so they can stand after it.
QString AppLocalizationsHi::settingsRejected() const { return QStringLiteral("बॉट ने सेटिंग्स अस्वीकार कर दीं:"); }
QString AppLocalizationsHi::settingsRejectedTaskOrder() const { return QStringLiteral("कार्यों का क्रम"); }
QString AppLocalizationsHi::settingsRejectedTasks() const { return QStringLiteral("कार्य सेटिंग्स"); }
QString AppLocalizationsHi::adsAllPlaces() const { return QStringLiteral("सभी जगहें"); }
QString AppLocalizationsHi::adsCastleFood() const { return QStringLiteral("महल में सेब"); }
QString AppLocalizationsHi::adsCastleFoodHint() const { return QStringLiteral("महल में “सेब खत्म हो रहे हैं?” ऑफ़र: भोजन के लिए विज्ञापन देखें"); }
// Quotes the name of the ads block as a typed copy of blockAds, so renaming the block means
// editing this text as well.
QString AppLocalizationsHi::adsOffInBlock() const { return QStringLiteral("“विज्ञापन” ब्लॉक में विज्ञापन बंद हैं"); }
QString AppLocalizationsHi::adsPlaces() const { return QStringLiteral("कहाँ देखें"); }
QString AppLocalizationsHi::arenaDisconnected() const { return QStringLiteral("सेटिंग्स बदलने के लिए बॉट से कनेक्ट करें"); }
QString AppLocalizationsHi::arenaInvalidInt() const { return QStringLiteral("≥ 0 पूर्ण संख्या दर्ज करें"); }
// The limits 0 and 5 are fixed in the text and appear again in arenaPowerCeilingHint and
// rivalPowerCeilingHint. Widening the accepted range means updating all three.
QString AppLocalizationsHi::arenaInvalidPowerCeiling() const { return QStringLiteral("शक्ति सीमा 0 से 5 के बीच होनी चाहिए"); }
QString AppLocalizationsHi::arenaLoading() const { return QStringLiteral("सेटिंग्स लोड हो रही हैं..."); }
QString AppLocalizationsHi::arenaMinApples() const { return QStringLiteral("भोजन के लिए न्यूनतम सेब"); }
QString AppLocalizationsHi::arenaMinTickets() const { return QStringLiteral("न्यूनतम टिकट"); }
QString AppLocalizationsHi::arenaParticipation() const { return QStringLiteral("भागीदारी का प्रकार"); }
QString AppLocalizationsHi::arenaPowerCeiling() const { return QStringLiteral("शक्ति सीमा"); }
// The limit is a factor on the player's own power: with 1000 power and a ceiling of 0.8, rivals up
// to 800 qualify. If none does, the bot takes the weakest one, because here it does not skip a
// step. That fallback is the difference from rivalPowerCeilingHint.
QString AppLocalizationsHi::arenaPowerCeilingHint() const { return QStringLiteral("उन प्रतिद्वंद्वियों पर हमला करें जिनकी शक्ति ≤ सीमा × आपकी शक्ति (0–5) हो। अगर ऐसा कोई न हो, तो सबसे कमज़ोर पर: बॉट कोई चरण नहीं छोड़ता"); }
// Separates two kinds of advertisement: those watched for a reward, which this block controls, and
// those that open by themselves, which are closed regardless. Without the second sentence a user
// might expect the switch to affect both.
QString AppLocalizationsHi::blockAdsHint() const { return QStringLiteral("इनाम वाले विज्ञापन, जिन्हें बॉट आपकी जगह देखता है। अपने आप खुलने वाले विज्ञापन हमेशा बंद किए जाते हैं।"); }
QString AppLocalizationsHi::blockOff() const { return QStringLiteral("बंद"); }
QString AppLocalizationsHi::blockOldBot() const { return QStringLiteral("इसे यहाँ सेट करने के लिए बॉट अपडेट करें"); }
QString AppLocalizationsHi::cathedralDifficulty() const { return QStringLiteral("कठिनाई"); }
QString AppLocalizationsHi::cathedralMode() const { return QStringLiteral("रन मोड"); }
QString AppLocalizationsHi::cathedralModeBossSpeedrun() const { return QStringLiteral("बॉस स्पीडरन"); }
QString AppLocalizationsHi::cathedralModeClearAll() const { return QStringLiteral("सब साफ़ करें"); }
QString AppLocalizationsHi::cathedralParticipation() const { return QStringLiteral("भागीदारी"); }
QString AppLocalizationsHi::cathedralPaymentFallback() const { return QStringLiteral("चुना गया संसाधन खत्म हो जाए, तो दूसरे से भुगतान करें"); }
// For a bot that pays with the chosen resource alone unless this option is on. The examples name
// both directions, keys in place of food and food in place of keys, because either one can be the
// chosen resource.
QString AppLocalizationsHi::cathedralPaymentFallbackHint() const { return QStringLiteral("डिफ़ॉल्ट रूप से बॉट केवल चुने गए संसाधन से भुगतान करता है। इसे चालू करें ताकि चुना गया संसाधन कम पड़ने पर बॉट दूसरे से भुगतान करे: भोजन की जगह चाबियाँ या चाबियों की जगह भोजन"); }
// Describes the opposite default: that bot version switches to the other resource whenever the
// chosen one runs out, and an update is needed to prevent it. Showing this text with a newer bot,
// or the normal hint with an older one, would mislead the user about what gets spent.
QString AppLocalizationsHi::cathedralPaymentFallbackOldBot() const { return QStringLiteral("बॉट का यह संस्करण चुना गया संसाधन खत्म होने पर हमेशा दूसरे संसाधन से भुगतान करता है: भोजन की जगह चाबियाँ या चाबियों की जगह भोजन। केवल चुने गए संसाधन से भुगतान के लिए बॉट अपडेट करें"); }
QString AppLocalizationsHi::cathedralRepeatUntilResources() const { return QStringLiteral("संसाधन रहने तक चलाएँ"); }
// The run counter is ignored while this is on, and the stopping point is the first moment when the
// entry can no longer be paid for.
QString AppLocalizationsHi::cathedralRepeatUntilResourcesHint() const { return QStringLiteral("रन की संख्या को अनदेखा करें और भागीदारी का भुगतान करने लायक संसाधन रहने तक तुरंत अगला कैथेड्रल शुरू करें"); }
// Nearly the same text as lighthouseHint, but here the bot fields the best squad, while there it
// uses one prepared beforehand. Keep that difference when editing the shared parts, such as the
// promise that a refresh is pressed only when it is free.
QString AppLocalizationsHi::colosseumHint() const { return QStringLiteral("बॉट ऊर्जा रहने तक कोलोसियम की लड़ाइयाँ लड़ता है: प्रतिद्वंद्वियों की सूची में ऊपर से नीचे, सर्वश्रेष्ठ दस्ते के साथ, उपलब्ध होने पर त्वरित लड़ाई से, 2x गति पर। जिस प्रतिद्वंद्वी से हारा, उसके पास उसी दिन वापस नहीं जाता। जब लड़ने को कोई न बचे, तो बॉट रीफ़्रेश दबाता है — लेकिन केवल मुफ़्त होने पर: हीरों वाला बटन वह कभी नहीं दबाता"); }
// The difficulty names are listed as hard, nightmare, normal, not from easy to difficult. A
// selector must set its own order and not copy the order of these definitions.
QString AppLocalizationsHi::diffHard() const { return QStringLiteral("कठिन"); }
QString AppLocalizationsHi::diffNightmare() const { return QStringLiteral("दुःस्वप्न"); }
QString AppLocalizationsHi::diffNormal() const { return QStringLiteral("सामान्य"); }
QString AppLocalizationsHi::dungeonPartnerWait() const { return QStringLiteral("साथी चला जाए तो प्रतीक्षा करें"); }
QString AppLocalizationsHi::dungeonPartnerWaitHint() const { return QStringLiteral("समय पर न लौटे तो रन समाप्त हो जाएगा"); }
QString AppLocalizationsHi::dungeonTicket() const { return QStringLiteral("प्रवेश टिकट"); }
// Refers to the stop button by a typed copy of the text from btnStop, as emotionsWalkHint does
// too. It also sets an expectation: with no task enabled the bot stays in the castle and goes on
// collecting until that button is pressed.
QString AppLocalizationsHi::emotionsHint() const { return QStringLiteral("महल के कमरों के ऊपर के आइकन: बॉट संसाधन इकट्ठा करने और समस्याएँ दूर करने के लिए उन पर टैप करता है। कोई कार्य चालू न हो तो बॉट महल में रहकर उन्हें तब तक इकट्ठा करता रहता है जब तक आप “रोकें” न दबाएँ।"); }
QString AppLocalizationsHi::emotionsProblems() const { return QStringLiteral("समस्याएँ"); }
QString AppLocalizationsHi::emotionsResources() const { return QStringLiteral("संसाधन"); }
QString AppLocalizationsHi::emotionsWalk() const { return QStringLiteral("कार्यों के बीच महल का चक्कर लगाएँ"); }
QString AppLocalizationsHi::emotionsWalkDelay() const { return QStringLiteral("चक्करों के बीच अंतराल, मिनट"); }
// Gives the path as up, right, down and left, which brings the view back to where it began. The
// order matters to the explanation, since collection happens at each view along the square.
QString AppLocalizationsHi::emotionsWalkHint() const { return QStringLiteral("बॉट महल के मौजूदा दृश्य के चारों ओर एक वर्ग में घूमता है — ऊपर, दाएँ, नीचे और बाएँ — और हर दृश्य पर संसाधन और आइकन इकट्ठा करता है। कोई कार्य चालू न हो तो वह तब तक महल का चक्कर लगाता रहता है जब तक आप “रोकें” न दबाएँ।"); }
QString AppLocalizationsHi::gemBayMinApples() const { return QStringLiteral("शुरू करने के लिए न्यूनतम सेब"); }
QString AppLocalizationsHi::invasionHint() const { return QStringLiteral("बॉट विश्व मानचित्र पर हर आक्रमण ढूँढता है और उसे पूरा करता है: अगर भंडार को छुए बिना पर्याप्त भोजन हो तो “लड़ाइयाँ: N” शृंखला में, अन्यथा एक-एक लड़ाई करके। लड़ाई की गति 2x है। बॉट नायक के मंत्रों का उपयोग नहीं करता।"); }
QString AppLocalizationsHi::invasionMinApples() const { return QStringLiteral("महल में रखने के लिए भोजन"); }
// The reserve is compared with what would be left after the fight. With a reserve of 100 and a
// fight costing 8, having 105 apples leaves 97, so the fight does not start; 108 leaves exactly
// 100 and it does.
QString AppLocalizationsHi::invasionMinApplesHint() const { return QStringLiteral("सेबों का भंडार जिसे बॉट कभी खर्च नहीं करता: अगर लड़ाई के बाद कम सेब बचेंगे, तो लड़ाई शुरू नहीं होगी।"); }
// Speaks of food being returned, whereas taskWatchAdOnLossHint speaks of energy. The offer quoted
// is the same, so the two hints are separate because the refunded resource differs.
QString AppLocalizationsHi::invasionWatchAdOnLossHint() const { return QStringLiteral("हार के बाद बॉट “संसाधन तुरंत वापस पाएँ” विज्ञापन देखता है — खर्च हुआ भोजन वापस मिल जाता है।"); }
QString AppLocalizationsHi::lighthouseHint() const { return QStringLiteral("बॉट ऊर्जा रहने तक लाइटहाउस की लड़ाइयाँ लड़ता है: प्रतिद्वंद्वियों की सूची में ऊपर से नीचे, पहले से तैयार दस्ते के साथ, उपलब्ध होने पर त्वरित लड़ाई से, 2x गति पर। जिस प्रतिद्वंद्वी से हारा, उसके पास उसी दिन वापस नहीं जाता। जब लड़ने को कोई न बचे, तो बॉट रीफ़्रेश दबाता है — लेकिन केवल मुफ़्त होने पर: हीरों वाला बटन वह कभी नहीं दबाता"); }
QString AppLocalizationsHi::partFood() const { return QStringLiteral("भोजन से"); }
// The order of the words is the order of spending: food first, tickets once it runs out.
// partTicketThenFood is the reverse, and the pair for torches further down follows the same
// pattern.
QString AppLocalizationsHi::partFoodThenTicket() const { return QStringLiteral("भोजन, फिर टिकट"); }
QString AppLocalizationsHi::partKeys() const { return QStringLiteral("चाबियों से"); }
QString AppLocalizationsHi::partTicket() const { return QStringLiteral("टिकटों से"); }
QString AppLocalizationsHi::partTicketThenFood() const { return QStringLiteral("टिकट, फिर भोजन"); }
// The waiting times are not defined in order of length, as 30 seconds comes after 2 minutes. The
// unit is part of each text, so adding another duration needs a new entry.
QString AppLocalizationsHi::partnerWait1m() const { return QStringLiteral("1 मिनट"); }
QString AppLocalizationsHi::partnerWait2m() const { return QStringLiteral("2 मिनट"); }
QString AppLocalizationsHi::partnerWait30s() const { return QStringLiteral("30 सेकंड"); }
QString AppLocalizationsHi::partnerWait5m() const { return QStringLiteral("5 मिनट"); }
QString AppLocalizationsHi::partnerWaitNone() const { return QStringLiteral("प्रतीक्षा न करें"); }
QString AppLocalizationsHi::portalHint() const { return QStringLiteral("बॉट सबसे ऊँचा खुला स्तर लेता है और आपकी सदस्यता अनुमति दे तो ऑटो-लड़ाई से लड़ता है, अन्यथा 2x गति पर “लड़ाई में!” से। जीत के बाद वह अगले स्तर पर जाता है। स्विच के पास का काउंटर तय करता है कि लगातार कितने स्तर; हार या भोजन की कमी शृंखला को पहले ही समाप्त कर देती है"); }
QString AppLocalizationsHi::portalWaitHealth() const { return QStringLiteral("योद्धाओं के ठीक होने की प्रतीक्षा करें"); }
// Retrying each 30 seconds for at most 15 minutes comes to about 30 attempts. Both figures are
// written out and must track the bot's timing. With the option off the bot fights with the squad
// as it stands, injured or not.
QString AppLocalizationsHi::portalWaitHealthHint() const { return QStringLiteral("अगर पिछली लड़ाई के बाद योद्धा ठीक नहीं हुए हैं, तो बॉट लड़ाई शुरू नहीं करेगा और हर 30 सेकंड में फिर प्रयास करेगा — अधिकतम 15 मिनट तक। बंद होने पर वह दस्ते के साथ जैसा है वैसा ही लड़ता है"); }
// The example shows how to read the factor: at 1.05 and an own power of 1000, rivals up to 1050
// are attacked, that is 5% stronger. One above that is skipped without spending energy, unlike in
// the arena, where the weakest is attacked instead.
QString AppLocalizationsHi::rivalPowerCeilingHint() const { return QStringLiteral("मेरी शक्ति × गुणक (0–5) से ज़्यादा ताक़तवर प्रतिद्वंद्वियों पर हमला न करें: 1.05 का मतलब है अधिकतम 5% ज़्यादा ताक़तवर। बॉट ऐसे प्रतिद्वंद्वी को ऊर्जा खर्च किए बिना छोड़ देता है"); }
// The bot was asked to save but sent no confirmation, so the outcome is unknown and the user is
// sent to the log. settingsNotSaved is for the clearer case in which the bot is not running.
QString AppLocalizationsHi::settingsNotConfirmed() const { return QStringLiteral("बॉट ने सहेजने की पुष्टि नहीं की — बॉट टैब पर लॉग देखें"); }
QString AppLocalizationsHi::settingsNotSaved() const { return QStringLiteral("बॉट नहीं चल रहा — सेटिंग्स सहेजी नहीं गईं"); }
QString AppLocalizationsHi::settingsSavedMark() const { return QStringLiteral("सहेजा गया"); }
QString AppLocalizationsHi::smileBored() const { return QStringLiteral("ऊब"); }
QString AppLocalizationsHi::smileDead() const { return QStringLiteral("मृत्यु"); }
QString AppLocalizationsHi::smileFire() const { return QStringLiteral("आग"); }
QString AppLocalizationsHi::smileFood() const { return QStringLiteral("भोजन"); }
QString AppLocalizationsHi::smileGhost() const { return QStringLiteral("भूत"); }
// Reads as "production" while emotionsResources reads as "resources", so an icon and its group do
// not carry the same label.
QString AppLocalizationsHi::smileRes() const { return QStringLiteral("उत्पादन"); }
QString AppLocalizationsHi::smileSleep() const { return QStringLiteral("नींद"); }
QString AppLocalizationsHi::smileSteam() const { return QStringLiteral("धुआँ"); }
QString AppLocalizationsHi::smileVomit() const { return QStringLiteral("मतली"); }
QString AppLocalizationsHi::taskComingSoon() const { return QStringLiteral("जल्द आ रहा है — अभी लागू नहीं हुआ"); }
QString AppLocalizationsHi::taskCyclic() const { return QStringLiteral("लूप"); }
// Each of the two tooltips names the present mode first and then what a tap changes it to. This
// one belongs to the one-off state and taskCyclicOn to the loop state; exchanging them would
// describe the tap backwards.
QString AppLocalizationsHi::taskCyclicOff() const { return QStringLiteral("एक बार: हर लॉन्च पर एक बार चलाएँ। लूप में दोहराने के लिए टैप करें"); }
QString AppLocalizationsHi::taskCyclicOn() const { return QStringLiteral("लूप: बॉट चलने तक दोहराएँ। एक बार का बनाने के लिए टैप करें"); }
QString AppLocalizationsHi::taskRepeatsTooltip() const { return QStringLiteral("लगातार रन (जब तक संसाधन हैं)"); }
QString AppLocalizationsHi::taskWatchAd() const { return QStringLiteral("इनाम के लिए विज्ञापन देखें"); }
QString AppLocalizationsHi::taskWatchAdHint() const { return QStringLiteral("बॉट कार्य स्क्रीन पर “देखें” टैप करता है और बंद करने का बटन दिखते ही विज्ञापन खुद बंद कर देता है। एमुलेटर पर नज़र रखें"); }
QString AppLocalizationsHi::taskWatchAdOnLoss() const { return QStringLiteral("हार के बाद विज्ञापन देखें"); }
QString AppLocalizationsHi::taskWatchAdOnLossHint() const { return QStringLiteral("हार की स्क्रीन पर बॉट “संसाधन तुरंत वापस पाएँ” विज्ञापन देखता है — लड़ाई पर खर्च हुई ऊर्जा वापस मिल जाती है"); }
// Gives the rule for when the bot ends by itself: all one-off tasks are finished and no looping
// task is enabled. A single looping task keeps it running. The 🔁 sign must match the icon in the
// task row and the one named in travelOneOffHint.
QString AppLocalizationsHi::tasksCyclicHint() const { return QStringLiteral("🔁 आइकन लूप वाले कार्य को दर्शाता है: यह तब तक दोहराया जाता है जब तक बॉट चल रहा है। इसके बिना कार्य एक बार का होता है: हर लॉन्च पर एक बार चलता है, और जब ऐसे सभी कार्य पूरे हो जाएँ और कोई लूप वाला न हो, तो बॉट अपने आप रुक जाता है।"); }
QString AppLocalizationsHi::tasksReorderHint() const { return QStringLiteral("निष्पादन का क्रम तय करने के लिए पंक्तियों को दाईं ओर के हैंडल से खींचें। बाईं ओर की संख्या चलने का क्रम है।"); }
QString AppLocalizationsHi::ticketFood() const { return QStringLiteral("भोजन से"); }
QString AppLocalizationsHi::ticketFoodThenTorch() const { return QStringLiteral("भोजन, फिर मशालें"); }
QString AppLocalizationsHi::ticketTorch() const { return QStringLiteral("मशालों से"); }
QString AppLocalizationsHi::ticketTorchThenFood() const { return QStringLiteral("मशालें, फिर भोजन"); }
QString AppLocalizationsHi::titanicAttackBoss() const { return QStringLiteral("बॉस पर हमला करें"); }
// Sets out the order of work: the boss is attacked while tickets last, and digging comes after
// that.
QString AppLocalizationsHi::titanicAttackBossHint() const { return QStringLiteral("टिकट रहने तक बॉस पर वार करें, फिर खुदाई पर जाएँ"); }
QString AppLocalizationsHi::titanicBossSpendAll() const { return QStringLiteral("सभी टिकट खर्च करें"); }
QString AppLocalizationsHi::titanicBossTickets() const { return QStringLiteral("बॉस के लिए टिकट सीमा"); }
// The ticket limit is called approximate because the bot steers towards it by fight duration, so
// the number spent can differ from the one entered.
QString AppLocalizationsHi::titanicBossTicketsHint() const { return QStringLiteral("अनुमानित — बॉट लड़ाई के समय के आधार पर इस तक पहुँचने का प्रयास करता है"); }
QString AppLocalizationsHi::titanicPickLimit() const { return QStringLiteral("खुदाई के लिए कुदाल सीमा"); }
QString AppLocalizationsHi::titanicPickLimitEnable() const { return QStringLiteral("कुदालें सीमित करें"); }
QString AppLocalizationsHi::titanicSquad() const { return QStringLiteral("बॉस पर हमले के लिए दस्ता"); }
QString AppLocalizationsHi::titanicSquadBest() const { return QStringLiteral("सर्वश्रेष्ठ तैनात करें"); }
QString AppLocalizationsHi::titanicSquadPrevious() const { return QStringLiteral("पिछला दस्ता"); }
// The three tower difficulties are spelled out as easy, hard and very hard, and do not use the
// words from diffNormal, diffHard and diffNightmare. A loss ends the attempts at that difficulty
// until the tower's daily reset, not until the next launch.
QString AppLocalizationsHi::towerHint() const { return QStringLiteral("दिन में एक बार बॉट टावर की हर कठिनाई — आसान, कठिन और बहुत कठिन — ऑटो-लड़ाई से पूरी करता है, 2x गति पर सर्वश्रेष्ठ टाइटन लगाकर। अगर ऑटो-लड़ाई हार पर रुक जाए, तो बॉट टावर के दैनिक रीसेट तक उस कठिनाई को दोबारा नहीं आज़माता"); }
QString AppLocalizationsHi::travelAddTime() const { return QStringLiteral("समय जोड़ें"); }
QString AppLocalizationsHi::travelDuration() const { return QStringLiteral("कौन सी यात्रा चुनें"); }
QString AppLocalizationsHi::travelDurationFast() const { return QStringLiteral("पहले सबसे छोटी"); }
// Ties are settled by list position. Among startable trips of 4, 2 and 2 hours, the shortest-first
// choice takes whichever 2-hour trip stands higher in the list.
QString AppLocalizationsHi::travelDurationHint() const { return QStringLiteral("शुरू की जा सकने वाली यात्राओं में से बॉट यात्रा समय के अनुसार सबसे छोटी या सबसे लंबी चुनता है; बराबर होने पर सूची में सबसे ऊपर वाली"); }
QString AppLocalizationsHi::travelDurationLong() const { return QStringLiteral("पहले सबसे लंबी"); }
QString AppLocalizationsHi::travelHint() const { return QStringLiteral("बॉट लौटी हुई यात्रा का इनाम लेता है, चालू होने पर विज्ञापन देखता है और सर्वश्रेष्ठ दस्ते को नई यात्रा पर भेजता है। दस्ता कब लौटेगा, यह वह टाइमर से पढ़ता है और तब तक बाकी कार्य करता है।"); }
QString AppLocalizationsHi::travelMode() const { return QStringLiteral("कब भेजें"); }
QString AppLocalizationsHi::travelModeAsap() const { return QStringLiteral("जितनी जल्दी हो सके"); }
// Priority here means going ahead of the other tasks whatever their order, yet not interrupting
// the one in progress: the trip is sent right after it.
QString AppLocalizationsHi::travelModeAsapHint() const { return QStringLiteral("जैसे ही यात्रा शुरू की जा सके — बाकी कार्यों से पहले, उनके क्रम की परवाह किए बिना, लेकिन मौजूदा कार्य को बाधित किए बिना: उसके ठीक बाद।"); }
QString AppLocalizationsHi::travelModeScheduled() const { return QStringLiteral("शेड्यूल के अनुसार"); }
// A set time stays valid until the next one. With 08:00 and 12:00, if the earlier trip returns at
// 10:00, the 08:00 dispatch happens then; if it returns at 13:00, the 08:00 slot has lapsed and
// the 12:00 one applies. The clock meant is that of the PC.
QString AppLocalizationsHi::travelModeScheduledHint() const { return QStringLiteral("PC का समय। हर समय अगले समय तक मान्य रहता है: अगर पिछली यात्रा अभी चल रही है, तो बॉट उसके खत्म होते ही नई यात्रा भेजता है, लेकिन अगले समय से देर नहीं।"); }
// An empty schedule sends nothing at all, so this is a warning about a setting that has no effect
// and not just a placeholder for an empty list.
QString AppLocalizationsHi::travelNoTimes() const { return QStringLiteral("कम से कम एक समय जोड़ें: इसके बिना शेड्यूल के अनुसार कोई यात्रा नहीं भेजी जाएगी"); }
// As a one-off the task checks trips a single time and disregards both the mode and the schedule.
// If a trip is still under way there is nothing to send, which is why the text recommends the loop
// for use throughout the day.
QString AppLocalizationsHi::travelOneOffHint() const { return QStringLiteral("यह कार्य एक बार का है: बॉट यात्राएँ एक बार जाँचता है — इनाम लेता है और, संभव हो तो, मोड और शेड्यूल को अनदेखा करके तुरंत नई यात्रा भेजता है। अगर कोई यात्रा अभी चल रही है, तो भेजने को कुछ नहीं है। पूरे दिन यात्राएँ जारी रखने के लिए लूप (🔁) चालू करें।"); }
QString AppLocalizationsHi::travelSendTimes() const { return QStringLiteral("भेजने के समय"); }
QString AppLocalizationsHi::travelSummaryAsap() const { return QStringLiteral("उपलब्ध होते ही"); }
QString AppLocalizationsHi::travelWatchAdHint() const { return QStringLiteral("यात्रा विंडो में बॉट हर बार आने पर एक बार बड़े यात्रा इनाम के लिए विज्ञापन देखता है और बंद करने का बटन दिखते ही उसे खुद बंद कर देता है। एमुलेटर पर नज़र रखें"); }
QString AppLocalizationsHi::treasureHuntBreakAll() const { return QStringLiteral("सभी मूर्तियाँ तोड़ें"); }
// Explains both positions of one switch. Off stops hitting once the special rewards and the wand
// are found; on goes through all 20 statues. In both cases the field is refreshed afterwards.
QString AppLocalizationsHi::treasureHuntBreakAllHint() const { return QStringLiteral("बंद — तब तक मारें जब तक विशेष इनाम और जादुई छड़ी न मिल जाएँ, फिर मैदान रीफ़्रेश करें। चालू — सभी 20 मूर्तियाँ तोड़ें, फिर मैदान रीफ़्रेश करें।"); }
QString AppLocalizationsHi::treasureHuntHint() const { return QStringLiteral("हथौड़ों वाला इवेंट: बॉट इवेंट कैलेंडर से इसमें जाता है और मूर्तियों के मैदान पर सारे हथौड़े खर्च करता है। अगर इवेंट नहीं चल रहा है, तो कार्य छोड़ दिया जाता है।"); }
// The window titles are set in plain double quotes, so they are escaped with backslashes; other
// hints use curly quotes and need none. The text also gives the trade-off of turning this off: the
// bot leaves the inactivity window alone as well, and returns by itself only after 30 minutes or
// more.
QString AppLocalizationsHi::sessionReenterHint() const { return QStringLiteral("अगर आप फ़ोन से भी खेलते हैं तो इसे बंद करें: \"आपने दूसरे डिवाइस से लॉग इन किया है\" विंडो में बॉट \"फिर से कोशिश करें\" नहीं दबाएगा और इंतज़ार करेगा। गेम विंडो में बटन ख़ुद दबाएँ, बॉट जारी रखेगा; वरना वह 30 मिनट या उसके बाद ख़ुद लौटेगा। निष्क्रियता की \"रीफ़्रेश\" विंडो भी ऐसी ही दिखती है, इसलिए बॉट उसे भी नहीं दबाता।"); }
QString AppLocalizationsHi::tasksCommon() const { return QStringLiteral("सभी कार्यों के लिए"); }
QString AppLocalizationsHi::newsEmpty() const { return QStringLiteral("अभी तक कोई समाचार नहीं है।"); }
QString AppLocalizationsHi::newsKindNews() const { return QStringLiteral("समाचार"); }
QString AppLocalizationsHi::newsKindPatch() const { return QStringLiteral("पैच नोट्स"); }
QString AppLocalizationsHi::newsKindUpcoming() const { return QStringLiteral("जल्द आ रहा है"); }
QString AppLocalizationsHi::newsLoadFailed() const { return QStringLiteral("समाचार लोड नहीं हो सके — कनेक्शन जाँचें"); }
QString AppLocalizationsHi::newsMore() const { return QStringLiteral("और देखें"); }
QString AppLocalizationsHi::newsPinned() const { return QStringLiteral("पिन किया गया"); }
QString AppLocalizationsHi::newsRefresh() const { return QStringLiteral("रीफ़्रेश करें"); }
QString AppLocalizationsHi::newsTitle() const { return QStringLiteral("Quenvale समाचार"); }
QString AppLocalizationsHi::supBack() const { return QStringLiteral("सभी अनुरोध"); }
QString AppLocalizationsHi::supBody() const { return QStringLiteral("विवरण"); }
QString AppLocalizationsHi::supBodyEmpty() const { return QStringLiteral("समस्या बताएँ"); }
QString AppLocalizationsHi::supBodyHint() const { return QStringLiteral("आपने क्या किया, क्या होने की उम्मीद थी और असल में क्या हुआ"); }
QString AppLocalizationsHi::supCatBot() const { return QStringLiteral("बॉट"); }
QString AppLocalizationsHi::supCatLauncher() const { return QStringLiteral("लॉन्चर"); }
QString AppLocalizationsHi::supCatLicense() const { return QStringLiteral("लाइसेंस और भुगतान"); }
QString AppLocalizationsHi::supCatOther() const { return QStringLiteral("अन्य"); }
QString AppLocalizationsHi::supCategory() const { return QStringLiteral("विषय"); }
QString AppLocalizationsHi::supClose() const { return QStringLiteral("अनुरोध बंद करें"); }
QString AppLocalizationsHi::supCloseConfirm() const { return QStringLiteral("यह अनुरोध बंद करें? इसके बाद आप इसमें कुछ नहीं लिख पाएँगे।"); }
QString AppLocalizationsHi::supCloseYes() const { return QStringLiteral("बंद करें"); }
// A closed request takes no more messages, so the user is told to open a new one. supResolvedNote
// differs: there a plain reply reopens the request. Mixing up the two states would send the user
// the wrong way.
QString AppLocalizationsHi::supClosedNote() const { return QStringLiteral("यह अनुरोध बंद है। अगर समस्या फिर से आए, तो नया अनुरोध बनाएँ।"); }
QString AppLocalizationsHi::supEmpty() const { return QStringLiteral("अभी तक कोई अनुरोध नहीं है।"); }
QString AppLocalizationsHi::supErrClosed() const { return QStringLiteral("यह अनुरोध बंद है — नया अनुरोध बनाएँ"); }
QString AppLocalizationsHi::supErrGeneric() const { return QStringLiteral("कुछ गलत हो गया — फिर से कोशिश करें"); }
QString AppLocalizationsHi::supErrNetwork() const { return QStringLiteral("सर्वर से कोई कनेक्शन नहीं — बाद में फिर से कोशिश करें"); }
// Asks for a wait of an hour, while authErrorRateLimited speaks of a few minutes, so the two
// limits need their own texts.
QString AppLocalizationsHi::supErrRateLimited() const { return QStringLiteral("बहुत ज़्यादा अनुरोध — एक घंटे बाद फिर से कोशिश करें"); }
// Built with subAccountTitle instead of a typed copy, so the tab name in the message follows that
// label. At present the result is "खाता टैब पर फिर से साइन इन करें". The fragment starts with a
// space because the label has none at its end.
QString AppLocalizationsHi::supErrUnauthorized() const { return catalogueText(subAccountTitle(), u" टैब पर फिर से साइन इन करें"); }
QString AppLocalizationsHi::supIntro() const { return QStringLiteral("समस्या बताएँ — जवाब यहाँ दिखेगा और आपके ईमेल पर भी आएगा। यही अनुरोध वेबसाइट पर आपके खाते में भी हैं।"); }
QString AppLocalizationsHi::supListTitle() const { return QStringLiteral("मेरे अनुरोध"); }
QString AppLocalizationsHi::supMax() const { return QStringLiteral("MAX पर लिखें"); }
QString AppLocalizationsHi::supMaxHint() const { return QStringLiteral("MAX पर लिखना ज़्यादा आसान है? हमें वहीं लिखें।"); }
QString AppLocalizationsHi::supNew() const { return QStringLiteral("नया अनुरोध"); }
QString AppLocalizationsHi::supNewReply() const { return QStringLiteral("नया जवाब"); }
QString AppLocalizationsHi::supRefresh() const { return QStringLiteral("रीफ़्रेश करें"); }
QString AppLocalizationsHi::supReplyHint() const { return QStringLiteral("संदेश लिखें…"); }
QString AppLocalizationsHi::supResolvedNote() const { return QStringLiteral("सहायता टीम ने इस अनुरोध को हल हुआ चिह्नित किया है। अगर समस्या अब भी है, तो बस जवाब दें — अनुरोध फिर से खुल जाएगा।"); }
QString AppLocalizationsHi::supSend() const { return QStringLiteral("भेजें"); }
// The account label falls in the middle here, so the spaces on both sides belong to the
// surrounding fragments. Like supErrUnauthorized, it picks up a renamed tab without being edited.
QString AppLocalizationsHi::supSignInHint() const { return catalogueText(u"अनुरोध बनाने और जवाब देखने के लिए ", subAccountTitle(), u" टैब पर साइन इन करें।"); }
QString AppLocalizationsHi::supStatusClosed() const { return QStringLiteral("बंद"); }
QString AppLocalizationsHi::supStatusInProgress() const { return QStringLiteral("काम जारी है"); }
// The two waiting states say whose turn it is: this one waits for the support team,
// supStatusWaitingUser for the user. Swapping them would leave both sides waiting.
QString AppLocalizationsHi::supStatusOpen() const { return QStringLiteral("सहायता टीम के जवाब का इंतज़ार"); }
QString AppLocalizationsHi::supStatusResolved() const { return QStringLiteral("हल हो गया"); }
QString AppLocalizationsHi::supStatusWaitingUser() const { return QStringLiteral("आपके जवाब का इंतज़ार"); }
QString AppLocalizationsHi::supSubject() const { return QStringLiteral("समस्या संक्षेप में"); }
QString AppLocalizationsHi::supSubjectHint() const { return QStringLiteral("उदाहरण: बॉट “लड़ाई” बटन नहीं दबाता"); }
// The minimum of 3 characters is part of the text and must agree with the length check on the
// subject field.
QString AppLocalizationsHi::supSubjectTooShort() const { return QStringLiteral("कम से कम 3 अक्षर"); }
QString AppLocalizationsHi::supTeam() const { return QStringLiteral("सहायता टीम"); }
QString AppLocalizationsHi::supTelegram() const { return QStringLiteral("Telegram पर लिखें"); }
QString AppLocalizationsHi::supTelegramHint() const { return QStringLiteral("छोटा-सा सवाल है? Telegram पर पूछें।"); }
QString AppLocalizationsHi::supTitle() const { return QStringLiteral("सहायता"); }
QString AppLocalizationsHi::supYou() const { return QStringLiteral("आप"); }
// Has the same wording as supCloseYes, which confirms closing a request. They remain separate
// entries, so one can be reworded without altering the other.
QString AppLocalizationsHi::btnClose() const { return QStringLiteral("बंद करें"); }
QString AppLocalizationsHi::newsOpenAll() const { return QStringLiteral("सभी समाचार"); }
// Adds that the present version is running, so the user knows that a failed update has not left
// them without a bot.
QString AppLocalizationsHi::updBotFailed() const { return QStringLiteral("बॉट अपडेट विफल — मौजूदा संस्करण चल रहा है"); }
QString AppLocalizationsHi::updCheckFailed() const { return QStringLiteral("अपडेट नहीं जाँचे जा सके: सर्वर से कनेक्शन नहीं है"); }
QString AppLocalizationsHi::updDownloadInstaller() const { return QStringLiteral("इंस्टॉलर डाउनलोड करें"); }
QString AppLocalizationsHi::updDownloading() const { return QStringLiteral("अपडेट डाउनलोड हो रहा है…"); }
QString AppLocalizationsHi::updLater() const { return QStringLiteral("बाद में"); }
QString AppLocalizationsHi::updLauncherFailedUnknown() const { return QStringLiteral("कारण अज्ञात"); }
QString AppLocalizationsHi::updLauncherTitle() const { return QStringLiteral("लॉन्चर अपडेट उपलब्ध है"); }
QString AppLocalizationsHi::updMandatory() const { return QStringLiteral("यह अपडेट अनिवार्य है।"); }
QString AppLocalizationsHi::updNow() const { return QStringLiteral("अपडेट करें"); }
QString AppLocalizationsHi::updRetry() const { return QStringLiteral("फिर से कोशिश करें"); }

} // namespace bf
