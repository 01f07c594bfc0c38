/*
 * Checks how locales and language tags are matched to the supported languages, and how
 * LocalizationCubit picks, normalizes and stores the choice. Each _data slot fills the table for
 * the test of the same name, which then runs once per row. The lookup tests call free functions
 * directly. The load and setLocale tests put a cubit over temporary storage, with a lambda in
 * place of the system's locale query.
 */
#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "support/temp_storage.h"

#include <QCoroTask>
#include <QtTest>

using namespace bf;

namespace {
AppLocale loc(const QString &language, const QString &script = {}, const QString &region = {})
{
    return AppLocale{language, script, region};
}
} // namespace

class TestAppLanguage : public QObject {
    Q_OBJECT
private slots:
    void languages()
    {
        QStringList codes, names;
        for (const AppLanguage &l : appLanguages()) {
            codes << l.code;
            names << l.nativeName;
        }
        // The order counts as well as the content: the index checks below rely on zh at 9 and
        // zh-Hant at 10.
        QCOMPARE(codes,
                 QStringList({"en", "ru", "de", "fr", "it", "es", "tr", "pt", "ja", "zh", "zh-Hant", "ko", "hi"}));
        QCOMPARE(names,
                 QStringList({"English", "Русский", "Deutsch", "Français", "Italiano", "Español", "Türkçe", "Português",
                              "日本語", "简体中文", "繁體中文", "한국어", "हिन्दी"}));
        QCOMPARE(appLanguages().at(10).locale, loc("zh", "Hant"));
        QCOMPARE(appLanguages().at(9).locale, loc("zh"));
    }

