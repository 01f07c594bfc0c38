/*
 * Runs each HTTP request as a coroutine over Qt's network access manager and turns its outcome
 * into a response or an exception. Both public calls go through one exchange, which picks the way
 * to send, arms the timers, suspends until the reply finishes and then sorts the result.
 * Time-outs, the size cap and a throwing sink do not throw where they occur: they set a local
 * variable and queue an abort, and the code after the wait reads those variables in a fixed order.
 * Replies being waited on also stand in a process-wide list, through which they can be aborted
 * together.
 */
#include "backend_client.h"

#include "core/async/pending_work.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <QCoroNetworkReply>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bf {

namespace {

// The replies of every client that a request's frame still waits on. Never
// destroyed: a request's frame may go after the statics do.
std::vector<QPointer<QNetworkReply>> &waitedOn()
{
    static auto *replies = new std::vector<QPointer<QNetworkReply>>;
    return *replies;
}

// Aborts every reply waited on; each frame then goes on with its failure.
bool abortWaits()
{
    // Walks a copy, because an abort can let a request's frame run to its end, and that frame's
    // guard erases from the shared list. The QPointers in the copy turn null if a reply is deleted
    // meanwhile.
    const std::vector<QPointer<QNetworkReply>> replies = waitedOn();
    bool any = false;
    for (const QPointer<QNetworkReply> &reply : replies)
        if (reply && !reply->isFinished()) {
            reply->abort();
            any = true;
        }
    // Delivers queued calls now instead of at the next turn of the event loop, so that whatever
    // the aborts queued runs before this returns.
    if (any)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return any;
}

// Frees the reply once the request's frame is done with it.
struct ReplyGuard {
    QPointer<QNetworkReply> reply;
    explicit ReplyGuard(QNetworkReply *r) : reply(r) { waitedOn().emplace_back(r); }
    ~ReplyGuard()
    {
        auto &all = waitedOn();
        // Entries whose reply was already destroyed are dropped along with this guard's own.
        all.erase(std::remove_if(all.begin(), all.end(), [this](const auto &r) { return !r || r == reply; }),
                  all.end());
        // Deletion is deferred because the frame may be ending inside a signal of this very reply.
        if (reply)
            reply->deleteLater();
    }
    ReplyGuard(const ReplyGuard &) = delete;
    ReplyGuard &operator=(const ReplyGuard &) = delete;
};

// Errors below the HTTP layer: the answer is missing or cut off, whatever
// status may have arrived before.
bool isTransportError(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    // A 404 gives ContentNotFoundError (203), outside the range, so it still counts as an answer.
    // An aborted reply gives OperationCanceledError (5), inside it.
    return (code >= 1 && code <= 199) || error == QNetworkReply::ProtocolUnknownError
        || error == QNetworkReply::ProtocolFailure;
}

// A body that can be read once: the network stack cannot rewind it to send
// the request again, and fails the reply instead.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // QIODevice may have pulled bytes into its own buffer ahead of the reader. With 100 bytes
    // pulled and 10 of them read, this is 0 + 90.
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min(max, qint64(m_data.size() - m_pos));
        memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

// The body must outlive the reply: the caller keeps it until the reply is gone.
QNetworkReply *sendOnce(QNetworkAccessManager &nam, QNetworkRequest req, const QByteArray &method, OneShotBody *body)
{
    // Without this attribute Qt copies a sequential body into a buffer of its own, which it could
    // send from again. An unbuffered upload needs its length up front; nothing has been read yet,
    // so bytesAvailable() is the whole body.
    req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    req.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    return nam.sendCustomRequest(req, method, body);
}

std::string failureText(BackendFailureKind kind, std::optional<int> status)
{
    // A badResponse with status 503 reads "backend request failed: badResponse (status 503)".
    std::string text = "backend request failed: " + backendFailureKindName(kind).toStdString();
    if (status)
        text += " (status " + std::to_string(*status) + ")";
    return text;
}

} // namespace

BackendFailure::BackendFailure(BackendFailureKind kind, std::optional<int> status)
    : std::runtime_error(failureText(kind, status)), m_kind(kind), m_status(status)
{
}

QString backendFailureKindName(BackendFailureKind kind)
{
    switch (kind) {
    case BackendFailureKind::connectionTimeout:
        return QStringLiteral("connectionTimeout");
    case BackendFailureKind::receiveTimeout:
        return QStringLiteral("receiveTimeout");
    case BackendFailureKind::badResponse:
        return QStringLiteral("badResponse");
    case BackendFailureKind::connectionError:
        return QStringLiteral("connectionError");
    }
    return QStringLiteral("unknown");
}

