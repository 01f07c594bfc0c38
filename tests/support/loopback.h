#pragma once

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

#include <algorithm>

namespace bf::test {

// The first port the system hands to sockets bound to port 0 and to outgoing
// connections (Linux's ip_local_port_range; Windows starts at 49152).
inline int ephemeralPortsStart()
{
    int start = 49152;
#ifdef Q_OS_LINUX
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly))
        start =
            std::min(start, QString::fromLatin1(range.readAll()).simplified().section(QLatin1Char(' '), 0, 0).toInt());
#endif
    return start;
}

// A loopback port that nothing listens on. Taken below the system's range of
// ephemeral ports: a port from that range, given back, can be handed at once
// to another test's connection or server, and the bot meant to listen there
// then cannot, or the channel reaches the wrong peer.
inline quint16 closedLoopbackPort()
{
    const int end = ephemeralPortsStart();
    const int begin = std::max(1024, end - 12000);
    for (int attempt = 0; end - begin >= 1000 && attempt < 100; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(begin, end));
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, port))
            return port;
    }
    QTcpServer server; // a system whose ephemeral range leaves no room below it
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace bf::test
