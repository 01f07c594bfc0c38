/*
 * Turns raw request bytes into a FakeRequest and a FakeResponse back into bytes. RequestParser
 * collects chunks until the blank line ends the head, reads the head once, then waits for the
 * announced number of body bytes. A request it refuses leaves a status in errorStatus for the
 * answer. The builders of FakeResponse fill in status and body, and serialize adds the length and
 * says that the connection closes.
 */
#include "fake_http.h"

#include <QUrl>

namespace bf::fake {

namespace {
// Applies to the head without its closing blank line. It is also checked while that line is still
// awaited, so an endless head is refused with 431.
constexpr qsizetype kMaxHead = 64 * 1024;
// Compared with the announced length, so a larger body is refused with 413 before it is collected.
constexpr qsizetype kMaxBody = 8 * 1024 * 1024;
} // namespace

std::optional<QByteArray> FakeRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

std::optional<Json> FakeRequest::json() const
{
    // `false` turns exceptions off: broken or empty text gives a discarded value instead of a
    // throw. The text `null` does parse and returns a JSON null, not none.
    Json value = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<QString> FakeRequest::bearerToken() const
{
    const auto value = header("Authorization");
    if (!value || !value->startsWith("Bearer "))
        return std::nullopt;
    return QString::fromUtf8(value->mid(7));
}

FakeResponse FakeResponse::json(int status, const Json &body)
{
    FakeResponse response;
    response.status = status;
    const std::string text = body.dump();
    response.body = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    return response;
}

FakeResponse FakeResponse::error(int status, const QString &code, const QString &message)
{
    // A braced list of pairs that start with a string becomes a JSON object, hence the nested
    // braces.
    return json(status, Json{{"error", {{"code", code.toStdString()}, {"message", message.toStdString()}}}});
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray FakeResponse::serialize() const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        out += "Content-Type: " + contentType + "\r\n";
    for (const auto &[name, value] : headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += body;
    return out;
}

RequestParser::State RequestParser::fail(int status)
{
    m_errorStatus = status;
    return State::invalid;
}

// Takes chunks cut at any point and gives the state after this one. Stop feeding after `invalid`:
// the head may already be gone from the buffer, and later bytes would be read as a new head.
RequestParser::State RequestParser::feed(const QByteArray &bytes)
{
    m_buffer += bytes;
    if (!m_headDone) {
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return m_buffer.size() > kMaxHead ? fail(431) : State::incomplete;
        if (end > kMaxHead)
            return fail(431);
        // Splitting at '\n' leaves a '\r' on the lines, which trimmed() drops below.
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        // The 4 bytes are the blank line's "\r\n\r\n"; what stays in the buffer is the start of
        // the body.
        m_buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
            return fail(400);
        m_request.method = requestLine[0];
        const QByteArray target = requestLine[1];
        if (!target.startsWith('/'))
            return fail(400);
        const qsizetype mark = target.indexOf('?');
        // Only the path is decoded here. "/a%20b?x=1" gives the path "/a b" and the query "x=1".
        m_request.path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
        if (mark >= 0)
            m_request.query = QUrlQuery(QString::fromUtf8(target.mid(mark + 1)));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Refuses a line without a colon (-1) and one with an empty name (0).
            if (colon <= 0)
                return fail(400);
            m_request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        if (m_request.header("Transfer-Encoding"))
            return fail(501);
        bool ok = true;
        const auto length = m_request.header("Content-Length");
        // No Content-Length means no body, so such a request is complete as soon as its head is.
        m_bodyLength = length ? length->toLongLong(&ok) : 0;
        if (!ok || m_bodyLength < 0)
            return fail(400);
        if (m_bodyLength > kMaxBody)
            return fail(413);
        m_headDone = true;
    }
    if (m_buffer.size() < m_bodyLength)
        return State::incomplete;
    // Bytes beyond the announced length stay in the buffer and are not part of the request.
    m_request.body = m_buffer.left(m_bodyLength);
    return State::complete;
}

} // namespace bf::fake
