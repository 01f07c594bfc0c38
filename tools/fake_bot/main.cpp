// A stand-in for the bot program: serves the launcher's channel on loopback and
// does what a test scenario asks (see scenario.h).
#include "fake_bot.h"
#include "flood.h"
#include "report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>
#include <unistd.h>

namespace {

// A helper process of the bot: reports itself and waits. It ends by itself
// after two minutes, so a test that fails cannot leave it behind for long.
int runGrandchild(const char *folder)
{
    fakebot::Report report(QString::fromLocal8Bit(folder));
    report.write(fakebot::Json{{"type", "grandchild"}, {"pid", ::getpid()}, {"pgid", ::getpgrp()}});
    for (int i = 0; i < 120; ++i)
        ::sleep(1);
    return 0;
}

// A child of the bot that starts two of its own, as a helper that daemonises
// part of its work does: one stays in the bot's group, one leaves for a session
// of its own. Each reports itself ("tree" with its role) and waits; with
// `orphaning` the child itself then ends, leaving them orphans.
int runTreeChild(const char *folder, bool orphaning)
{
    fakebot::Report report(QString::fromLocal8Bit(folder));
    for (const bool own : {false, true}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (own)
                ::setsid();
            fakebot::Report(QString::fromLocal8Bit(folder))
                .write(fakebot::Json{{"type", "tree"},
                                     {"role", own ? "setsid grandchild" : "grandchild"},
                                     {"pid", ::getpid()},
                                     {"pgid", ::getpgrp()},
                                     {"sid", ::getsid(0)}});
            for (int i = 0; i < 120; ++i)
                ::sleep(1);
            ::_exit(0);
        }
    }
    report.write(fakebot::Json{{"type", "tree"}, {"role", "child"}, {"pid", ::getpid()}, {"pgid", ::getpgrp()}});
    for (int i = 0; i < 120 && !orphaning; ++i)
        ::sleep(1);
    return 0;
}

// The flood stream into one file, standard error parts included, for tools
// that compare against it.
int floodToFile(const char *path, const char *bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    fakebot::generateFlood(QByteArray(bytes).toLongLong(),
                           [&](int, const char *data, qsizetype size) { file.write(data, size); });
    return file.flush() ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--grandchild") == 0)
        return runGrandchild(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--tree-child") == 0)
        return runTreeChild(argv[2], false);
    if (argc >= 3 && std::strcmp(argv[1], "--orphaning-tree-child") == 0)
        return runTreeChild(argv[2], true);
    if (argc >= 4 && std::strcmp(argv[1], "--flood-to-file") == 0)
        return floodToFile(argv[2], argv[3]);

    QCoreApplication app(argc, argv);
    fakebot::FakeBot bot(QDir::currentPath(), app.arguments());
    if (!bot.start())
        return 3;
    return app.exec();
}
