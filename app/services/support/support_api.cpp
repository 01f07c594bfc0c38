/*
 * Sends the support requests and checks their answers in stages. A ticket operation builds its
 * path and payload and goes through _send, which makes the URL and headers, awaits the response
 * and lets readAnswer check the status and the JSON. readTickets or readDetail then turns that
 * JSON into records, and a failed stage ends in a SupportException. The contacts take a path of
 * their own, without a token, where a BackendFailure gives an empty record instead.
 */
#include "support_api.h"

#include "services/web/bounded_client_options.h"

namespace bf {

BackendClientOptions SupportApi::defaultOptions() { return boundedClientOptions(); }

SupportApi::SupportApi(BackendClientOptions options) : BackendApi(options) {}

QString SupportApi::ticketPath(const QString &id)
{
    // Percent-encoding leaves dots as they are, so "." and ".." would still act as path steps in a
    // URL, and an empty id would name the list rather than one ticket.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        throw SupportException(SupportErrorKind::notFound);
    // The slash is encoded too: the id "a/b" gives "/tickets/a%2Fb", still one segment. The
    // encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    return QStringLiteral("/tickets/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QCoro::Task<SupportContacts> SupportApi::contacts(QString baseUrl)
{
    const auto url = endpointUrl(baseUrl, QStringLiteral("/support/contacts"));
    if (!url)
        co_return SupportContacts{};
    BackendRequest request;
    request.url = *url;
    try {
        co_return readContacts(co_await http().send(request));
    } catch (const BackendFailure &) {
    }
    co_return SupportContacts{};
}

SupportContacts SupportApi::readContacts(const BackendResponse &response)
{
    // Stricter than the ticket answers: another 2xx status, or a JSON array, also gives the empty
    // record.
    if (response.status == 200 && response.isJsonObject())
        return SupportContacts::fromJson(*response.json);
    return SupportContacts{};
}

QCoro::Task<Json> SupportApi::_send(QByteArray method, QString baseUrl, QString path, QString token,
                                    std::optional<Json> body)
{
    // The path must begin with a slash, since it is joined to "/support" as it stands.
    const auto url = endpointUrl(baseUrl, QStringLiteral("/support") + path);
    if (!url)
        throw SupportException(SupportErrorKind::insecureUrl);
    BackendRequest request;
    request.method = method;
    request.url = *url;
    request.headers = botHeaders(token);
    // Stays nullopt for the GET requests and for close, which posts without a body.
    request.body = std::move(body);
    // A ticket or a reply is sent at most once per press.
    request.sendOnce = method == "POST";
    BackendResponse response;
    try {
        // Only a failure to get a response is translated here; a response with an error status is
        // judged by readAnswer, outside this try.
        response = co_await http().send(std::move(request));
    } catch (const BackendFailure &) {
        throw SupportException(SupportErrorKind::network);
    }
    co_return readAnswer(std::move(response));
}

Json SupportApi::readAnswer(BackendResponse response)
{
    // A 204 passes this check, but without JSON it then fails as network.
    if (response.status < 200 || response.status > 299)
        throw SupportException(supportErrorForStatus(response.status));
    if (!response.json)
        throw SupportException(SupportErrorKind::network);
    return std::move(*response.json);
}

QCoro::Task<TicketDetail> SupportApi::_detail(QByteArray method, QString baseUrl, QString path, QString token,
                                              std::optional<Json> body)
{
    co_return readDetail(co_await _send(method, baseUrl, path, token, std::move(body)));
}

TicketDetail SupportApi::readDetail(const Json &answer)
{
    auto detail = TicketDetail::fromJson(answer);
    // JSON of the wrong shape gives the same kind as a lost connection, so callers cannot tell the
    // two apart.
    if (!detail)
        throw SupportException(SupportErrorKind::network);
    return std::move(*detail);
}

QCoro::Task<QList<TicketSummary>> SupportApi::tickets(QString baseUrl, QString token)
{
    co_return readTickets(co_await _send("GET", baseUrl, QStringLiteral("/tickets"), token, std::nullopt));
}

QList<TicketSummary> SupportApi::readTickets(const Json &answer)
{
    if (!answer.is_array())
        throw SupportException(SupportErrorKind::network);
    QList<TicketSummary> list;
    for (const Json &entry : answer) {
        auto summary = TicketSummary::fromJson(entry);
        // One unreadable entry refuses the whole list, so a caller never gets a shortened one. An
        // empty array is a valid empty list.
        if (!summary)
            throw SupportException(SupportErrorKind::network);
        list.append(std::move(*summary));
    }
    return list;
}

QCoro::Task<TicketDetail> SupportApi::ticket(QString baseUrl, QString token, QString id)
{
    // A bad id throws inside the coroutine, so the caller meets the exception when it awaits the
    // task.
    const QString path = ticketPath(id);
    co_return co_await _detail("GET", baseUrl, path, token, std::nullopt);
}

QCoro::Task<TicketDetail> SupportApi::create(QString baseUrl, QString token, QString body, TicketCategory category,
                                             QString subject)
{
    Json payload = Json::object();
    payload["category"] = ticketCategoryWire(category).toStdString();
    payload["subject"] = subject.toStdString();
    payload["body"] = body.toStdString();
    co_return co_await _detail("POST", baseUrl, QStringLiteral("/tickets"), token, std::move(payload));
}

QCoro::Task<TicketDetail> SupportApi::reply(QString baseUrl, QString token, QString id, QString body)
{
    const QString path = ticketPath(id) + QStringLiteral("/messages");
    Json payload = Json::object();
    payload["body"] = body.toStdString();
    co_return co_await _detail("POST", baseUrl, path, token, std::move(payload));
}

QCoro::Task<TicketDetail> SupportApi::close(QString baseUrl, QString token, QString id)
{
    const QString path = ticketPath(id) + QStringLiteral("/close");
    co_return co_await _detail("POST", baseUrl, path, token, std::nullopt);
}

} // namespace bf
