// Linux: a bot that an earlier launcher left running is held by a pidfd. Its
// tree is swept by a keeper in watch mode, which holds the same pidfd: the
// sweep runs in a process of its own, never on the launcher's UI thread, and
// still runs when the launcher ends.
#include "platform/linux/keeper_link.h"
#include "platform/linux/process_scan.h"
#include "platform/linux/tree_sweep.h"
#include "platform/process_tree.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace bf::platform {

namespace {

Q_LOGGING_CATEGORY(lcForeign, "quenvale.bot")

// A keeper that watches the tree held by `handle`. It owns itself and goes
// once it has ended: a sweep under way is never cut short by the end of the
// object that asked for it.
QPointer<KeeperLink> startWatchKeeper(qint64 pid, int handle, const std::string &mark)
{
    const QString program = keeperProgram();
    if (program.isEmpty())
        return {};
    // Held here while it lives: one that lives to the launcher's end is held on
    // purpose, which a leak check at exit then sees.
    static auto *live = new std::vector<QProcess *>;
    auto *keeper = live->emplace_back(new QProcess);
    QObject::connect(keeper, &QObject::destroyed,
                     [keeper] { live->erase(std::find(live->begin(), live->end(), keeper)); });
    KeeperLink *link = KeeperLink::create(keeper);
    if (!link) {
        keeper->deleteLater();
        return {};
    }
    const int keeperEnd = link->keeperEnd();
    keeper->setProgram(program);
    keeper->setArguments(link->linkArguments()
                         + QStringList{QStringLiteral("--watch"), QString::number(pid), QStringLiteral("--pidfd"),
                                       QString::number(handle)});
    keeper->setProcessEnvironment(QProcessEnvironment());
    keeper->setStandardInputFile(QProcess::nullDevice());
    keeper->setStandardOutputFile(QProcess::nullDevice());
    keeper->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: only its two descriptors are
    // inherited.
    keeper->setChildProcessModifier([keeperEnd, handle] {
        ::fcntl(keeperEnd, F_SETFD, 0);
        ::fcntl(handle, F_SETFD, 0);
    });
    QObject::connect(keeper, &QProcess::finished, keeper, &QObject::deleteLater);
    QObject::connect(keeper, &QProcess::errorOccurred, keeper, [keeper](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcForeign).noquote()
            << QStringLiteral("Сторож процессов бота не запущен (%1): бот остановится только со своей группой")
                   .arg(keeper->errorString());
        keeper->deleteLater();
    });
    keeper->start(QIODevice::ReadOnly);
    link->keeperStarted();
    // The mark is a secret of the bot: it travels on the link, never in the
    // keeper's arguments or environment.
    link->send("mark " + QByteArray::fromStdString(mark) + "\n");
    return link;
}

} // namespace

std::unique_ptr<ForeignProcess> ForeignProcess::open(qint64 pid, const std::function<bool(qint64 pid)> &isIt)
{
    if (pid <= 0 || pid == ::getpid())
        return nullptr;
    const int handle = pidfdOpen(pid_t(pid));
    if (handle < 0)
        return nullptr;
    std::unique_ptr<ForeignProcess> process(new ForeignProcess(pid, handle));
    // Judged once held: while the pidfd's process still runs after the
    // judgement, what was read under its id was that process.
    if (!readProcEntry(pid_t(pid)) || (isIt && !isIt(pid)) || process->hasEnded() || !pidfdSignal(handle, 0))
        return nullptr;
    return process;
}

ForeignProcess::ForeignProcess(qint64 pid, int handle) : m_pid(pid), m_handle(handle)
{
    // A pidfd becomes readable when its process ends.
    auto *notifier = new QSocketNotifier(m_handle, QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        m_ended = true;
        Q_EMIT finished();
    });
}

ForeignProcess::~ForeignProcess() { ::close(m_handle); }

bool ForeignProcess::hasEnded() const { return m_ended || pidfdEnded(m_handle); }

void ForeignProcess::killTree()
{
    if (hasEnded())
        return;
    if (auto *keeper = qobject_cast<KeeperLink *>(m_keeper.data())) {
        keeper->endTree();
        return;
    }
    // Without a keeper, its group: stopped first, so that it cannot end and
    // pass its id on before the group's kill.
    const pid_t pid = pid_t(m_pid);
    pidfdSignal(m_handle, SIGSTOP);
    if (!hasEnded() && ::getpgid(pid) == pid)
        ::kill(-pid, SIGKILL);
    pidfdSignal(m_handle, SIGKILL);
}

void ForeignProcess::kill()
{
    if (!hasEnded())
        pidfdSignal(m_handle, SIGKILL);
}

void ForeignProcess::guardTree(const std::string &mark)
{
    if (hasEnded() || m_keeper)
        return;
    m_keeper = startWatchKeeper(m_pid, m_handle, mark);
}

} // namespace bf::platform
