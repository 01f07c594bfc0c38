// The fake backend as a program, for the demo: listens on loopback and prints
// one masked line per request.
#include "fake_backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Checks the whole command line and reads the archive before the backend exists. Exit code 2
// stands for bad arguments or an unreadable archive, 1 for a port that can't be listened on;
// otherwise the code is that of the event loop.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake_backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The launcher's backend endpoints on 127.0.0.1."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringList{QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("Port to listen on (0 picks a free one)."), QStringLiteral("port"),
                                  QStringLiteral("18081"));
    parser.addOption(portOption);
    QCommandLineOption botReleaseOption(QStringLiteral("bot-release"),
                                        QStringLiteral("Offer this file as the bot release (with --bot-version)."),
                                        QStringLiteral("archive"));
    parser.addOption(botReleaseOption);
    QCommandLineOption botVersionOption(QStringLiteral("bot-version"),
                                        QStringLiteral("The version of the offered bot release."),
                                        QStringLiteral("version"));
    parser.addOption(botVersionOption);
    // Ends the program itself for --help and for unknown options.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The upper bound matters because the port is narrowed to 16 bits below: 65536 would become 0,
    // which asks for a free port.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "fake_backend: not a port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    QByteArray botArchive;
    const QString botRelease = parser.value(botReleaseOption);
    const QString botVersion = parser.value(botVersionOption);
    // Entered when either option is given, so that one without the other is reported instead of
    // ignored.
    if (!botRelease.isEmpty() || !botVersion.isEmpty()) {
        QFile file(botRelease);
        if (botRelease.isEmpty() || botVersion.isEmpty()) {
            std::fprintf(stderr, "fake_backend: --bot-release and --bot-version go together\n");
            return 2;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fake_backend: cannot read %s: %s\n", qPrintable(botRelease),
                         qPrintable(file.errorString()));
            return 2;
        }
        botArchive = file.readAll();
    }

    bf::fake::FakeBackend backend;
    backend.setConsoleLog(true);
    backend.news().seedDemo();
    // The tickets belong to the confirmed account; ticketsOf finds none of them for the other two.
    backend.support().seedDemo(bf::fake::FakeAccounts::kConfirmed);
    if (!backend.listen(static_cast<quint16>(port))) {
        std::fprintf(stderr, "fake_backend: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Comes after listen because the release record contains the artefact's address, and with port
    // 0 the port is not known earlier.
    if (!botRelease.isEmpty()) {
        // Only the file name goes into the address: "/tmp/bot.zip" is served as "bot.zip". The
        // braces set just the bytes of the artefact, so it is delivered whole.
        backend.releases().offer(backend.baseUrl(), QStringLiteral("bot"), botVersion, QFileInfo(botRelease).fileName(),
                                 {botArchive});
        std::printf("fake_backend: offering bot %s (%lld bytes)\n", qPrintable(botVersion),
                    static_cast<long long>(botArchive.size()));
    }
    using bf::fake::FakeAccounts;
    std::printf("fake_backend: listening on %s\n", qPrintable(backend.baseUrl()));
    std::printf("fake_backend: accounts (password as in tools/fake_backend/README.md): %s (confirmed), %s "
                "(unconfirmed), %s (blocked)\n",
                qPrintable(FakeAccounts::kConfirmed), qPrintable(FakeAccounts::kUnconfirmed),
                qPrintable(FakeAccounts::kDisabled));
    // Output to a pipe or file is buffered, and exec blocks from here on; without the flush, a
    // script waiting for the address might not see it.
    std::fflush(stdout);
    return app.exec();
}
