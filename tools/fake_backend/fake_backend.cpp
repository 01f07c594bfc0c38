#include "fake_backend.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace bf::fake {

namespace {

QString maskJson(Json value)
{
    static const char *secret[] = {"password", "bot_token", "token", "new_password"};
    if (value.is_object())
        for (const char *key : secret)
            if (value.contains(key))
                value[key] = "<hidden>";
    return QString::fromStdString(value.dump());
}

} // namespace

FakeBackend::FakeBackend(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeBackend::onConnection);
    installAccountRoutes(*this);
    installReleaseRoutes(*this);
    installNewsRoutes(*this);
    installSupportRoutes(*this);
}

FakeBackend::~FakeBackend()
{
    for (const auto &socket : std::as_const(m_held))
        if (socket)
            socket->abort();
}

bool FakeBackend::listen(quint16 port) { return m_server->listen(QHostAddress::LocalHost, port); }

quint16 FakeBackend::port() const { return m_server->serverPort(); }

QString FakeBackend::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void FakeBackend::addRoute(const QByteArray &method, const QString &pattern, RouteHandler handler)
{
    m_routes.append(Route{method, pattern, pattern.split(QLatin1Char('/')), std::move(handler)});
}

void FakeBackend::script(const QString &route, RouteScript script) { m_lasting.insert(route, std::move(script)); }

void FakeBackend::scriptOnce(const QString &route, RouteScript script) { m_once[route].append(std::move(script)); }

void FakeBackend::clearScripts()
{
    m_lasting.clear();
    m_once.clear();
}

QList<FakeRequest> FakeBackend::requestsTo(const QString &route) const
{
    QList<FakeRequest> found;
    for (const FakeRequest &request : m_log)
        if (request.route == route)
            found.append(request);
    return found;
}

