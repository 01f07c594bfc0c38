#include "l10n/test_locales.h"

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_ja.h"
#include "l10n/locale_formats.h"
#include "l10n/localization_scope.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace bf;

using l10n_test::localeOf;

class TestLocalizationScope : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void loadsTheCatalogueOnce();
    void refusesAnUnsupportedLocale();
    void followsWithQtLocale_data();
    void followsWithQtLocale();
    void printableTimeFormat_data();
    void printableTimeFormat();
    void shortTimeOfEveryLanguage();
};

void TestLocalizationScope::loadsTheCatalogueOnce()
{
    LocalizationScope scope;
    QSignalSpy changed(&scope, &LocalizationScope::localeChanged);
    QCOMPARE(scope.catalogue(), nullptr);

    scope.setLocale(localeOf(QStringLiteral("ja")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(scope.locale(), localeOf(QStringLiteral("ja")));
    QCOMPARE(AppLocalizations::of(scope).tabNews(), AppLocalizationsJa().tabNews());

    const AppLocalizations *loaded = scope.catalogue();
    scope.setLocale(localeOf(QStringLiteral("ja")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(scope.catalogue(), loaded);

    scope.setLocale(localeOf(QStringLiteral("zh_Hant")));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(AppLocalizations::of(scope).tabBot(), QStringLiteral("機器人"));
}

void TestLocalizationScope::refusesAnUnsupportedLocale()
{
    LocalizationScope scope;
    scope.setLocale(localeOf(QStringLiteral("de")));
    QSignalSpy changed(&scope, &LocalizationScope::localeChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("he$")));
    scope.setLocale(localeOf(QStringLiteral("he")));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(scope.locale(), localeOf(QStringLiteral("de")));
    QCOMPARE(AppLocalizations::of(scope).tabTasks(), QStringLiteral("Aufgaben"));
    QCOMPARE(QLocale().language(), QLocale::German);
}

void TestLocalizationScope::followsWithQtLocale_data()
{
    QTest::addColumn<AppLocale>("appLocale");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Script>("script");
    QTest::addColumn<QString>("save");        // a standard button of Qt's own
    QTest::addColumn<QString>("anchorError"); // a Qt Quick message

    QTest::newRow("de") << localeOf(QStringLiteral("de")) << QLocale::German << QLocale::LatinScript << QStringLiteral("Speichern")
                        << QStringLiteral("Ein Element kann keinen Anker zu sich selbst haben.");
    QTest::newRow("pt") << localeOf(QStringLiteral("pt")) << QLocale::Portuguese << QLocale::LatinScript << QStringLiteral("Salvar")
                        << QString();
    QTest::newRow("zh") << localeOf(QStringLiteral("zh")) << QLocale::Chinese << QLocale::SimplifiedChineseScript
                        << QStringLiteral("保存") << QString();
    QTest::newRow("zh_Hant") << localeOf(QStringLiteral("zh_Hant")) << QLocale::Chinese << QLocale::TraditionalChineseScript
                             << QStringLiteral("儲存") << QString();
    // No Qt translations for Hindi: the previous language's must not linger.
    QTest::newRow("hi") << localeOf(QStringLiteral("hi")) << QLocale::Hindi << QLocale::DevanagariScript << QStringLiteral("Save")
                        << QStringLiteral("Cannot anchor item to self.");
}

void TestLocalizationScope::followsWithQtLocale()
{
    QFETCH(AppLocale, appLocale);
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Script, script);
    QFETCH(QString, save);
    QFETCH(QString, anchorError);

    LocalizationScope scope;
    scope.setLocale(localeOf(QStringLiteral("ru")));
    scope.setLocale(appLocale);
    QCOMPARE(QLocale().language(), language);
    QCOMPARE(QLocale().script(), script);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), save);
    if (!anchorError.isEmpty())
        QCOMPARE(QCoreApplication::translate("QQuickAnchors", "Cannot anchor item to self."), anchorError);
}

void TestLocalizationScope::printableTimeFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("printable");
    QTest::newRow("zh_TW short") << QStringLiteral("Bh:mm") << QStringLiteral("APh:mm");
    QTest::newRow("zh_TW long") << QStringLiteral("Bh:mm:ss [t]") << QStringLiteral("APh:mm:ss [t]");
    QTest::newRow("a run of B") << QStringLiteral("h:mm BBBB") << QStringLiteral("h:mm AP");
    QTest::newRow("quoted B") << QStringLiteral("'B'h:mm") << QStringLiteral("'B'h:mm");
    QTest::newRow("quoted quote") << QStringLiteral("'o''B' Bh") << QStringLiteral("'o''B' APh");
    QTest::newRow("untouched") << QStringLiteral("HH:mm") << QStringLiteral("HH:mm");
}

void TestLocalizationScope::printableTimeFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, printable);
    QCOMPARE(bf::printableTimeFormat(format), printable);
}

void TestLocalizationScope::shortTimeOfEveryLanguage()
{
    LocalizationScope scope;
    const QTime time(15, 4);
    for (const AppLocale &appLocale : AppLocalizations::supportedLocales()) {
        scope.setLocale(appLocale);
        const QString text = formatShortTime(time);
        QVERIFY2(!text.contains(u'B') && text.contains(QStringLiteral("04")),
                 qPrintable(QStringLiteral("%1: %2").arg(appLocale.toString(), text)));
    }
    scope.setLocale(localeOf(QStringLiteral("zh_Hant")));
    QCOMPARE(formatShortTime(time), QStringLiteral("下午3:04"));
    QCOMPARE(formatShortTime(QTime(9, 30)), QStringLiteral("上午9:30"));
}

QTEST_GUILESS_MAIN(TestLocalizationScope)
#include "tst_localization_scope.moc"
