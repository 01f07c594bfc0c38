/*
 * Holds the launcher's end of a socket pair shared with a bot's keeper process. The caller creates
 * the link, starts the keeper with linkArguments and then calls keeperStarted. The keeper's one
 * report arrives in onReadable, which registers the bot's id, takes a pidfd on it and emits
 * reported. The tree is ended by endTree, by killBot or simply by destroying the link, since the
 * keeper acts on the closed socket. keeperProgram finds and tests the executable once per run.
 */
#include "platform/linux/keeper_link.h"
#include "platform/linux/proc_text.h"
#include "platform/linux/tree_sweep.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <map>

#include <signal.h>

#include <sys/socket.h>
#include <unistd.h>

namespace bf::platform {

namespace {

Q_LOGGING_CATEGORY(lcKeeper, "quenvale.bot")

constexpr char kKeeperName[] = "bot_keeper";
// A report is one short line; anything longer is not the keeper speaking.
constexpr int kMaxReport = 64;
// Milliseconds; the wait blocks the calling thread.
constexpr int kProbeWaitMs = 5000;

// Links by bot process id, for keeperOfBot. The map does not own them: a QPointer turns null when
// its link is destroyed.
std::map<qint64, QPointer<KeeperLink>> &botLinks()
{
    static std::map<qint64, QPointer<KeeperLink>> links;
    return links;
}

} // namespace

// The owner becomes the parent, and holdBot works only if it is the keeper's QProcess. Both ends
// are close-on-exec, so the child must clear that flag on the keeper's end before exec. Returns
// null if the pair cannot be made.
KeeperLink *KeeperLink::create(QObject *owner)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        qCWarning(lcKeeper).noquote() << QStringLiteral("Связь со сторожем процессов бота не создана: %1")
                                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    return new KeeperLink(ends[0], ends[1], owner);
}

KeeperLink::KeeperLink(int own, int keeper, QObject *owner)
    : QObject(owner), m_fd(own), m_keeperEnd(keeper), m_notifier(new QSocketNotifier(own, QSocketNotifier::Read, this))
{
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, &KeeperLink::onReadable);
}

KeeperLink::~KeeperLink()
{
    // Covers a keeper that was never started; otherwise the keeper's end is already closed and
    // this does nothing.
    keeperStarted();
    // The keeper ends the tree once this end closes.
    ::close(m_fd);
    if (m_botHandle >= 0)
        ::close(m_botHandle);
    for (auto it = botLinks().begin(); it != botLinks().end();)
        it = it->second == this || !it->second ? botLinks().erase(it) : std::next(it);
    // A waiter for the report is never left waiting.
    report(0, QStringLiteral("the bot's keeper is gone"));
}

QStringList KeeperLink::linkArguments() const { return {QStringLiteral("--link"), QString::number(m_keeperEnd)}; }

// To be called once the child has its own copy. While this process also holds the keeper's end,
// the socket never reports that the keeper has gone.
void KeeperLink::keeperStarted()
{
    if (m_keeperEnd >= 0)
        ::close(std::exchange(m_keeperEnd, -1));
}

