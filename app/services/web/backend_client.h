#pragma once

#include "core/json.h"
#include "core/time/clock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class QNetworkAccessManager;

namespace bf {

// Request headers in the order they are sent.
using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct BackendClientOptions {
    // Until the request is on the wire.
    Millis connectTimeout{8000};
    // From then on, the longest silence between received bytes.
    Millis receiveTimeout{8000};
    // The longest a request may take in all, so that a trickle of bytes
    // cannot hold it open; none is no limit.
    std::optional<Millis> totalTimeout{};
    // A longer answer body read whole is refused as malformed (badResponse);
    // none is no limit. A streamed body goes to its sink, which bounds it.
    std::optional<qint64> maxBodyBytes{};
};

// Why a request produced no answer that the client's own code sees.
enum class BackendFailureKind {
    connectionTimeout,
    receiveTimeout,
    // A status of 500 or more, or none at all.
    badResponse,
    connectionError,
};

// The failure class of the HTTP client: time-outs, transport errors and
// statuses of 500 and above. Its text names the kind only (never a URL, header
// or body, which may carry credentials).
class BackendFailure : public std::runtime_error {
public:
    BackendFailure(BackendFailureKind kind, std::optional<int> status = std::nullopt);
    BackendFailureKind kind() const { return m_kind; }
    std::optional<int> status() const { return m_status; }

private:
    BackendFailureKind m_kind;
    std::optional<int> m_status;
};

QString backendFailureKindName(BackendFailureKind kind);

struct BackendRequest {
    QByteArray method = "GET";
    // Sent exactly as given: callers pass the URL they checked.
    QUrl url;
    Headers headers;
    // Sent as a JSON object in its member order.
    std::optional<Json> body;
    // Replaces the client's receive time-out for this request.
    std::optional<Millis> receiveTimeout;
    // Never sent a second time by the network stack (which repeats a request
    // whose connection dropped before the answer): for a POST that creates
    // something. Such a drop is a connectionError.
    bool sendOnce = false;
};

// An answer below 500.
struct BackendResponse {
    int status = 0;
    QByteArray contentType;
    // The Location header of a redirect (never followed by the client).
    QByteArray location;
    QByteArray body;
    // Decoded only when the answer declares a JSON content type and the body
    // parses; otherwise the body stays text.
    std::optional<Json> json;

    bool isJsonObject() const { return json && json->is_object(); }
    QString text() const { return QString::fromUtf8(body); }
};

// Receives a streamed answer's body instead of the response.
struct StreamSink {
    // Each received piece of a non-redirect answer; a throw aborts the request
    // and passes through `stream`.
    std::function<void(const QByteArray &)> chunk;
    // Bytes received so far and the announced total (-1 or 0 when unknown).
    std::function<void(qint64 received, qint64 total)> progress;
};

// application/json or any application/...+json, parameters ignored.
bool isJsonContentType(const QByteArray &contentType);

// One HTTP client over its own network access manager. Redirects are never
// followed (a 3xx comes back as a response), so credentials stay with the host
// they were meant for. Must outlive the requests it runs.
class BackendClient {
public:
    explicit BackendClient(BackendClientOptions options);
    ~BackendClient();
    BackendClient(const BackendClient &) = delete;
    BackendClient &operator=(const BackendClient &) = delete;

    const BackendClientOptions &options() const { return m_options; }

    // The answer when its status is below 500; throws BackendFailure otherwise.
    QCoro::Task<BackendResponse> send(BackendRequest request);
    // The same, with the body handed to `sink` as it arrives (the response's
    // body stays empty). No cookies and no cached credentials are sent.
    QCoro::Task<BackendResponse> stream(BackendRequest request, StreamSink sink);

private:
    QCoro::Task<BackendResponse> exchange(BackendRequest request, const StreamSink *sink);

    BackendClientOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_nam;
};

} // namespace bf
