#include "core/time/clock.h"
#include "features/settings/about_section_state.h"
#include "support/coro_test.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace bf;

class TestAboutSectionState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void authority_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("authority");
        QTest::newRow("host only") << "https://api.quenvale.example/x"
                                   << "api.quenvale.example";
        QTest::newRow("default port left out") << "https://h.example:443"
                                               << "h.example";
        QTest::newRow("other port shown") << "https://h.example:8443/api"
                                          << "h.example:8443";
        QTest::newRow("http port") << "http://127.0.0.1:18081"
                                   << "127.0.0.1:18081";
        QTest::newRow("user shown, password not") << "https://bob:secret@h.example"
                                                  << "bob@h.example";
        QTest::newRow("IPv6 in brackets") << "http://[::1]:9000/"
                                          << "[::1]:9000";
        QTest::newRow("no host: unchanged") << "h.example/x"
                                            << "h.example/x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void authority()
    {
        QFETCH(QString, url);
        QFETCH(QString, authority);
        QCOMPARE(urlAuthority(url), authority);
    }

    void versionRules_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("shown"); // null: not installed
        QTest::newRow("a version") << "2.3.1" << false << "2.3.1";
        QTest::newRow("0.0.0 is none") << "0.0.0" << false << QString();
        QTest::newRow("a failure is none") << "" << true << QString();
    }
    void versionRules()
    {
        QFETCH(QString, reported);
        QFETCH(bool, fails);
        QFETCH(QString, shown);
        AboutSectionState state([] { return QStringLiteral("https://api.q.example"); },
                                [reported, fails]() -> QCoro::Task<QString> {
                                    if (fails)
                                        throw std::runtime_error("unreadable");
                                    co_return reported;
                                });
        QVERIFY(!state.info());
        test::await(state.load());
        QVERIFY(state.info());
        QCOMPARE(state.info()->backendUrl, QStringLiteral("https://api.q.example"));
        QCOMPARE(state.info()->botVersion, shown.isNull() ? std::optional<QString>() : std::optional<QString>(shown));
    }

    void withoutAnUpdateServiceThereIsNoVersion()
    {
        AboutSectionState state([] { return QStringLiteral("https://x"); }, {});
        QVERIFY(!state.hasUpdateService());
        test::await(state.load());
        QCOMPARE(state.info()->botVersion, std::nullopt);
    }

    void onlyTheNewestLoadIsApplied()
    {
        int calls = 0;
        AboutSectionState state([] { return QStringLiteral("https://x"); },
                                [&calls]() -> QCoro::Task<QString> {
                                    const int n = ++calls;
                                    // The first load is slow, the second quick.
                                    co_await systemClock().sleep(Millis(n == 1 ? 300 : 10));
                                    co_return n == 1 ? QStringLiteral("1.0.0") : QStringLiteral("2.0.0");
                                });
        QSignalSpy spy(&state, &AboutSectionState::infoChanged);
        auto first = state.load();
        test::await(state.load());
        QCOMPARE(state.info()->botVersion, std::optional<QString>(QStringLiteral("2.0.0")));
        test::await(std::move(first));
        QCOMPARE(state.info()->botVersion, std::optional<QString>(QStringLiteral("2.0.0")));
        QCOMPARE(spy.count(), 1);
    }

    void aLoadFinishingAfterTheSectionWentIsDropped()
    {
        auto *state = new AboutSectionState([] { return QStringLiteral("https://x"); },
                                            []() -> QCoro::Task<QString> {
                                                co_await systemClock().sleep(Millis(50));
                                                co_return QStringLiteral("1.0.0");
                                            });
        auto pending = state->load();
        delete state;
        test::await(std::move(pending)); // must not touch the deleted state
    }
};

QTEST_GUILESS_MAIN(TestAboutSectionState)
#include "tst_about_section_state.moc"
