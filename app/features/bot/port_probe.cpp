/*
 * Tries a loopback connection and waits for whichever comes first: the connection, an error or the
 * limit.
 */
#include "port_probe.h"

#include "core/async/await_within.h"
#include "core/async/ready_signal.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace bf {

QCoro::Task<bool> portBusy(int port, Clock &clock, Millis limit)
{
    if (port <= 0 || port > 65535)
        co_return false;
    auto socket = std::make_unique<QTcpSocket>();
    ReadySignal over;
    bool connected = false;
    QObject::connect(socket.get(), &QTcpSocket::connected, &over, [&] {
        connected = true;
        over.set();
    });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &over, [&] { over.set(); });
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(port));
    co_await waitWithin(over, limit, clock);
    // The lambdas write to locals of this coroutine; they are cut off first so that nothing
    // abort() emits can reach them.
    socket->disconnect(&over);
    socket->abort();
    co_return connected;
}

} // namespace bf