int FakeBackend::heldCount() const
{
    int n = 0;
    for (const auto &socket : m_held)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

QString FakeBackend::describe(const FakeRequest &request)
{
    QString line = QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    QUrlQuery query = request.query;
    if (query.hasQueryItem(QStringLiteral("token"))) {
        query.removeAllQueryItems(QStringLiteral("token"));
        query.addQueryItem(QStringLiteral("token"), QStringLiteral("<hidden>"));
    }
    if (!query.isEmpty())
        line += QLatin1Char('?') + query.toString(QUrl::FullyDecoded);
    QStringList headers;
    for (const auto &[name, value] : request.headers) {
        const bool secret = name.compare("Authorization", Qt::CaseInsensitive) == 0
            || name.compare("Cookie", Qt::CaseInsensitive) == 0;
        QString shown = QString::fromUtf8(value);
        if (secret)
            shown = shown.startsWith(QLatin1String("Bearer ")) ? QStringLiteral("Bearer <hidden>")
                                                               : QStringLiteral("<hidden>");
        headers.append(QString::fromLatin1(name) + QStringLiteral(": ") + shown);
    }
    line += QStringLiteral(" [") + headers.join(QStringLiteral("; ")) + QLatin1Char(']');
    if (!request.body.isEmpty()) {
        if (auto json = request.json())
            line += QLatin1Char(' ') + maskJson(*json);
        else
            line += QStringLiteral(" <%1 bytes>").arg(request.body.size());
    }
    return line;
}

void FakeBackend::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_parsers.insert(socket, RequestParser());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_parsers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeBackend::onReadable(QTcpSocket *socket)
{
    auto it = m_parsers.find(socket);
    if (it == m_parsers.end()) {
        // One request per connection: anything after it is ignored.
        socket->readAll();
        return;
    }
    const RequestParser::State state = it->feed(socket->readAll());
    if (state == RequestParser::State::incomplete)
        return;
    const RequestParser parser = *it;
    m_parsers.erase(it);
    if (state == RequestParser::State::invalid)
        answer(socket, FakeResponse::error(parser.errorStatus(), QStringLiteral("bad_request")));
    else
        dispatch(socket, parser.request());
}

const FakeBackend::Route *FakeBackend::match(FakeRequest &request, bool *pathKnown) const
{
    const QStringList segments = request.path.split(QLatin1Char('/'));
    *pathKnown = false;
    for (const Route &route : m_routes) {
        if (route.segments.size() != segments.size())
            continue;
        QHash<QString, QString> params;
        bool same = true;
        for (qsizetype i = 0; i < segments.size() && same; ++i) {
            const QString &part = route.segments[i];
            if (part.startsWith(QLatin1Char('{')) && part.endsWith(QLatin1Char('}')) && !segments[i].isEmpty())
                params.insert(part.mid(1, part.size() - 2), segments[i]);
            else
                same = part == segments[i];
        }
        if (!same)
            continue;
        *pathKnown = true;
        if (route.method != request.method)
            continue;
        request.params = params;
        request.route = QString::fromLatin1(route.method) + QLatin1Char(' ') + route.pattern;
        return &route;
    }
    return nullptr;
}

std::optional<RouteScript> FakeBackend::takeScript(const QString &route)
{
    auto once = m_once.find(route);
    if (once != m_once.end() && !once->isEmpty()) {
        RouteScript script = once->takeFirst();
        if (once->isEmpty())
            m_once.erase(once);
        return script;
    }
    auto lasting = m_lasting.constFind(route);
    if (lasting != m_lasting.constEnd())
        return *lasting;
    return std::nullopt;
}

void FakeBackend::dispatch(QTcpSocket *socket, FakeRequest request)
{
    bool pathKnown = false;
    const Route *route = match(request, &pathKnown);
    m_log.append(request);
    if (m_consoleLog)
        std::fprintf(stderr, "fake_backend: %s\n", qPrintable(describe(request)));
    Q_EMIT requestLogged(m_log.size() - 1);

    if (!route) {
        answer(socket,
               pathKnown ? FakeResponse::error(405, QStringLiteral("method_not_allowed"))
                         : FakeResponse::error(404, QStringLiteral("not_found")));
        return;
    }
    const RouteScript script = takeScript(request.route).value_or(RouteScript{});
    if (script.fault == Fault::stall) {
        m_held.append(socket);
        return;
    }
    if (script.fault == Fault::drop) {
        socket->disconnectFromHost();
        return;
    }

    FakeResponse response;
    if (script.status && script.rawBody) {
        response.status = *script.status;
        response.body = *script.rawBody;
    } else if (script.status) {
        response = script.body ? FakeResponse::json(*script.status, *script.body)
                               : FakeResponse::error(*script.status, QStringLiteral("scripted"));
    } else {
        response = route->handler(request);
    }
    response.headers += script.headers;
    if (script.fault == Fault::dropAfterHandling) {
        socket->disconnectFromHost();
        return;
    }
    switch (script.fault) {
    case Fault::wrongContentType:
        response.contentType = "text/plain; charset=utf-8";
        break;
    case Fault::arrayBody:
        response.body = '[' + response.body + ']';
        break;
    case Fault::invalidJson:
        response.contentType = "application/json";
        response.body = response.body.left(std::max<qsizetype>(1, response.body.size() / 2));
        if (response.body == "{")
            response.body = "{\"bot_token\":";
        break;
    default:
        break;
    }

    if (script.fault == Fault::trickle) {
        m_held.append(socket);
        trickle(socket, response.serialize(), std::max(script.delay, std::chrono::milliseconds(1)));
        return;
    }
    if (script.delay.count() > 0) {
        m_held.append(socket);
        QTimer::singleShot(script.delay, socket, [this, socket, response] { answer(socket, response); });
        return;
    }
    answer(socket, response);
}

void FakeBackend::answer(QTcpSocket *socket, const FakeResponse &response)
{
    m_held.removeAll(QPointer<QTcpSocket>(socket));
    m_held.removeAll(QPointer<QTcpSocket>());
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (response.stream) {
        response.stream(socket);
        return;
    }
    socket->write(response.serialize());
    socket->disconnectFromHost();
}

void FakeBackend::trickle(QTcpSocket *socket, QByteArray rest, std::chrono::milliseconds interval)
{
    if (socket->state() != QAbstractSocket::ConnectedState || rest.isEmpty()) {
        m_held.removeAll(QPointer<QTcpSocket>(socket));
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
        return;
    }
    socket->write(rest.left(1));
    QTimer::singleShot(interval, socket,
                       [this, socket, rest = rest.mid(1), interval] { trickle(socket, rest, interval); });
}

} // namespace bf::fake
