#pragma once

#include <QUrl>

#include <QCoroTask>

namespace bf {

namespace host {
class UrlOpening;
}

// Opens a URI in an external application (a web URL in the user's browser),
// never inside the launcher, through the host's URL-opening plug-in.
class UrlOpener {
public:
    // The host's plug-in; none means nothing can be opened.
    explicit UrlOpener(host::UrlOpening *platform);

    // Whether the desktop accepted the request.
    QCoro::Task<bool> open(QUrl uri);

    // The launch itself, for callers that find no UrlOpener registered.
    static bool launch(host::UrlOpening *platform, const QUrl &uri);

    // The plug-in of such direct launches; start-up sets it with the host's.
    static host::UrlOpening *directPlatform();
    static void setDirectPlatform(host::UrlOpening *platform);

private:
    host::UrlOpening *m_platform;
};

} // namespace bf
