#pragma once

#include "fake_accounts.h"
#include "fake_http.h"
#include "fake_news.h"
#include "fake_releases.h"
#include "fake_support.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace bf::fake {

// Route names, "METHOD pattern", for scripts and log filters.
namespace routes {
inline const QString signIn = QStringLiteral("POST /api/v1/instances/auth");
inline const QString check = QStringLiteral("GET /api/v1/instances/check");
inline const QString resend = QStringLiteral("POST /api/v1/auth/verify-email/resend");
inline const QString updates = QStringLiteral("GET /api/v1/updates/{product}");
inline const QString artifacts = QStringLiteral("GET /artifacts/{name}");
inline const QString news = QStringLiteral("GET /api/v1/news");
inline const QString supportContacts = QStringLiteral("GET /api/v1/support/contacts");
inline const QString supportTickets = QStringLiteral("GET /api/v1/support/tickets");
inline const QString supportCreate = QStringLiteral("POST /api/v1/support/tickets");
inline const QString supportTicket = QStringLiteral("GET /api/v1/support/tickets/{id}");
inline const QString supportReply = QStringLiteral("POST /api/v1/support/tickets/{id}/messages");
inline const QString supportClose = QStringLiteral("POST /api/v1/support/tickets/{id}/close");
} // namespace routes

enum class Fault {
    none,
    // Accept the request and never answer.
    stall,
    // Close the connection without an answer.
    drop,
    // The route's answer declared as text/plain.
    wrongContentType,
    // The route's JSON answer wrapped in an array.
    arrayBody,
    // The route's answer cut off in the middle, declared as JSON.
    invalidJson,
    // The route's answer one byte per `delay` (at least 1 ms).
    trickle,
    // Run the route, then close the connection without an answer.
    dropAfterHandling,
};

// How the server treats the next request (or every request) of a route.
struct RouteScript {
    // Answer with this status without running the route: `body` when given,
    // else an error body with the code "scripted".
    std::optional<int> status{};
    std::optional<Json> body{};
    // With `status`: this body exactly, declared as JSON (for bodies that must
    // not go through the JSON library, such as very deep nesting).
    std::optional<QByteArray> rawBody{};
    HeaderList headers{};
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::none;
};

using RouteHandler = std::function<FakeResponse(const FakeRequest &)>;

// The backend's endpoints on loopback: a route table, per-route scripts and a
// log of every request. Answers carry "Connection: close", one request per
// connection.
class FakeBackend : public QObject {
    Q_OBJECT
public:
    explicit FakeBackend(QObject *parent = nullptr);
    ~FakeBackend() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // http://127.0.0.1:<port>
    QString baseUrl() const;

    // pattern: a path whose {name} segments match any one segment.
    void addRoute(const QByteArray &method, const QString &pattern, RouteHandler handler);

    // Applies to every request of the route until cleared.
    void script(const QString &route, RouteScript script);
    // Applies to one request each, before the lasting script; queued in order.
    void scriptOnce(const QString &route, RouteScript script);
    void clearScripts();

    // Every request, in arrival order (bodies and headers as sent, for tests).
    const QList<FakeRequest> &requests() const { return m_log; }
    QList<FakeRequest> requestsTo(const QString &route) const;
    void clearLog() { m_log.clear(); }
    // Requests whose answer is being held back by a delay or a stall.
    int heldCount() const;

    // Prints one line per request; passwords and tokens are masked.
    void setConsoleLog(bool on) { m_consoleLog = on; }
    // The masked one-line form of a request.
    static QString describe(const FakeRequest &request);

    FakeAccounts &accounts() { return m_accounts; }
    FakeReleases &releases() { return m_releases; }
    FakeNews &news() { return m_news; }
    FakeSupport &support() { return m_support; }

Q_SIGNALS:
    void requestLogged(int index);

private:
    struct Route {
        QByteArray method;
        QString pattern;
        QStringList segments;
        RouteHandler handler;
    };

    void onConnection();
    void onReadable(QTcpSocket *socket);
    void dispatch(QTcpSocket *socket, FakeRequest request);
    void answer(QTcpSocket *socket, const FakeResponse &response);
    void trickle(QTcpSocket *socket, QByteArray rest, std::chrono::milliseconds interval);
    const Route *match(FakeRequest &request, bool *pathKnown) const;
    std::optional<RouteScript> takeScript(const QString &route);

    QTcpServer *m_server;
    QList<Route> m_routes;
    QHash<QString, RouteScript> m_lasting;
    QHash<QString, QList<RouteScript>> m_once;
    QList<FakeRequest> m_log;
    QHash<QTcpSocket *, RequestParser> m_parsers;
    QList<QPointer<QTcpSocket>> m_held;
    FakeAccounts m_accounts;
    FakeReleases m_releases;
    FakeNews m_news;
    FakeSupport m_support;
    bool m_consoleLog = false;
};

// The account endpoints: sign-in, session check, confirmation resend.
void installAccountRoutes(FakeBackend &backend);
// The release check and the artefact downloads.
void installReleaseRoutes(FakeBackend &backend);
// The news feed.
void installNewsRoutes(FakeBackend &backend);
// The support desk.
void installSupportRoutes(FakeBackend &backend);

} // namespace bf::fake
