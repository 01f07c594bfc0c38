#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <optional>
#include <utility>

class QTcpSocket;

namespace bf::fake {

using Json = nlohmann::ordered_json;
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One request as the server received it.
struct FakeRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;
    // "METHOD pattern" of the route it matched; empty when none did.
    QString route;
    // Values of the route's {name} segments.
    QHash<QString, QString> params;

    // The first header of that name (case-insensitive), or none.
    std::optional<QByteArray> header(const QByteArray &name) const;
    // The body as JSON, or none when it does not parse.
    std::optional<Json> json() const;
    // The token of "Authorization: Bearer ...", or none.
    std::optional<QString> bearerToken() const;
};

struct FakeResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    HeaderList headers;
    // When set, writes the whole answer to the socket itself (slowly, without
    // a length, cut off) instead of `serialize`.
    std::function<void(QTcpSocket *)> stream;

    static FakeResponse json(int status, const Json &body);
    // {"error": {"code": code, "message": message}}
    static FakeResponse error(int status, const QString &code, const QString &message = QString());

    QByteArray serialize() const;
};

// Incremental parser of one HTTP/1.1 request (Content-Length bodies only).
class RequestParser {
public:
    enum class State { incomplete, complete, invalid };

    State feed(const QByteArray &bytes);
    const FakeRequest &request() const { return m_request; }
    // The status to answer an invalid request with.
    int errorStatus() const { return m_errorStatus; }

private:
    State fail(int status);

    QByteArray m_buffer;
    bool m_headDone = false;
    qsizetype m_bodyLength = 0;
    int m_errorStatus = 400;
    FakeRequest m_request;
};

// The reason phrase of a status.
QByteArray reasonPhrase(int status);

} // namespace bf::fake
