#include "l10n/catalogue_keys.h"
#include "l10n/catalogue_samples.h"
#include "l10n/test_locales.h"

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_hi.h"
#include "l10n/app_localizations_it.h"
#include "l10n/app_localizations_ja.h"
#include "l10n/app_localizations_ko.h"
#include "l10n/app_localizations_pt.h"
#include "l10n/app_localizations_ru.h"
#include "l10n/app_localizations_tr.h"
#include "l10n/app_localizations_zh.h"
#include "l10n/app_localizations_zh_hant.h"
#include "l10n/localization_scope.h"

#include <QLocale>
#include <QTest>

#include <stdexcept>
#include <typeinfo>

using namespace bf;
using namespace l10n_test;

namespace {

const TextKey *textKey(const QString &name)
{
    for (const TextKey &key : textKeys())
        if (name == QLatin1String(key.name))
            return &key;
    return nullptr;
}

const TemplateKey *templateKey(const QString &name)
{
    for (const TemplateKey &key : templateKeys())
        if (name == QLatin1String(key.name))
            return &key;
    return nullptr;
}

// A catalogue whose tab name is a marker: a text built from the tab name
// shows the marker, a copied one does not.
template <typename Base>
struct TabNameProbe final : Base {
    QString subAccountTitle() const override { return QStringLiteral("⟦tab⟧"); }
};

template <typename Base>
std::unique_ptr<AppLocalizations> makeTabNameProbe()
{
    return std::make_unique<TabNameProbe<Base>>();
}

std::unique_ptr<AppLocalizations> tabNameProbe(const QString &locale)
{
    using Factory = std::unique_ptr<AppLocalizations> (*)();
    static const QHash<QString, Factory> factories = {
        {QStringLiteral("de"), &makeTabNameProbe<AppLocalizationsDe>},
        {QStringLiteral("en"), &makeTabNameProbe<AppLocalizationsEn>},
        {QStringLiteral("es"), &makeTabNameProbe<AppLocalizationsEs>},
        {QStringLiteral("fr"), &makeTabNameProbe<AppLocalizationsFr>},
        {QStringLiteral("hi"), &makeTabNameProbe<AppLocalizationsHi>},
        {QStringLiteral("it"), &makeTabNameProbe<AppLocalizationsIt>},
        {QStringLiteral("ja"), &makeTabNameProbe<AppLocalizationsJa>},
        {QStringLiteral("ko"), &makeTabNameProbe<AppLocalizationsKo>},
        {QStringLiteral("pt"), &makeTabNameProbe<AppLocalizationsPt>},
        {QStringLiteral("ru"), &makeTabNameProbe<AppLocalizationsRu>},
        {QStringLiteral("tr"), &makeTabNameProbe<AppLocalizationsTr>},
        {QStringLiteral("zh"), &makeTabNameProbe<AppLocalizationsZh>},
        {QStringLiteral("zh_Hant"), &makeTabNameProbe<AppLocalizationsZhHant>},
    };
    return factories.value(locale)();
}

// One value per parameter that cannot occur in any text: ints of six digits
// (the first one negative), texts in brackets that no language uses.
QVariantList sentinelArgs(const TemplateKey &key, QStringList *printed)
{
    static const int ints[] = {-730519, 841627, 952734};
    QVariantList args;
    for (qsizetype i = 0; i < key.params.size(); ++i) {
        if (key.params[i].isInt) {
            args << ints[i];
            *printed << QString::number(ints[i]);
        } else {
            const QString text = QStringLiteral("⟦%1⟧").arg(QLatin1String(key.params[i].name));
            args << text;
            *printed << text;
        }
    }
    return args;
}

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void keyList();
    void everyLocaleHasEveryText_data();
    void everyLocaleHasEveryText();
    void templateParameters_data();
    void templateParameters();
    void tableExamples_data();
    void tableExamples();
    void composedFromPieces_data();
    void composedFromPieces();
    void traditionalChineseInheritsOnlySharedTexts();
    void lookup_data();
    void lookup();
    void lookupUnsupported_data();
    void lookupUnsupported();
    void delegate_data();
    void delegate();
    void supportedLocales();
    void ofFailsWithoutCatalogue();
};

