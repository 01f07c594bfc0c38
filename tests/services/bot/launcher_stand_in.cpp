// A launcher in miniature for the tests of the bot's end with its launcher: the
// bot process service in the registry, the launcher's close on the system's
// termination signals, and one bot, given on the command line, started with
// this program's environment (or, after "--adopt", a bot left running taken
// over). Writes "bot PID" once the bot runs. A line "close" on its standard
// input closes it as the window's close does: the bot stopped, then the event
// loop ended.
#include "support/fake_bot_harness.h"

#include "core/service_locator.h"
#include "services/bot/bot_process_service.h"
#include "start/app_close.h"
#include "start/close_on_signal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSocketNotifier>

#include <QCoroTask>

#include <cstdio>

#include <unistd.h>

using namespace bf;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    test::TestStorage store;
    serviceLocator().registerSingleton(std::make_unique<BotProcessService>(*store.storage));
    BotProcessService &process = serviceLocator().get<BotProcessService>();
    closeOnTerminationSignals();
    setOrderlyClose([&process]() -> QCoro::Task<> {
        co_await process.stop();
        QCoreApplication::quit();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input, &app] {
        char bytes[64];
        if (::read(STDIN_FILENO, bytes, sizeof bytes) <= 0) {
            input.setEnabled(false);
            return;
        }
        input.setEnabled(false);
        // Not qApp: with Qt GUI's headers in, it casts to a QGuiApplication.
        QCoro::connect(closeForLauncherUpdate(), &app, [] {});
    });

    // "bot PID" once the bot runs; else the stand-in ends with code 3.
    auto report = [&process](bool runs, const char *failure) {
        if (!runs) {
            std::fprintf(stderr, "%s\n", failure);
            QCoreApplication::exit(3);
            return;
        }
        std::printf("bot %lld\n", static_cast<long long>(process.processId()));
        std::fflush(stdout);
    };
    if (argc >= 3 && QByteArray(argv[1]) == "--adopt") {
        const QString bot = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        QCoro::connect(process.adoptLeftOverBot(bot), &app,
                       [report](bool adopted) { report(adopted, "bot not adopted"); });
    } else {
        const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
        BotEnvironment environment;
        const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        for (const QString &name : own.keys())
            environment.insert(name, own.value(name));
        QCoro::connect(process.launchExe(program, QFileInfo(program).path(), environment), &app,
                       [report](const LaunchResult &result) {
            report(std::holds_alternative<LaunchOk>(result), "bot did not start");
        });
    }
    const int code = app.exec();
    // As the launcher does: what was to be deleted as the loop ended goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
