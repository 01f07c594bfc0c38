// The sign-in state holder and the user's sign-out against the fake backend.
#include "app_rig.h"

#include "features/auth/logout_stopping_bot.h"
#include "l10n/app_localizations.h"
#include "services/account/auth_exception.h"
#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/loopback.h"

#include <QtTest>

using namespace bf;

Q_DECLARE_METATYPE(bf::AuthErrorKind)

class TestAuthCubit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void errorKeys_data()
    {
        QTest::addColumn<AuthErrorKind>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("english");
        QTest::newRow("invalid") << AuthErrorKind::invalidCredentials << "authErrorInvalid"
                                 << "Invalid email or password";
        QTest::newRow("disabled") << AuthErrorKind::accountDisabled << "authErrorAccountDisabled"
                                  << "Your account has been blocked";
        QTest::newRow("rate") << AuthErrorKind::rateLimited << "authErrorRateLimited"
                              << "Too many attempts. Wait a few minutes and try again";
        QTest::newRow("network") << AuthErrorKind::network << "authErrorNetwork"
                                 << "Backend unreachable. Check the address and network";
        QTest::newRow("insecure") << AuthErrorKind::insecureUrl << "authErrorInsecureUrl"
                                  << "The server address must start with https://";
        QTest::newRow("unknown") << AuthErrorKind::unknown << "authErrorUnknown"
                                 << "Sign in failed";
    }
    void errorKeys()
    {
        QFETCH(AuthErrorKind, kind);
        QFETCH(QString, key);
        QFETCH(QString, english);
        test::AppRig rig;
        QCOMPARE(authErrorKey(kind), key);
        QCOMPARE(localizeAuthError(AppLocalizations::of(), key), english);
    }

    void foreignKeyReadsAsTheGenericFailure()
    {
        test::AppRig rig;
        QCOMPARE(localizeAuthError(AppLocalizations::of(), QStringLiteral("supErrGeneric")),
                 QStringLiteral("Sign in failed"));
        test::await(rig.language().setLocale(AppLocale{QStringLiteral("de"), {}, {}}));
        QCOMPARE(localizeAuthError(AppLocalizations::of(), QStringLiteral("authErrorInvalid")),
                 AppLocalizations::of().authErrorInvalid());
        QVERIFY(AppLocalizations::of().authErrorInvalid() != QStringLiteral("Invalid email or password"));
    }

    void startsWithTheServiceSession()
    {
        test::AppRig rig;
        rig.storeSignedIn(FakeAccounts::kConfirmed, true);
        test::await(rig.auth->restore());
        QVERIFY(rig.cubit().state().session);
        QCOMPARE(rig.cubit().state().loading, false);
        QCOMPARE(rig.cubit().state().errorKey, std::nullopt);
    }

    void failedSignIns_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("key");
        QTest::newRow("wrong password") << "nope" << 0 << "authErrorInvalid";
        QTest::newRow("429") << FakeAccounts::kDemoPassword << 429 << "authErrorRateLimited";
        QTest::newRow("500") << FakeAccounts::kDemoPassword << 500 << "authErrorNetwork";
        QTest::newRow("418") << FakeAccounts::kDemoPassword << 418 << "authErrorUnknown";
    }
    void failedSignIns()
    {
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QString, key);
        test::AppRig rig;
        if (status)
            rig.script(routes::signIn, status);
        AuthCubit &cubit = rig.cubit();
        QList<AuthState> seen;
        connect(&cubit, &CubitBase::changed, this, [&] { seen << cubit.state(); });
        test::await(cubit.login(FakeAccounts::kConfirmed, password));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].loading, true);
        QCOMPARE(seen[0].errorKey, std::nullopt);
        QCOMPARE(seen[1].loading, false);
        QCOMPARE(seen[1].errorKey, std::optional<QString>(key));
        QVERIFY(!seen[1].session);
    }

    void successTrimsTheEmailAndEndsLoadingWithTheSession()
    {
        test::AppRig rig;
        AuthCubit &cubit = rig.cubit();
        rig.script(routes::signIn, 401);
        test::await(cubit.login(FakeAccounts::kConfirmed, QStringLiteral("x")));
        QVERIFY(cubit.state().errorKey);
        test::await(cubit.login(QStringLiteral("  ") + FakeAccounts::kConfirmed + QStringLiteral("\t"),
                                FakeAccounts::kDemoPassword));
        QVERIFY(cubit.state().session);
        QCOMPARE(cubit.state().loading, false);
        QCOMPARE(cubit.state().errorKey, std::nullopt); // cleared by the new sign-in
        const auto requests = rig.backend.requestsTo(routes::signIn);
        QVERIFY(requests.last().body.contains(("\"email\":\"" + FakeAccounts::kConfirmed + "\"").toUtf8()));
    }

    void refreshKeepsLoadingAndStoresTheKind()
    {
        test::AppRig rig;
        rig.storeSignedIn(FakeAccounts::kConfirmed, true);
        test::await(rig.auth->restore());
        rig.script(routes::check, 429);
        test::await(rig.cubit().refresh());
        QCOMPARE(rig.cubit().state().errorKey, std::optional<QString>(QStringLiteral("authErrorRateLimited")));
        QVERIFY(rig.cubit().state().session);
        // The error survives session events; the next refresh clears it.
        test::await(rig.cubit().refresh());
        QCOMPARE(rig.cubit().state().errorKey, std::nullopt);
    }

    void refreshWithARevokedTokenSignsOutWithTheReloginEmail()
    {
        test::AppRig rig;
        rig.storeSignedIn(FakeAccounts::kUnconfirmed, false);
        test::await(rig.auth->restore());
        QVERIFY(rig.cubit().state().session);
        rig.backend.accounts().revokeAll(FakeAccounts::kUnconfirmed);
        test::await(rig.cubit().refresh());
        QVERIFY(!rig.cubit().state().session);
        QCOMPARE(rig.cubit().state().errorKey, std::nullopt);
        QCOMPARE(rig.cubit().reloginEmail(), std::optional<QString>(FakeAccounts::kUnconfirmed));
        QVERIFY(!rig.tokenStored());
    }

    // The user's check is answered late with a rejection of the token it
    // checked; meanwhile the session moved on to a newer token.
    void aLateRejectionEndsOnlyTheCheckedSession_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::newRow("an overlapping check rotated the token") << true;
        QTest::newRow("signed in again meanwhile") << false;
    }
    void aLateRejectionEndsOnlyTheCheckedSession()
    {
        QFETCH(bool, rotate);
        test::AppRig rig;
        rig.storeSignedIn(FakeAccounts::kConfirmed, true);
        test::await(rig.auth->restore());
        const QString checked = rig.auth->session()->botToken;
        fake::RouteScript late;
        late.status = 401;
        late.delay = std::chrono::milliseconds(400);
        rig.backend.scriptOnce(routes::check, late);
        QCoro::Task<> userCheck = rig.cubit().refresh();
        QTRY_COMPARE(rig.backend.heldCount(), 1);

        if (rotate) {
            rig.backend.accounts().setRotateOnCheck(true);
            test::await(rig.auth->refresh());
        } else {
            test::await(rig.auth->login(FakeAccounts::kConfirmed, FakeAccounts::kDemoPassword));
        }
        const QString newer = rig.auth->session()->botToken;
        QVERIFY(newer != checked);
        test::await(std::move(userCheck));

        QVERIFY(rig.cubit().state().session);
        QCOMPARE(rig.cubit().state().session->botToken, newer);
        QCOMPARE(rig.host.secureStore.entries["bot_token"], newer.toStdString());
        QCOMPARE(rig.prefs->getString(QStringLiteral("account_email")), std::optional(FakeAccounts::kConfirmed));
    }

    void signOutWaitsForTheBotStop()
    {
        test::AppRig rig;
        rig.storeSignedIn(FakeAccounts::kConfirmed, true);
        test::await(rig.auth->restore());
        bool stopped = false;
        bool sessionDuringStop = false;
        StopBot stop = [&]() -> QCoro::Task<> {
            co_await systemClock().sleep(Millis(500));
            sessionDuringStop = rig.cubit().state().session.has_value() && rig.tokenStored();
            stopped = true;
        };
        QElapsedTimer timer;
        timer.start();
        test::await(logoutStoppingBot(stop, rig.cubit()));
        QVERIFY(timer.elapsed() >= 450);
        QVERIFY(stopped);
        QVERIFY(sessionDuringStop);
        QVERIFY(!rig.cubit().state().session);
        QVERIFY(!rig.tokenStored());
        QCOMPARE(rig.prefs->getString(QStringLiteral("account_email")), std::nullopt);
        QCOMPARE(rig.prefs->getBool(QStringLiteral("account_email_unverified")), std::nullopt);
        QCOMPARE(rig.cubit().reloginEmail(), std::nullopt);
    }

    void aFailingStopStillSignsOut()
    {
        test::AppRig rig;
        rig.storeSignedIn(FakeAccounts::kConfirmed, true);
        test::await(rig.auth->restore());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kill failed")));
        test::await(logoutStoppingBot(
            []() -> QCoro::Task<> {
                throw std::runtime_error("kill failed");
                co_return;
            },
            rig.cubit()));
        QVERIFY(!rig.cubit().state().session);
    }

    void closeEndsTheSubscription()
    {
        test::AppRig rig;
        AuthCubit &cubit = rig.cubit();
        cubit.close();
        test::await(rig.auth->login(FakeAccounts::kConfirmed, FakeAccounts::kDemoPassword));
        QVERIFY(!cubit.state().session);
    }
};

QTEST_GUILESS_MAIN(TestAuthCubit)
#include "tst_auth_cubit.moc"