void TestAppLocalizations::keyList()
{
    QCOMPARE(textKeys().size(), 307);
    QCOMPARE(templateKeys().size(), 39);
    QMap<qsizetype, int> byArity;
    for (const TemplateKey &key : templateKeys())
        ++byArity[key.params.size()];
    QCOMPARE(byArity, (QMap<qsizetype, int>{{1, 31}, {2, 6}, {3, 2}}));
}

void TestAppLocalizations::everyLocaleHasEveryText_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString &locale : catalogueLocales())
        QTest::newRow(qPrintable(locale)) << locale;
}

void TestAppLocalizations::everyLocaleHasEveryText()
{
    QFETCH(QString, locale);
    const auto catalogue = lookupAppLocalizations(localeOf(locale));
    for (const TextKey &key : textKeys()) {
        const QString text = (catalogue.get()->*key.text)();
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("%1: %2 is empty").arg(locale, key.name)));
        QVERIFY2(!text.contains(u'{') && !text.contains(u'}'),
                 qPrintable(QStringLiteral("%1: %2 has a brace: %3").arg(locale, key.name, text)));
    }
}

void TestAppLocalizations::templateParameters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("keyIndex");
    for (const QString &locale : catalogueLocales())
        for (int i = 0; i < templateKeys().size(); ++i)
            QTest::addRow("%s/%s", qPrintable(locale), templateKeys()[i].name) << locale << i;
}

// Each value lands exactly once, no placeholder is left over, numbers are
// plain decimal whatever the default locale, and a value that looks like a
// placeholder or markup is inserted as it is.
void TestAppLocalizations::templateParameters()
{
    QFETCH(QString, locale);
    QFETCH(int, keyIndex);
    const TemplateKey &key = templateKeys()[keyIndex];
    const auto catalogue = lookupAppLocalizations(localeOf(locale));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); // groups digits: 841.627

    QStringList sentinels;
    const QVariantList args = sentinelArgs(key, &sentinels);
    const QString text = key.text(*catalogue, args);
    for (qsizetype i = 0; i < sentinels.size(); ++i)
        QVERIFY2(text.count(sentinels[i]) == 1,
                 qPrintable(QStringLiteral("%1: %2 has %3 %4 times: %5")
                                .arg(locale, QLatin1String(key.name), QLatin1String(key.params[i].name))
                                .arg(text.count(sentinels[i]))
                                .arg(text)));
    QVERIFY2(!text.contains(u'{') && !text.contains(u'}'),
             qPrintable(QStringLiteral("%1: %2 keeps a placeholder: %3").arg(locale, key.name, text)));

    // Values that read like another parameter's placeholder, a Qt argument or markup.
    QVariantList tricky = args;
    QString expected = text;
    for (qsizetype i = 0; i < key.params.size(); ++i) {
        if (key.params[i].isInt)
            continue;
        const char *other = key.params[(i + 1) % key.params.size()].name;
        const QString value = QStringLiteral("{%1}%2<b>&amp;</b>").arg(QLatin1String(other), QStringLiteral("%1"));
        tricky[i] = value;
        expected.replace(sentinels[i], value);
    }
    QCOMPARE(key.text(*catalogue, tricky), expected);
}

void TestAppLocalizations::tableExamples_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expected");
    for (const WorkedExample &example : workedExamples())
        QTest::addRow("%s/%s", example.locale, example.key)
            << QString::fromLatin1(example.locale) << QString::fromLatin1(example.key) << example.args
            << example.text;
}

void TestAppLocalizations::tableExamples()
{
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);
    const auto catalogue = lookupAppLocalizations(localeOf(locale));
    if (const TemplateKey *withParams = templateKey(key)) {
        QCOMPARE(withParams->text(*catalogue, args), expected);
    } else {
        const TextKey *plain = textKey(key);
        QVERIFY(plain);
        QCOMPARE((catalogue.get()->*plain->text)(), expected);
    }
}

void TestAppLocalizations::composedFromPieces_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < composedTexts().size(); ++i)
        QTest::newRow(composedTexts()[i].locale) << i;
}

