/*
 * Checks how a link to the web site is put together and opened, first as plain string work and
 * then along the whole path to a recording fake host. The table-driven URL tests call
 * sitePageUrl(), siteUrlFor() and isSafeSiteUri() directly and need no set-up. The others go
 * through openSitePage() or openSafeUri(), which depend on what the service locator holds: a test
 * registers what it needs before the call, then reads the addresses the fake host collected. The
 * locator is shared by the whole process, so it has to be emptied between tests.
 */
#include "core/constants.h"
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "services/web/site_links.h"
#include "services/web/url_opener.h"
#include "support/coro_test.h"
#include "support/fake_host.h"
#include "support/temp_storage.h"

#include <QTest>

using namespace bf;

Q_DECLARE_METATYPE(bf::SitePage)

class TestSiteLinks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The registered opener was given a pointer into a FakeHost that is local to its test, so the
    // next test must not find it. withoutARegisteredOpenerTheHostIsCalledDirectly() also counts on
    // an empty locator.
    void cleanup() { serviceLocator().reset(); }

    // A null fragment and an empty one are different inputs: QString() streams as null, "" as
    // empty, and pageUrl() turns only the null one into a missing fragment.
    void pageUrl_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<SitePage>("page");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("expected");
        const QString s = QStringLiteral("https://q.example");
        QTest::newRow("home in German, no slash after") << s << SitePage::home << "de" << QString() << s + "/de";
        QTest::newRow("site setting ending in slashes")
            << s + "///" << SitePage::home << "de" << QString() << s + "/de";
        QTest::newRow("register carries its query")
            << s << SitePage::register_ << "en" << QString() << s + "/en/register?src=launcher";
        QTest::newRow("forgot password in Russian")
            << s << SitePage::forgotPassword << "ru" << QString() << s + "/ru/forgot-password";
        QTest::newRow("traditional Chinese tag as it is")
            << s << SitePage::download << "zh-Hant" << QString() << s + "/zh-Hant/download";
        QTest::newRow("fragment blank as %20") << s << SitePage::install << "en"
                                               << "two words" << s + "/en/install#two%20words";
        QTest::newRow("empty fragment adds nothing") << s << SitePage::install << "en"
                                                     << "" << s + "/en/install";
        // Encoded as UTF-8 bytes: / becomes %2F, # becomes %23, + becomes %2B and the two bytes of
        // ä become %C3%A4, while !*'() pass unchanged.
        QTest::newRow("fragment keeps !*'() and encodes the rest")
            << s << SitePage::install << "en" << QString::fromUtf8("a!*'()b/#+ä")
            << s + "/en/install#a!*'()b%2F%23%2B%C3%A4";
    }
    void pageUrl()
    {
        QFETCH(QString, site);
        QFETCH(SitePage, page);
        QFETCH(QString, language);
        QFETCH(QString, fragment);
        QFETCH(QString, expected);
        const std::optional<QString> f = fragment.isNull() ? std::nullopt : std::optional<QString>(fragment);
        QCOMPARE(sitePageUrl(site, sitePagePath(page), language, sitePageQuery(page), f), expected);
    }

    void queryAndPathEncoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // Queries use form encoding, with + for a blank; a fragment uses %20, as pageUrl_data()
        // shows.
        QTest::newRow("blank as +") << "/x"
                                    << "q"
                                    << "two words"
                                    << "https://s/en/x?q=two+words";
        QTest::newRow("reserved and UTF-8 percent-encoded")
            << "/x"
            << "a&b" << QString::fromUtf8("=ä~._-") << "https://s/en/x?a%26b=%3D%C3%A4~._-";
        QTest::newRow("path without leading slash") << "x" << QString() << QString() << "https://s/en/x";
        // No slash is added for an empty path, though one is added before x in the row above.
        QTest::newRow("empty path") << "" << QString() << QString() << "https://s/en";
    }
    void queryAndPathEncoding()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        std::optional<SiteQuery> query;
        if (!key.isNull())
            query = SiteQuery{{key, value}};
        QCOMPARE(sitePageUrl(QStringLiteral("https://s"), path, QStringLiteral("en"), query), expected);
    }

    void siteUrl_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("setting wins, trimmed, slashes off") << "https://api.other.example"
                                                            << "  https://site.example//  "
                                                            << "https://site.example";
        // The host loses its leading api., port 8443 isn't the https default and stays, and path,
        // query and fragment are dropped.
        QTest::newRow("api. dropped, port kept, path gone") << "https://api.host.example:8443/api/x?y=1#z"
                                                            << ""
                                                            << "https://host.example:8443";
        QTest::newRow("no prefix, trailing slash") << "https://host.example/"
                                                   << ""
                                                   << "https://host.example";
        QTest::newRow("default port left out") << "https://api.host.example:443"
                                               << ""
                                               << "https://host.example";
        QTest::newRow("http default port left out") << "http://host.example:80/"
                                                    << ""
                                                    << "http://host.example";
        // The prefix is matched at the start of the host only; an api label further in is part of
        // the site's name.
        QTest::newRow("api only at the start") << "https://my.api.example"
                                               << ""
                                               << "https://my.api.example";
        QTest::newRow("IPv6 keeps its brackets") << "http://[::1]:8080/"
                                                 << ""
                                                 << "http://[::1]:8080";
        // Without a scheme there is no host to take apart, so the trimmed text serves as it is,
        // less the slashes at its end.
        QTest::newRow("no scheme: text without trailing slashes") << " host.example/// "
                                                                  << ""
                                                                  << "host.example";
        // The setting is trimmed before it is tested for empty; otherwise three blanks would win
        // over the backend.
        QTest::newRow("blank setting counts as empty") << "https://api.h.example"
                                                       << "   "
                                                       << "https://h.example";
    }
    void siteUrl()
    {
        QFETCH(QString, backend);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QCOMPARE(siteUrlFor(backend, setting), expected);
    }

    void safety_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("safe");
        QTest::newRow("https") << "https://quenvale.example/en" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://quenvale.example" << true;
        QTest::newRow("http localhost any port") << "http://localhost:18081/x" << true;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1/x" << true;
        QTest::newRow("http ::1") << "http://[::1]:9000/" << true;
        QTest::newRow("http other host") << "http://192.168.1.5/" << false;
        QTest::newRow("http named host") << "http://server/" << false;
        QTest::newRow("http 127.0.0.2") << "http://127.0.0.2/" << false;
        QTest::newRow("ftp") << "ftp://quenvale.example/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "quenvale.example" << false;
    }
    void safety()
    {
        QFETCH(QString, url);
        QFETCH(bool, safe);
        QCOMPARE(isSafeSiteUri(QUrl(url)), safe);
    }

    void opensThePageThroughTheOpener()
    {
        test::FakeHost host;
        serviceLocator().registerSingleton(std::make_unique<UrlOpener>(&host.urls));
        QVERIFY(test::await(openSitePage(SitePage::register_)));
        QCOMPARE(host.urls.opened.size(), 1);
        // Derived from the configured backend, so no site address is fixed in the test.
        const QString site = siteUrlFor(backendBaseUrl());
        // No language state holder registered yet: English.
        QCOMPARE(host.urls.opened.first(), site + QStringLiteral("/en/register?src=launcher"));

        // The host's refusal has to come back through the opener and openSitePage() as false.
        host.urls.result = false;
        QVERIFY(!test::await(openSitePage(SitePage::home)));
    }

    void pagesOpenInTheCurrentLanguage()
    {
        test::FakeHost host;
        test::TempStorage temp;
        serviceLocator().registerSingleton(std::make_unique<UrlOpener>(&host.urls));
        auto cubit = std::make_unique<LocalizationCubit>(temp.storage);
        // Taken before the move: the locator owns the cubit from then on and keeps it alive for
        // the calls below.
        auto *language = cubit.get();
        serviceLocator().registerSingleton(std::move(cubit));
        // The middle part of the locale is empty, and zh with TW alone has to give the site's
        // zh-Hant tag. The change is awaited so that openSitePage() reads the new language.
        test::await(language->setLocale(AppLocale{QStringLiteral("zh"), QString(), QStringLiteral("TW")}));
        QVERIFY(test::await(openSitePage(SitePage::forgotPassword)));
        QCOMPARE(host.urls.opened.last(), siteUrlFor(backendBaseUrl()) + QStringLiteral("/zh-Hant/forgot-password"));
    }

    // Relies on cleanup() having emptied the locator. The fake host receives the call with no
    // UrlOpener registered, and with no language holder the page is the English one.
    void withoutARegisteredOpenerTheHostIsCalledDirectly()
    {
        test::FakeHost host;
        QVERIFY(test::await(openSitePage(SitePage::install, QStringLiteral("a b"))));
        QCOMPARE(host.urls.opened.size(), 1);
        QVERIFY(host.urls.opened.first().endsWith(QStringLiteral("/en/install#a%20b")));
    }

    void unsafeOrBrokenUrlsAreNeverOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("http to a remote host") << "http://quenvale.example/en";
        QTest::newRow("other scheme") << "file:///tmp/x";
        // A blank in the host and %zz, which is no percent code, keep this from being a valid URL.
        QTest::newRow("does not parse") << "https://exa mple.com/%zz";
    }
    void unsafeOrBrokenUrlsAreNeverOpened()
    {
        QFETCH(QString, url);
        test::FakeHost host;
        serviceLocator().registerSingleton(std::make_unique<UrlOpener>(&host.urls));
        // False alone could also mean that the host refused; the empty list shows that the host
        // was never asked.
        QVERIFY(!test::await(openSafeUri(url)));
        QVERIFY(host.urls.opened.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSiteLinks)
#include "tst_site_links.moc"
