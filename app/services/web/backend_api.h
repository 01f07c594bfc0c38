#pragma once

#include "backend_client.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

namespace bf {

// Whether a client may send to this base URL: after trimming it must parse and
// name a host; https is allowed, http only to localhost, 127.0.0.1 or [::1].
bool isAllowedUpdateUrl(const QString &url);
// The same rule on a URL already parsed; the URL checked is the one sent.
bool isAllowedUpdateUrl(const QUrl &url);

// The device id that authenticated requests carry; none until the session
// service has read it. Process-wide, set on the UI thread only.
std::optional<QString> currentHardwareId();
void setCurrentHardwareId(const QString &id);

// Authorization with the bearer token, then X-Hardware-Id when a device id is known.
Headers botHeaders(const QString &token);

// The shape every backend client shares: its own HTTP client, whole URLs built
// from the caller's base URL, and the URL rule applied before anything is sent.
class BackendApi {
public:
    // The base URL without the slashes at its end.
    static QString _normalize(const QString &base);

    // base without trailing slashes + "/api/v1" + path (+ query), parsed once.
    // None when the base URL or the resulting URL fails the rule; the URL
    // returned is the one to send.
    static std::optional<QUrl> endpointUrl(const QString &base, const QString &path,
                                           const QUrlQuery &query = QUrlQuery());

    BackendClient &http() { return m_http; }

protected:
    explicit BackendApi(BackendClientOptions options) : m_http(options) {}
    ~BackendApi() = default;

private:
    BackendClient m_http;
};

} // namespace bf
