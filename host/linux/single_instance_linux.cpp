// Linux: a lock file held with flock (released by the kernel when the process
// ends, so it is never stale) and a local socket on which the first instance
// answers "show" requests, both in a runtime folder that only this user may use.
#include "single_instance.h"

#include "instance_hash.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kSearchTries = 30;
constexpr int kIntervalMs = 100;
constexpr int kStartingLimitMs = 30000;
constexpr int kClosingLimitMs = 30000;
constexpr int kAnswerLimitMs = 300;

void warn(const QString &text) { std::fprintf(stderr, "launcher_bf: %s\n", qPrintable(text)); }

// $XDG_RUNTIME_DIR/launcher_bf, else /tmp/launcher_bf-<uid>; created 0700 and
// refused unless it is a real folder of this user that nobody else may enter.
QString privateRuntimeFolder(QString *error)
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg))
        ? QString::fromLocal8Bit(xdg) + QStringLiteral("/launcher_bf")
        : QStringLiteral("/tmp/launcher_bf-%1").arg(::geteuid());
    const QByteArray path = QFile::encodeName(base);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("cannot create %1: %2").arg(base, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        *error = QStringLiteral("%1 is not a private folder of this user").arg(base);
        return {};
    }
    return base;
}

enum class Answer { None, Shown, Starting, Closing };

// One request to the running instance; None when nobody answers in time.
Answer ask(const QString &socketPath)
{
    // Short limits: a first instance that does not answer at once counts as a
    // miss, so that a hung one delays a start by seconds, not minutes.
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kAnswerLimitMs))
        return Answer::None;
    socket.write("show\n");
    if (!socket.waitForBytesWritten(kAnswerLimitMs))
        return Answer::None;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < 64 && socket.waitForReadyRead(kAnswerLimitMs))
        reply += socket.readAll();
    reply = reply.trimmed();
    if (reply == "shown")
        return Answer::Shown;
    if (reply == "starting")
        return Answer::Starting;
    if (reply == "closing")
        return Answer::Closing;
    return Answer::None;
}
} // namespace

struct SingleInstance::Private {
    QString executablePath;
    QString lockPath;
    QString socketPath;
    int lockFd = -1;
    QLocalServer *server = nullptr;
    QPointer<QQuickWindow> window;
    bool shown = false;
    bool closing = false;

    bool locked = false;

    bool tryLock()
    {
        locked = lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) == 0;
        return locked;
    }
};

SingleInstance::SingleInstance(const QString &executablePath, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->executablePath = QFileInfo(executablePath).canonicalFilePath();
    if (d->executablePath.isEmpty())
        d->executablePath = executablePath;
}

SingleInstance::~SingleInstance()
{
    if (d->server)
        d->server->close();
    if (d->lockFd >= 0)
        ::close(d->lockFd);
}

SingleInstance::Claim SingleInstance::claim()
{
    QString error;
    const QString folder = privateRuntimeFolder(&error);
    if (folder.isEmpty()) {
        warn(error + QStringLiteral("; starting without the single-instance guard"));
        return Claim::First;
    }
    const QString name = QString::fromStdU16String(bf::hostcore::hex16<char16_t>(
        bf::hostcore::fnv1a64(std::u16string_view(reinterpret_cast<const char16_t *>(d->executablePath.utf16()),
                                                  static_cast<std::size_t>(d->executablePath.size())))));
    d->lockPath = folder + QLatin1Char('/') + name + QStringLiteral(".lock");
    d->socketPath = folder + QLatin1Char('/') + name + QStringLiteral(".sock");
    d->lockFd = ::open(QFile::encodeName(d->lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (d->lockFd < 0) {
        warn(QStringLiteral("cannot open %1: %2; starting without the single-instance guard")
                 .arg(d->lockPath, QString::fromLocal8Bit(std::strerror(errno))));
        return Claim::First;
    }
    if (d->tryLock())
        return Claim::First;

    int misses = 0;
    QElapsedTimer starting;
    for (;;) {
        switch (ask(d->socketPath)) {
        case Answer::Shown:
            return Claim::HandedOver;
        case Answer::Starting:
            if (!starting.isValid())
                starting.start();
            if (starting.elapsed() >= kStartingLimitMs)
                return Claim::Beside;
            break;
        case Answer::Closing: {
            // Let it end, then take its place as the first instance.
            QElapsedTimer closing;
            closing.start();
            while (!d->tryLock()) {
                if (closing.elapsed() >= kClosingLimitMs)
                    return Claim::Beside;
                QThread::msleep(kIntervalMs);
            }
            return Claim::First;
        }
        case Answer::None:
            if (d->tryLock()) // it ended meanwhile
                return Claim::First;
            if (++misses >= kSearchTries) {
                QThread::msleep(kIntervalMs); // every miss waits its 100 ms
                return Claim::Beside;
            }
            break;
        }
        QThread::msleep(kIntervalMs);
    }
}

void SingleInstance::attachWindow(QQuickWindow *window)
{
    d->window = window;
    if (d->server)
        return;
    if (!d->locked)
        return; // beside another instance the socket is not ours
    d->server = new QLocalServer(this);
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(d->socketPath);
    if (!d->server->listen(d->socketPath)) {
        warn(QStringLiteral("cannot listen on %1: %2").arg(d->socketPath, d->server->errorString()));
        return;
    }
    connect(d->server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = d->server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray request = socket->readLine().trimmed();
                QByteArray reply = "unknown\n";
                if (request == "show") {
                    if (d->closing || !d->window) {
                        reply = "closing\n";
                    } else if (!d->shown) {
                        reply = "starting\n";
                    } else {
                        if (d->window->windowState() & Qt::WindowMinimized)
                            d->window->showNormal();
                        d->window->raise();
                        d->window->requestActivate();
                        reply = "shown\n";
                    }
                }
                socket->write(reply);
                socket->disconnectFromServer();
            });
        }
    });
}

void SingleInstance::windowShown() { d->shown = true; }

void SingleInstance::beginClose() { d->closing = true; }