bool isJsonContentType(const QByteArray &contentType)
{
    // "Application/JSON; charset=utf-8" becomes "application/json". An empty header still splits
    // into one empty piece, so first() is valid and the result is false.
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    if (mime == "application/json" || mime == "text/json")
        return true;
    return mime.startsWith("application/") && mime.endsWith("+json");
}

BackendClient::BackendClient(BackendClientOptions options)
    : m_options(options), m_nam(std::make_unique<QNetworkAccessManager>())
{
    m_nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    registerPendingWorkEnd(&abortWaits);
}

BackendClient::~BackendClient() = default;

QCoro::Task<BackendResponse> BackendClient::send(BackendRequest request)
{
    co_return co_await exchange(std::move(request), nullptr);
}

QCoro::Task<BackendResponse> BackendClient::stream(BackendRequest request, StreamSink sink)
{
    // The sink is a parameter held in this coroutine's frame, which stays alive while it awaits,
    // so the pointer is valid for the whole exchange.
    co_return co_await exchange(std::move(request), &sink);
}

// A null sink selects the whole-body form; the size cap and the JSON decoding apply only to that
// form.
QCoro::Task<BackendResponse> BackendClient::exchange(BackendRequest request, const StreamSink *sink)
{
    QNetworkRequest req(request.url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (sink) {
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    }
    // setRawHeader replaces an earlier value, so a name listed twice is sent with its last value.
    for (const auto &[name, value] : request.headers)
        req.setRawHeader(name, value);

    QByteArray payload;
    if (request.body) {
        // Set after the caller's headers, so it replaces a Content-Type given there.
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        payload = dumpJson(*request.body);
    }

    QNetworkReply *raw = nullptr;
    // Deleted after the reply (declared before its guard).
    std::shared_ptr<OneShotBody> oneShot;
    // The deleter posts the deletion because the guard only posts the reply's. The guard is
    // destroyed first, so the reply's deletion is queued ahead of the body's.
    if (request.sendOnce && request.method != "GET")
        oneShot.reset(new OneShotBody(payload), [](OneShotBody *body) { body->deleteLater(); });
    // A body given with GET is not sent. A DELETE with a body takes the custom request at the end,
    // since deleteResource() has no place for one.
    if (request.method == "GET")
        raw = m_nam->get(req);
    else if (oneShot)
        raw = sendOnce(*m_nam, req, request.method, oneShot.get());
    else if (request.method == "POST")
        raw = m_nam->post(req, payload);
    else if (request.method == "PUT")
        raw = m_nam->put(req, payload);
    else if (request.method == "DELETE" && !request.body)
        raw = m_nam->deleteResource(req);
    else
        raw = m_nam->sendCustomRequest(req, request.method, payload);
    ReplyGuard guard(raw);

    // One timer: the connect time-out until the request is on the wire, then the
    // receive time-out, restarted by every sign of progress.
    const Millis receiveTimeout = request.receiveTimeout.value_or(m_options.receiveTimeout);
    QTimer timer;
    timer.setSingleShot(true);
    bool receiving = false;
    std::optional<BackendFailureKind> timedOut;
    // The switch is one way: once receiving is set, a later expiry is reported as receiveTimeout.
    // Starting a running timer restarts its full interval.
    auto toReceiving = [&] {
        receiving = true;
        timer.start(receiveTimeout);
    };
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        timedOut = receiving ? BackendFailureKind::receiveTimeout : BackendFailureKind::connectionTimeout;
        // Queued, so that the reply does not finish (and this frame resume)
        // inside the timer's own signal.
        if (guard.reply)
            QMetaObject::invokeMethod(guard.reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    });
    // With the timer as context object, these connections end with the frame. The reply lives on
    // until its deferred deletion, and a late signal would otherwise reach destroyed locals.
    QObject::connect(raw, &QNetworkReply::requestSent, &timer, toReceiving);
    QObject::connect(raw, &QNetworkReply::uploadProgress, &timer, [&](qint64 sent, qint64) {
        // A report of 0 bytes sent does not show that the request is on the wire, so the connect
        // time-out keeps running.
        if (sent > 0)
            toReceiving();
    });
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &timer, toReceiving);
    QObject::connect(raw, &QNetworkReply::downloadProgress, &timer, toReceiving);
    timer.start(m_options.connectTimeout);

    std::exception_ptr sinkError;
    auto drain = [&] {
        if (sinkError)
            return;
        // Read before the status is checked, so that a redirect's body is discarded instead of
        // piling up in the reply.
        const QByteArray piece = raw->readAll();
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect's body is never what was asked for.
        if (piece.isEmpty() || (status >= 300 && status < 400) || !sink->chunk)
            return;
        // An exception must not travel through Qt's signal delivery. It is kept here, further
        // pieces are ignored, and it is rethrown after the wait.
        try {
            sink->chunk(piece);
        } catch (...) {
            sinkError = std::current_exception();
            QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    };
    if (sink) {
        QObject::connect(raw, &QNetworkReply::readyRead, &timer, drain);
        if (sink->progress)
            QObject::connect(raw, &QNetworkReply::downloadProgress, &timer, [&](qint64 received, qint64 total) {
                // The network stack reports the received count as the total at
                // the end; only an announced length is a total.
                sink->progress(received, raw->hasRawHeader("Content-Length") ? total : -1);
            });
    }
    // Unlike the first timer, this one is never restarted by progress. Its expiry is reported as
    // receiveTimeout even if the request was still connecting.
    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&overall, &QTimer::timeout, &overall, [&] {
        timedOut = BackendFailureKind::receiveTimeout;
        if (guard.reply)
            QMetaObject::invokeMethod(guard.reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    });
    if (m_options.totalTimeout)
        overall.start(*m_options.totalTimeout);
    bool oversized = false;
    if (const auto cap = sink ? std::nullopt : m_options.maxBodyBytes) {
        QObject::connect(raw, &QNetworkReply::downloadProgress, &timer, [&, cap = *cap](qint64 received, qint64 total) {
            // With a cap of 1000, an announced total of 5000 aborts at the first report; an
            // unknown total of -1 passes, and the abort comes once more than 1000 bytes have been
            // received.
            if (oversized || (received <= cap && total <= cap))
                return;
            oversized = true;
            if (guard.reply)
                QMetaObject::invokeMethod(guard.reply.data(), &QNetworkReply::abort, Qt::QueuedConnection);
        });
    }

    if (!raw->isFinished())
        co_await raw;
    timer.stop();
    overall.stop();
    // The reply can be destroyed during the wait, which leaves raw dangling, so this check must
    // come before any further use of raw.
    if (!guard.reply)
        throw BackendFailure(BackendFailureKind::connectionError);
    // Hands over bytes still unread when the reply finished. The sink may throw here too, so
    // sinkError is tested only afterwards.
    if (sink && !sinkError && !timedOut && !isTransportError(raw->error()))
        drain();
    if (sinkError)
        std::rethrow_exception(sinkError);

    // The client's own aborts also show up as a transport error, so their causes are tested before
    // the reply's error; otherwise a time-out would be reported as connectionError.
    if (timedOut)
        throw BackendFailure(*timedOut);
    if (oversized)
        throw BackendFailure(BackendFailureKind::badResponse);
    const QVariant statusAttribute = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = raw->error();
    // If the connection drops after a 200 status arrived, the failure is a connectionError that
    // carries 200.
    if (isTransportError(error))
        throw BackendFailure(BackendFailureKind::connectionError,
                             statusAttribute.isValid() ? std::optional<int>(statusAttribute.toInt()) : std::nullopt);
    if (!statusAttribute.isValid())
        throw BackendFailure(BackendFailureKind::badResponse);
    const int status = statusAttribute.toInt();
    // Statuses such as 404 go on to become a normal response, although Qt reports an error for
    // them as well.
    if (status >= 500)
        throw BackendFailure(BackendFailureKind::badResponse, status);

    BackendResponse response;
    response.status = status;
    response.contentType = raw->rawHeader("Content-Type");
    response.location = raw->rawHeader("Location");
    if (sink)
        co_return response;
    response.body = raw->readAll();
    // The progress counts may differ from the bytes read, for instance when the body was
    // compressed in transfer, so the cap is applied again to the real size.
    if (m_options.maxBodyBytes && response.body.size() > *m_options.maxBodyBytes)
        throw BackendFailure(BackendFailureKind::badResponse);
    if (isJsonContentType(response.contentType))
        response.json = parseJson(response.body);
    co_return response;
}

} // namespace bf
