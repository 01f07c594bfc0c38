// The e-mail confirmation prompt: resend outcomes, the shared 60 s pause on
// the injected clock, and the "I've confirmed" check.
#include "app_rig.h"

#include "features/auth/verify_email_prompt_state.h"
#include "l10n/app_localizations.h"
#include "support/coro_test.h"
#include "support/fake_backend_names.h"
#include "support/loopback.h"

#include <QSignalSpy>
#include <QtTest>

using namespace bf;

class TestVerifyEmailPromptState : public QObject {
    Q_OBJECT

    static void signInUnconfirmed(test::AppRig &rig)
    {
        // An account with an unconfirmed address can log in: the result is a session whose
        // emailVerified is false, which is the starting point each test here needs.
        test::await(rig.cubit().login(FakeAccounts::kUnconfirmed, FakeAccounts::kDemoPassword));
        QVERIFY(rig.cubit().state().session);
        QVERIFY(!rig.cubit().state().session->emailVerified);
    }

private Q_SLOTS:
    void resendOutcomes_data()
    {
        QTest::addColumn<int>("status"); // 0: the backend's own answer (202)
        QTest::addColumn<bool>("refusedPort");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<int>("secondsAfter");
        QTest::newRow("202 sent") << 0 << false
                                  << "If the address isn't confirmed yet, the email will arrive within a couple of "
                                     "minutes. Check your spam folder."
                                  << 60;
        // A 429 starts the same 60 s pause as a sent email, although its text reports a failure.
        QTest::newRow("429") << 429 << false << "Too many attempts. Wait a few minutes and try again" << 60;
        // Only 202 counts as sent. Another success code is reported like an unreachable backend
        // and starts no pause, so the button is free again at once.
        QTest::newRow("200 is a failure") << 200 << false << "Backend unreachable. Check the address and network" << 0;
        QTest::newRow("refused port") << 0 << true << "Backend unreachable. Check the address and network" << 0;
    }
    void resendOutcomes()
    {
        QFETCH(int, status);
        QFETCH(bool, refusedPort);
        QFETCH(QString, snack);
        QFETCH(int, secondsAfter);
        test::AppRig rig;
        signInUnconfirmed(rig);
        if (status)
            rig.script(routes::resend, status);
        // The address is swapped after the sign-in, which still needs the working backend; only
        // the resend then meets the closed port.
        if (refusedPort)
            rig.authBackendUrl = QStringLiteral("http://127.0.0.1:%1").arg(test::closedLoopbackPort());
        VerifyEmailPromptState prompt(rig.cubit(), rig.clock);
        QCOMPARE(prompt.secondsLeft(), 0);
        QVERIFY(prompt.resendEnabled());
        QSignalSpy snacks(&prompt, &VerifyEmailPromptState::snack);
        // The call runs up to its first suspension before it returns, so sending() is already true
        // here, before anything is awaited. That is what blocks a second press while the request
        // is under way.
        auto task = prompt.resend();
        QVERIFY(prompt.sending());
        QVERIFY(!prompt.resendEnabled());
        test::await(std::move(task));
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().first().toString(), snack);
        QVERIFY(!prompt.sending());
        // The clock stands still during the request, so the pause reads exactly 60 and not 59.
        QCOMPARE(prompt.secondsLeft(), secondsAfter);
        // With the request over, the pause alone decides whether the button is enabled.
        QCOMPARE(prompt.resendEnabled(), secondsAfter == 0);
        QCOMPARE(verifyResendLabel(prompt.secondsLeft()),
                 secondsAfter ? QStringLiteral("Resend in 60s") : QStringLiteral("Resend email"));
    }

    void countdownRunsToZeroOnTheClock()
    {
        test::AppRig rig;
        signInUnconfirmed(rig);
        VerifyEmailPromptState prompt(rig.cubit(), rig.clock);
        test::await(prompt.resend());
        QCOMPARE(prompt.secondsLeft(), 60);
        rig.clock.advance(Millis(1000));
        QCOMPARE(prompt.secondsLeft(), 59);
        // 1000 + 59000 makes the full 60000 ms, so the countdown lands exactly on its deadline.
        rig.clock.advance(Millis(59000));
        QCOMPARE(prompt.secondsLeft(), 0);
        QVERIFY(prompt.resendEnabled());
        // The countdown must drop its timer at zero; one left behind would keep ticking for a
        // prompt that has nothing more to count.
        QCOMPARE(rig.clock.activeTimerCount(), 0);
    }

    void aNewPromptPicksUpTheSharedPause()
    {
        test::AppRig rig;
        signInUnconfirmed(rig);
        {
            // The inner block destroys the first prompt before the second is built, so the
            // remaining time can't come from the old object.
            VerifyEmailPromptState first(rig.cubit(), rig.clock);
            test::await(first.resend());
        }
        // Taken after the first resend, so the later comparison shows that no further request
        // reached the backend.
        const int resends = rig.backend.requestsTo(routes::resend).size();
        // Signing out and in again 20 s later: the pause lives with the state holder.
        test::await(rig.cubit().logout());
        rig.clock.advance(Millis(20000));
        signInUnconfirmed(rig);
        VerifyEmailPromptState second(rig.cubit(), rig.clock);
        // 60 s minus the 20 s spent signed out leaves 40: neither the logout nor the new sign-in
        // resets or restarts the pause.
        QCOMPARE(second.secondsLeft(), 40);
        QVERIFY(!second.resendEnabled());
        // Pressing during the pause sends nothing.
        test::await(second.resend());
        QCOMPARE(rig.backend.requestsTo(routes::resend).size(), resends);
    }

    void confirmedWhileStillPendingSaysSo()
    {
        test::AppRig rig;
        signInUnconfirmed(rig);
        VerifyEmailPromptState prompt(rig.cubit(), rig.clock);
        QSignalSpy snacks(&prompt, &VerifyEmailPromptState::snack);
        // As with resend(), the busy flag is set before the task first suspends and is cleared
        // once it has finished.
        auto task = prompt.confirmed();
        QVERIFY(prompt.checking());
        test::await(std::move(task));
        QVERIFY(!prompt.checking());
        QCOMPARE(snacks.size(), 1);
        QCOMPARE(snacks.first().first().toString(), AppLocalizations::of().verifyStillPending());
    }

    void confirmedOnceTheBackendSaysSoShowsNothing()
    {
        test::AppRig rig;
        signInUnconfirmed(rig);
        // Changed after the sign-in, so the session still holds the old false value and only the
        // check made by confirmed() can bring in the new one.
        rig.backend.accounts().setEmailVerified(FakeAccounts::kUnconfirmed, true);
        VerifyEmailPromptState prompt(rig.cubit(), rig.clock);
        QSignalSpy snacks(&prompt, &VerifyEmailPromptState::snack);
        test::await(prompt.confirmed());
        QCOMPARE(snacks.size(), 0);
        // Success is silent: the sign of it is the updated session in the cubit, not a snack.
        QVERIFY(rig.cubit().state().session->emailVerified);
    }

    void confirmedWithAFailingCheckShowsItsText()
    {
        test::AppRig rig;
        signInUnconfirmed(rig);
        // A failed check is told apart from a successful one that still finds the address
        // unconfirmed: the 429 gives the rate limit text, not the "still pending" one.
        rig.script(routes::check, 429);
        VerifyEmailPromptState prompt(rig.cubit(), rig.clock);
        QSignalSpy snacks(&prompt, &VerifyEmailPromptState::snack);
        test::await(prompt.confirmed());
        QCOMPARE(snacks.first().first().toString(), AppLocalizations::of().authErrorRateLimited());
    }
};

QTEST_GUILESS_MAIN(TestVerifyEmailPromptState)
#include "tst_verify_email_prompt_state.moc"
