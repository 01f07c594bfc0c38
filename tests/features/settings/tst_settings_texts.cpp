#include "core/language/localization_cubit.h"
#include "features/settings/settings_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QTest>

using namespace bf;

class TestSettingsTexts : public QObject {
    Q_OBJECT
    const AppLocalizations &l() const { return AppLocalizations::of(); }

private Q_SLOTS:
    void initTestCase() { LocalizationScope::instance().setLocale(AppLocale{QStringLiteral("en"), {}, {}}); }

    void paletteNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("mono") << "mono"
                              << "Monochrome";
        QTest::newRow("gold") << "gold"
                              << "Gold";
        QTest::newRow("sapphire") << "sapphire"
                                  << "Sapphire";
        QTest::newRow("ice") << "ice"
                             << "Ice";
        QTest::newRow("other id reads as mono") << "Ruby"
                                                << "Monochrome";
        QTest::newRow("empty") << ""
                               << "Monochrome";
    }
    void paletteNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(paletteDisplayName(l(), id), name);
    }

    void cardWidths_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("width");
        QTest::newRow("460") << 460.0 << 145.33;
        QTest::newRow("300") << 300.0 << 92.0;
    }
    void cardWidths()
    {
        QFETCH(double, available);
        QFETCH(double, width);
        const double w = paletteCardWidth(available);
        QVERIFY(qAbs(w - width) < 0.005);
        QVERIFY(3 * w + 24 <= available); // three always fit in a row
    }

    void aboutLines_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("version"); // null: none
        QTest::addColumn<QString>("bot");
        QTest::addColumn<QString>("server");
        QTest::newRow("no version") << "https://api.quenvale.example" << QString() << "Bot: not installed"
                                    << "Server: api.quenvale.example";
        QTest::newRow("port shown") << "https://api.q.example:8443/x"
                                    << "2.0.1"
                                    << "Bot: 2.0.1"
                                    << "Server: api.q.example:8443";
        QTest::newRow("no host") << "" << QString() << "Bot: not installed"
                                 << "Server: ";
    }
    void aboutLines()
    {
        QFETCH(QString, backend);
        QFETCH(QString, version);
        QFETCH(QString, bot);
        QFETCH(QString, server);
        QCOMPARE(aboutLauncherLine(l()), QStringLiteral("Launcher: 1.1.17"));
        QCOMPARE(aboutBotLine(l(), version.isNull() ? std::nullopt : std::optional<QString>(version)), bot);
        QCOMPARE(aboutServerLine(l(), backend), server);
    }
};

QTEST_GUILESS_MAIN(TestSettingsTexts)
#include "tst_settings_texts.moc"
