// One step of a bot folder update in a process of its own, with the file
// operations recorded and, on request, the process ended before or after the
// Nth disk change, as a crash or a power cut would end it.
//
//   update_crash_child swap|exe|recover ROOT CRASH_INDEX before|after [RECORD_FILE]
//
// Exit 0 when the step ended, 86 at the injected crash, 3 when the step threw
// (its text on stderr), 2 on bad arguments.
#include "services/updates/bot_folder_updater.h"
#include "services/updates/bot_release_manifest.h"

#include "core/async/detached.h"
#include "platform/path_text.h"
#include "support/recording_file_ops.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace bf;
using platform::pathText;
using platform::toPath;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString op = args[1];
    const auto root = toPath(args[2]);
    const int crash = args[3].toInt();
    const bool after = args[4] == QLatin1String("after");
    const QString recordFile = args.size() > 5 ? args[5] : QString();

    test::RecordingFileOps ops;
    ops.setSkipSync(true);
    if (crash >= 0)
        ops.crashAt(crash, after);
    BotFolderUpdater updater(root / "bot", ops, systemClock(), {10, Millis(1)});

    int code = 0;
    auto run = [&]() -> QCoro::Task<> {
        try {
            if (op == QLatin1String("swap"))
                co_await updater.swapIn();
            else if (op == QLatin1String("exe"))
                co_await updater.replaceBotExe(root / "new.exe", QStringLiteral("2.0.0"));
            else if (op == QLatin1String("recover"))
                co_await updater.recoverInterrupted();
            else
                code = 2;
        } catch (...) {
            std::fprintf(stderr, "%s\n", qPrintable(currentExceptionText()));
            code = 3;
        }
        if (!recordFile.isEmpty()) {
            QFile out(recordFile);
            out.open(QIODevice::WriteOnly);
            for (const auto &record : ops.changes())
                out.write((QString::fromStdString(record.op) + QLatin1Char('\t') + pathText(record.path)
                           + QLatin1Char('\t') + pathText(record.target) + QLatin1Char('\n'))
                              .toUtf8());
        }
        QCoreApplication::exit(code);
    };
    QTimer::singleShot(0, &app, [&] { run(); });
    return app.exec();
}