// Does not add the newline, so the caller must. The result is ignored, so a line that does not fit
// in a full socket buffer is dropped.
void KeeperLink::send(const QByteArray &line)
{
    // Never SIGPIPE: a keeper that has gone has nothing left to do.
    (void)::send(m_fd, line.constData(), std::size_t(line.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void KeeperLink::endTree()
{
    // Sent once however often it is called. A keeper that runs a bot ends the tree on any input on
    // the link, without reading the word.
    if (!std::exchange(m_told, true))
        send("stop\n");
}

void KeeperLink::holdBot(qint64 pid)
{
    // Held, then judged: while the keeper has not reaped its child, the child
    // keeps its id, so a process of that id whose parent is the keeper is it.
    const auto *keeper = qobject_cast<QProcess *>(parent());
    // Opened before the process entry is read: in the other order the id could pass to a different
    // process between the check and the open.
    const int handle = pidfdOpen(pid_t(pid));
    const auto stat = readProcStat(pid);
    // If any check fails, m_botHandle stays at -1 and killBot will return false.
    if (handle >= 0 && keeper && stat && stat->parent == keeper->processId() && !pidfdEnded(handle))
        m_botHandle = handle;
    else if (handle >= 0)
        ::close(handle);
}

// False means that no handle is held and nothing was sent, so the caller has to stop the bot
// another way.
bool KeeperLink::killBot()
{
    if (m_botHandle < 0)
        return false;
    // Still running: not reaped, so the group it leads keeps its id too.
    if (!pidfdEnded(m_botHandle))
        ::kill(-pid_t(m_botPid), SIGKILL);
    // Reaches the bot even if it is not in the group of that id. A pidfd never refers to a later
    // process that reuses the id.
    pidfdSignal(m_botHandle, SIGKILL);
    // Members of the tree that left the group are the keeper's to end.
    endTree();
    return true;
}

void KeeperLink::onReadable()
{
    char bytes[256];
    // Reads until the socket is empty, since one wake may stand for several pieces.
    for (;;) {
        const ssize_t got = ::recv(m_fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // A closed socket stays readable, so the notifier has to be disabled or it would fire
        // again without end.
        if (got <= 0) {
            // The keeper ended.
            m_notifier->setEnabled(false);
            report(0, QStringLiteral("the bot's keeper ended before the bot started"));
            return;
        }
        // Input after the report is thrown away, but reading goes on so that the keeper's end is
        // still noticed.
        if (m_reported)
            continue;
        // A report may come in pieces: "pid 12" has no newline and waits, then "34\n" completes
        // it. The newline is found at index 8, and mid(4) of the line gives 1234.
        m_pending.append(bytes, got);
        const qsizetype end = m_pending.indexOf('\n');
        if (end < 0) {
            if (m_pending.size() > kMaxReport)
                report(0, QStringLiteral("the bot's keeper gave no report"));
            continue;
        }
        const QByteArray line = m_pending.left(end);
        bool ok = false;
        if (line.startsWith("pid ")) {
            const qint64 pid = line.mid(4).toLongLong(&ok);
            if (ok && pid > 0) {
                // Registered and held before report, so that a slot on reported can already use
                // keeperOfBot and killBot. An older link under a reused id is replaced.
                botLinks()[pid] = this;
                holdBot(pid);
                report(pid, {});
                continue;
            }
        } else if (line.startsWith("error ")) {
            const int error = line.mid(6).toInt(&ok);
            if (ok) {
                report(0, QStringLiteral("execve: ") + QString::fromLocal8Bit(std::strerror(error)));
                continue;
            }
        }
        report(0, QStringLiteral("the bot's keeper gave no report"));
    }
}

// Only the first call counts. After a successful start, the later calls for the keeper's end or
// the link's destruction change nothing. The fields are set before the signal, so its receivers
// see them.
void KeeperLink::report(qint64 pid, QString error)
{
    if (std::exchange(m_reported, true))
        return;
    m_botPid = pid;
    m_error = std::move(error);
    Q_EMIT reported();
}

QString keeperProgram()
{
    // The first answer is kept for the whole run, an empty one too, so the first call must come
    // after the application object exists.
    static const QString program = [] {
        const QString path = QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kKeeperName)
            : QString();
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isAbsolute() || !file.isFile() || !file.isExecutable()) {
            qCWarning(lcKeeper).noquote() << QStringLiteral(
                "Сторож процессов бота не найден рядом с лаунчером: процессы, ушедшие из группы бота, могут "
                "пережить его и лаунчер");
            return QString();
        }
        // Once per run: a keeper that cannot run would keep every bot from starting.
        QProcess probe;
        probe.setProcessEnvironment(QProcessEnvironment());
        probe.start(path, {QStringLiteral("--probe")});
        if (!probe.waitForFinished(kProbeWaitMs) || probe.exitStatus() != QProcess::NormalExit
            || probe.exitCode() != 0) {
            // UnknownError is also what QProcess gives when no error occurred, so then the exit
            // code is the reason.
            const QString reason = probe.error() == QProcess::UnknownError
                ? QStringLiteral("код %1").arg(probe.exitCode())
                : probe.errorString();
            // After a timeout the probe is still running; it is killed and waited for before the
            // QProcess is destroyed.
            probe.kill();
            probe.waitForFinished(kProbeWaitMs);
            qCWarning(lcKeeper).noquote()
                << QStringLiteral("Сторож процессов бота не запускается (%1): процессы, ушедшие из группы бота, "
                                  "могут пережить его и лаунчер")
                       .arg(reason);
            return QString();
        }
        return path;
    }();
    return program;
}

// Null both for an id that was never registered and for a link that is gone.
KeeperLink *keeperOfBot(qint64 pid)
{
    const auto it = botLinks().find(pid);
    return it == botLinks().end() ? nullptr : it->second.data();
}

} // namespace bf::platform
