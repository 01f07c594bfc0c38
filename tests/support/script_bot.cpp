#include "script_bot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace bf::test {

namespace {

const QByteArray kScriptBot = "#!/usr/bin/env python3\n"
                              "import os, subprocess, time\n"
                              "here = os.path.dirname(os.path.abspath(__file__))\n"
                              "child = subprocess.Popen(['/bin/sleep', '60'])\n"
                              "with open(os.path.join(here, 'child.tmp'), 'w') as f:\n"
                              "    f.write(str(child.pid))\n"
                              "os.rename(os.path.join(here, 'child.tmp'), os.path.join(here, 'child'))\n"
                              "time.sleep(60)\n";

} // namespace

bool writeScriptBot(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(kScriptBot) != kScriptBot.size())
        return false;
    file.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

qint64 scriptBotChild(const QString &path)
{
    const QString mark = QFileInfo(path).dir().filePath(QStringLiteral("child"));
    (void)QTest::qWaitFor([&] { return QFile::exists(mark); }, kPatienceMs);
    QFile file(mark);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().toLongLong();
}

} // namespace bf::test