void TestAppLocalizations::composedFromPieces()
{
    QFETCH(int, index);
    const Composed &composed = composedTexts()[index];
    const QString locale = QString::fromLatin1(composed.locale);
    const auto catalogue = lookupAppLocalizations(localeOf(locale));
    QCOMPARE(catalogue->offlineBanner(), composed.offlineBanner);
    const QString tab = catalogue->subAccountTitle();
    QCOMPARE(catalogue->supErrUnauthorized(), composed.unauthorizedBefore + tab + composed.unauthorizedAfter);
    QCOMPARE(catalogue->supSignInHint(), composed.signInHintBefore + tab + composed.signInHintAfter);

    // Built from the tab name's key, not a copy of its text.
    const auto probe = tabNameProbe(locale);
    QCOMPARE(probe->supErrUnauthorized(),
             composed.unauthorizedBefore + QStringLiteral("⟦tab⟧") + composed.unauthorizedAfter);
    QCOMPARE(probe->supSignInHint(), composed.signInHintBefore + QStringLiteral("⟦tab⟧") + composed.signInHintAfter);
}

// The shared texts come from Simplified Chinese; every other key has a
// Traditional text of its own.
void TestAppLocalizations::traditionalChineseInheritsOnlySharedTexts()
{
    const AppLocalizationsZh simplified;
    const AppLocalizationsZhHant traditional;
    const QStringList &shared = zhHantSharedKeys();
    int sharedSeen = 0;
    auto check = [&](const char *name, const QString &zh, const QString &zhHant) {
        const bool isShared = shared.contains(QLatin1String(name));
        sharedSeen += isShared;
        if (isShared)
            QVERIFY2(zhHant == zh, qPrintable(QStringLiteral("zh_Hant: %1 should be the Simplified text").arg(name)));
        else
            QVERIFY2(zhHant != zh, qPrintable(QStringLiteral("zh_Hant: %1 has no Traditional text").arg(name)));
    };
    for (const TextKey &key : textKeys())
        check(key.name, (simplified.*key.text)(), (traditional.*key.text)());
    for (const TemplateKey &key : templateKeys()) {
        QStringList unused;
        const QVariantList args = sentinelArgs(key, &unused);
        check(key.name, key.text(simplified, args), key.text(traditional, args));
    }
    QCOMPARE(sharedSeen, shared.size());
    QCOMPARE(traditional.supYou(), QStringLiteral("您"));
}

void TestAppLocalizations::lookup_data()
{
    QTest::addColumn<AppLocale>("locale");
    QTest::addColumn<QByteArray>("type");
    auto row = [](const char *name, AppLocale locale, const std::type_info &type) {
        QTest::newRow(name) << locale << QByteArray(type.name());
    };
    const auto l = [](const char *language, const char *script = "", const char *region = "") {
        return AppLocale{QString::fromLatin1(language), QString::fromLatin1(script), QString::fromLatin1(region)};
    };
    row("de", l("de"), typeid(AppLocalizationsDe));
    row("en", l("en"), typeid(AppLocalizationsEn));
    row("es", l("es"), typeid(AppLocalizationsEs));
    row("fr", l("fr"), typeid(AppLocalizationsFr));
    row("hi", l("hi"), typeid(AppLocalizationsHi));
    row("it", l("it"), typeid(AppLocalizationsIt));
    row("ja", l("ja"), typeid(AppLocalizationsJa));
    row("ko", l("ko"), typeid(AppLocalizationsKo));
    row("pt", l("pt"), typeid(AppLocalizationsPt));
    row("ru", l("ru"), typeid(AppLocalizationsRu));
    row("tr", l("tr"), typeid(AppLocalizationsTr));
    row("zh", l("zh"), typeid(AppLocalizationsZh));
    row("zh_Hant", l("zh", "Hant"), typeid(AppLocalizationsZhHant));
    row("zh_Hant_TW", l("zh", "Hant", "TW"), typeid(AppLocalizationsZhHant));
    row("zh_Hans_TW", l("zh", "Hans", "TW"), typeid(AppLocalizationsZh));
    row("zh_TW without script", l("zh", "", "TW"), typeid(AppLocalizationsZh));
    row("pt_BR", l("pt", "", "BR"), typeid(AppLocalizationsPt));
    row("en_GB", l("en", "", "GB"), typeid(AppLocalizationsEn));
    row("ja with a script", l("ja", "Jpan"), typeid(AppLocalizationsJa));
}

