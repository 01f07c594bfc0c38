#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace bf {

// The address as a URL when it parses strictly, with the scheme http or https
// and a host; none otherwise (javascript:, file:, a bare word, "http://").
std::optional<QUrl> parseWebLink(const QString &address);

// Hands a web link from outside (a news post, a support contact) to the
// registry's UrlOpener, which opens it in the user's browser. An address that
// is not a web link does nothing; the outcome is not reported.
void openWebLink(const QString &address);

} // namespace bf
