// The bot's environment: the allow-listed inheritance on both systems, the
// channel variables, and the channel token.
#include "services/bot/bot_environment.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace bf;

// The launcher side is always a small map built inside the test, so the results don't hang on the
// variables of the machine that runs it. inherited() tries one name at a time against an
// allow-list given to the filter directly, which lets both systems' lists be tested on either
// system. channelVariables() then checks the assembled environment as a whole, and tokens() the
// form and uniqueness of generated tokens.
class TstBotEnvironment : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inherited_data();
    void inherited();
    void channelVariables();
    void tokens();
};

// Each row gives the list to use, one variable name and whether it must pass. Some names stand in
// both halves on purpose: HOME passes on Linux but not on Windows, so the two lists can't be
// merged or swapped unnoticed.
void TstBotEnvironment::inherited_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copied");

    QTest::newRow("win Path keeps its spelling") << true << "Path" << true;
    QTest::newRow("win SystemRoot") << true << "SystemRoot" << true;
    QTest::newRow("win ProgramFiles(x86)") << true << "ProgramFiles(x86)" << true;
    QTest::newRow("win PROCESSOR_ARCHITEW6432") << true << "PROCESSOR_ARCHITEW6432" << true;
    QTest::newRow("win ANDROID_ADB_SERVER_PORT") << true << "ANDROID_ADB_SERVER_PORT" << true;
    QTest::newRow("win PYTHONPATH") << true << "PYTHONPATH" << false;
    QTest::newRow("win USERDNSDOMAIN") << true << "USERDNSDOMAIN" << false;
    QTest::newRow("win HOME is no Windows name") << true << "HOME" << false;
    QTest::newRow("linux PATH") << false << "PATH" << true;
    QTest::newRow("linux path differs in case") << false << "path" << false;
    QTest::newRow("linux HOME") << false << "HOME" << true;
    QTest::newRow("linux LC_ALL") << false << "LC_ALL" << true;
    QTest::newRow("linux TMPDIR") << false << "TMPDIR" << true;
    QTest::newRow("linux ADB_SERVER_SOCKET") << false << "ADB_SERVER_SOCKET" << true;
    QTest::newRow("linux LD_PRELOAD") << false << "LD_PRELOAD" << false;
    QTest::newRow("linux PYTHONPATH") << false << "PYTHONPATH" << false;
    QTest::newRow("linux a secret") << false << "FOO_SECRET" << false;
}

void TstBotEnvironment::inherited()
{
    QFETCH(bool, windows);
    QFETCH(QString, name);
    QFETCH(bool, copied);
    const auto &list = windows ? platform::windowsBotEnvironmentAllowList() : platform::linuxBotEnvironmentAllowList();
    // The second entry has to be dropped in each row. It keeps the size check below meaningful: a
    // filter that copied its whole input would return 2 entries where 1 or 0 is expected.
    const BotEnvironment env{{name, QStringLiteral("value")}, {QStringLiteral("OTHER_THING"), QStringLiteral("x")}};
    const BotEnvironment out = inheritedBotEnvironment(env, list);
    QCOMPARE(out.contains(name), copied);
    if (copied)
        QCOMPARE(out.value(name), QStringLiteral("value"));
    QCOMPARE(out.size(), copied ? 1 : 0);
}

void TstBotEnvironment::channelVariables()
{
    // One variable that may be inherited, one that may not, and a stale channel-style value in the
    // launcher's own environment. Comparing the complete map below means that any extra entry
    // fails the test, not just these two.
    const BotEnvironment launcher{{QStringLiteral("PATH"), QStringLiteral("/usr/bin")},
                                  {QStringLiteral("FOO_SECRET"), QStringLiteral("x")},
                                  {QStringLiteral("BF_WS_TOKEN"), QStringLiteral("stale")}};
    BotEnvironment env = botEnvironment(launcher, QStringLiteral("zh-Hant"), QStringLiteral("tok"), 9001);
    QCOMPARE(env,
             (BotEnvironment{{QStringLiteral("PATH"), QStringLiteral("/usr/bin")},
                             {QStringLiteral("BF_LANG"), QStringLiteral("zh-Hant")},
                             {QStringLiteral("BF_WS_PORT"), QStringLiteral("9001")},
                             {QStringLiteral("BF_BOT_TOKEN"), QStringLiteral("tok")}}));
    // Without a session, or with an empty token, there is no BF_BOT_TOKEN.
    QVERIFY(!botEnvironment(launcher, QStringLiteral("en"), std::nullopt).contains(QStringLiteral("BF_BOT_TOKEN")));
    QVERIFY(!botEnvironment(launcher, QStringLiteral("en"), QString()).contains(QStringLiteral("BF_BOT_TOKEN")));
    // With the port argument left out, the variable falls back to kWsPort; the call above passes
    // 9001 and must get exactly that.
    QCOMPARE(botEnvironment(launcher, QStringLiteral("en"), std::nullopt).value(QStringLiteral("BF_WS_PORT")),
             QString::number(kWsPort));
}

void TstBotEnvironment::tokens()
{
    // 32 bytes are 256 bits, and base64 carries 6 bits a character: 42 characters hold 252, so a
    // 43rd is needed for the last 4, with no padding. \z rather than $ is used because $ would
    // also accept a newline after the token.
    const QRegularExpression form(QStringLiteral("\\A[A-Za-z0-9_-]{43}\\z"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString token = newWsToken();
        QVERIFY2(form.match(token).hasMatch(), qPrintable(token));
        // 32 bytes, every one of them used.
        QCOMPARE(QByteArray::fromBase64(token.toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
        seen.insert(token);
    }
    // The set drops duplicates, so 200 entries mean that no token came twice.
    QCOMPARE(seen.size(), 200);
}

QTEST_GUILESS_MAIN(TstBotEnvironment)
#include "tst_bot_environment.moc"