    void languageFor_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("code");
        // Without a script the region decides: TW, HK and MO, in either letter case, mean
        // Traditional Chinese.
        QTest::newRow("zh TW") << loc("zh", {}, "TW") << "zh-Hant";
        QTest::newRow("zh HK") << loc("zh", {}, "HK") << "zh-Hant";
        QTest::newRow("zh mo lower region") << loc("zh", {}, "mo") << "zh-Hant";
        // A script that is given wins over the region, so Hans with TW stays Simplified.
        QTest::newRow("zh Hans TW") << loc("zh", "Hans", "TW") << "zh";
        QTest::newRow("zh Hant") << loc("zh", "Hant") << "zh-Hant";
        QTest::newRow("zh hant lower") << loc("zh", "hant") << "zh-Hant";
        QTest::newRow("zh") << loc("zh") << "zh";
        QTest::newRow("zh SG") << loc("zh", {}, "SG") << "zh";
        QTest::newRow("pt BR") << loc("pt", {}, "BR") << "pt";
        QTest::newRow("EN upper") << loc("EN") << "en";
        QTest::newRow("de AT") << loc("de", {}, "AT") << "de";
        // A language outside the list falls back to English, and so does an empty one.
        QTest::newRow("nl") << loc("nl") << "en";
        QTest::newRow("iw") << loc("iw") << "en";
        QTest::newRow("empty") << loc("") << "en";
    }

    void languageFor()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, code);
        // The slot hides the free function of the same name, so the bf:: qualifier is needed.
        QCOMPARE(bf::languageFor(locale).code, code);
        QCOMPARE(languageTag(locale), code);
    }

    void languageForTag_data()
    {
        QTest::addColumn<std::optional<QString>>("tag");
        QTest::addColumn<QString>("code"); // empty: none
        QTest::newRow("pt_BR") << std::optional<QString>("pt_BR") << "pt";
        QTest::newRow("zh-Hans") << std::optional<QString>("zh-Hans") << "zh";
        QTest::newRow("zh_TW") << std::optional<QString>("zh_TW") << "zh-Hant";
        QTest::newRow("zh-Hant-TW") << std::optional<QString>("zh-Hant-TW") << "zh-Hant";
        QTest::newRow("zh-hant") << std::optional<QString>("zh-hant") << "zh-Hant";
        QTest::newRow("zh-Hans-TW") << std::optional<QString>("zh-Hans-TW") << "zh";
        QTest::newRow("zh") << std::optional<QString>("zh") << "zh";
        QTest::newRow("EN") << std::optional<QString>("EN") << "en";
        QTest::newRow("hi") << std::optional<QString>("hi") << "hi";
        // Unlike languageFor, an unsupported tag gives no language instead of English, which lets
        // load() go on to the system locale.
        QTest::newRow("iw") << std::optional<QString>("iw") << "";
        QTest::newRow("nl") << std::optional<QString>("nl") << "";
        QTest::newRow("sv-SE") << std::optional<QString>("sv-SE") << "";
        QTest::newRow("empty") << std::optional<QString>("") << "";
        QTest::newRow("none") << std::optional<QString>() << "";
    }

    void languageForTag()
    {
        QFETCH(std::optional<QString>, tag);
        QFETCH(QString, code);
        const std::optional<AppLanguage> language = bf::languageForTag(tag);
        // No language becomes an empty string here, so one text column covers both outcomes.
        QCOMPARE(language ? language->code : QString(), code);
    }

    void parseLocaleName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AppLocale>("locale");
        // The encoding after the dot is dropped: de_AT.UTF-8 leaves language de and region AT.
        QTest::newRow("posix") << "de_AT.UTF-8" << loc("de", {}, "AT");
        QTest::newRow("zh_TW") << "zh_TW.UTF-8" << loc("zh", {}, "TW");
        QTest::newRow("script") << "zh_Hant_TW" << loc("zh", "Hant", "TW");
        // The modifier after @ is dropped too and isn't taken for a script.
        QTest::newRow("modifier") << "sr_RS@latin" << loc("sr", {}, "RS");
        QTest::newRow("bcp47") << "pt-BR" << loc("pt", {}, "BR");
        QTest::newRow("language only") << "ja" << loc("ja");
    }

    void parseLocaleName()
    {
        QFETCH(QString, name);
        QTEST(bf::parseLocaleName(name), "locale");
    }

    void load_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<AppLocale>("system");
        QTest::addColumn<AppLocale>("expected");
        // A stored tag wins over the system's German, and zh_TW comes back as the list's own
        // locale, zh with Hant, without the region.
        QTest::newRow("stored zh_TW") << std::optional<QString>("zh_TW") << loc("de") << loc("zh", "Hant");
        QTest::newRow("stored ja") << std::optional<QString>("ja") << loc("de") << loc("ja");
        QTest::newRow("none, system de-AT") << std::optional<QString>() << loc("de", {}, "AT") << loc("de");
        QTest::newRow("none, system sv-SE") << std::optional<QString>() << loc("sv", {}, "SE") << loc("en");
        QTest::newRow("none, system zh-HK") << std::optional<QString>() << loc("zh", {}, "HK") << loc("zh", "Hant");
        // A stored language that isn't supported counts as none stored, so the system's fr-CA
        // decides and gives fr.
        QTest::newRow("unsupported stored, system fr")
            << std::optional<QString>("nl") << loc("fr", {}, "CA") << loc("fr");
    }

    void load()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(AppLocale, system);
        test::TempStorage t;
        if (stored)
            t.prefs->setString("locale_code", *stored);
        LocalizationCubit cubit(t.storage, [system] { return system; });
        // Until load() has run the state is English, whatever is stored or the system reports.
        QCOMPARE(cubit.state(), loc("en"));
        QCoro::waitFor(cubit.load());
        QTEST(cubit.state(), "expected");
    }

    void setLocale()
    {
        test::TempStorage t;
        LocalizationCubit cubit(t.storage, [] { return loc("en"); });
        QSignalSpy changed(&cubit, &CubitBase::changed);

        // en-US comes down to en, which is already the state, so there is neither a signal nor a
        // write.
        QCoro::waitFor(cubit.setLocale(loc("en", {}, "US")));
        QCOMPARE(cubit.state(), loc("en"));
        QCOMPARE(changed.size(), 0);
        QVERIFY(!t.written());

        QCoro::waitFor(cubit.setLocale(loc("zh", {}, "TW")));
        QCOMPARE(cubit.state(), loc("zh", "Hant"));
        QCOMPARE(changed.size(), 1);
        // The stored text is the tag of the matched language, not of the locale passed in: zh with
        // TW is kept as zh-Hant.
        QCOMPARE(t.stored("locale_code"), std::optional<QString>("zh-Hant"));

        // Another locale of the same language is no change.
        QCoro::waitFor(cubit.setLocale(loc("zh", "Hant", "HK")));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAppLanguage)
#include "tst_app_language.moc"