void TestAppLocalizations::lookup()
{
    QFETCH(AppLocale, locale);
    QFETCH(QByteArray, type);
    const auto first = lookupAppLocalizations(locale);
    const AppLocalizations &catalogue = *first;
    QCOMPARE(QByteArray(typeid(catalogue).name()), type);
    QVERIFY(lookupAppLocalizations(locale).get() != first.get()); // a new object each time
}

void TestAppLocalizations::lookupUnsupported_data()
{
    QTest::addColumn<AppLocale>("locale");
    QTest::addColumn<QString>("printed");
    QTest::newRow("he") << localeOf(QStringLiteral("he")) << QStringLiteral("he");
    QTest::newRow("iw") << localeOf(QStringLiteral("iw")) << QStringLiteral("iw");
    QTest::newRow("nl_BE") << localeOf(QStringLiteral("nl_BE")) << QStringLiteral("nl_BE");
    QTest::newRow("Hant without zh") << localeOf(QStringLiteral("yue_Hant"))
                                     << QStringLiteral("yue_Hant");
    QTest::newRow("empty") << AppLocale{} << QString();
}

void TestAppLocalizations::lookupUnsupported()
{
    QFETCH(AppLocale, locale);
    QFETCH(QString, printed);
    QVERIFY(!AppLocalizations::delegate().isSupported(locale));
    try {
        (void)lookupAppLocalizations(locale);
        QFAIL("an unsupported locale gave a catalogue");
    } catch (const std::invalid_argument &error) {
        const QString message = QString::fromUtf8(error.what());
        const QString start = QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                                             "This is likely an issue with the localizations generation tool. ")
                                  .arg(printed);
        QVERIFY2(message.startsWith(start), qPrintable(message));
        QVERIFY(message.size() > start.size());
    }
}

void TestAppLocalizations::delegate_data()
{
    QTest::addColumn<AppLocale>("locale");
    QTest::addColumn<bool>("supported");
    for (const QString &locale : catalogueLocales())
        QTest::newRow(qPrintable(locale)) << localeOf(locale) << true;
    QTest::newRow("zh_Hans_SG") << localeOf(QStringLiteral("zh_Hans_SG")) << true;
    QTest::newRow("zh_HK") << localeOf(QStringLiteral("zh_HK")) << true;
    QTest::newRow("zh_Latn") << localeOf(QStringLiteral("zh_Latn")) << true;
    QTest::newRow("pt_BR") << localeOf(QStringLiteral("pt_BR")) << true;
    QTest::newRow("he") << localeOf(QStringLiteral("he")) << false;
    QTest::newRow("iw") << localeOf(QStringLiteral("iw")) << false;
    QTest::newRow("sv_SE") << localeOf(QStringLiteral("sv_SE")) << false;
}

void TestAppLocalizations::delegate()
{
    QFETCH(AppLocale, locale);
    QFETCH(bool, supported);
    const AppLocalizationsDelegate &delegate = AppLocalizations::delegate();
    QCOMPARE(delegate.isSupported(locale), supported);
    if (supported) {
        const auto loaded = delegate.load(locale);
        const auto looked = lookupAppLocalizations(locale);
        const AppLocalizations &a = *loaded;
        const AppLocalizations &b = *looked;
        QCOMPARE(QByteArray(typeid(a).name()), QByteArray(typeid(b).name()));
    }
    QVERIFY(!delegate.shouldReload(AppLocalizationsDelegate()));
    QVERIFY(!delegate.shouldReload(delegate));
}

void TestAppLocalizations::supportedLocales()
{
    QList<AppLocale> expected;
    for (const QString &locale : catalogueLocales())
        expected << localeOf(locale);
    QCOMPARE(AppLocalizations::supportedLocales(), expected);
}

void TestAppLocalizations::ofFailsWithoutCatalogue()
{
    LocalizationScope scope;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, AppLocalizations::of(scope));
    scope.setLocale(localeOf(QStringLiteral("ko")));
    QCOMPARE(&AppLocalizations::of(scope), scope.catalogue());
    QCOMPARE(AppLocalizations::of(scope).tabBot(), AppLocalizationsKo().tabBot());
}

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
