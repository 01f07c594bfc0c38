#include "port_probe.h"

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
    auto timer = clock.createTimer();
    QObject::connect(timer.get(), &Timer::timeout, &over, [&] { over.set(); });
    timer->start(limit);
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(port));
    co_await over.wait();
    socket->disconnect(&over);
    socket->abort();
    co_return connected;
}

} // namespace bf
