/*
 * Passes URLs to the host's plug-in as fully encoded text. Both the registered opener and direct
 * callers end in launch, which turns a missing plug-in, an invalid URL or an exception into false.
 */
#include "url_opener.h"

#include "core/async/detached.h"
#include "core/log.h"

#include <quenvale/host_api.h>

namespace bf {

UrlOpener::UrlOpener(host::UrlOpening *platform) : m_platform(platform) {}

namespace {
// Not owned; direct launches fail until setDirectPlatform supplies a plug-in.
host::UrlOpening *g_directPlatform = nullptr;
}

host::UrlOpening *UrlOpener::directPlatform() { return g_directPlatform; }

void UrlOpener::setDirectPlatform(host::UrlOpening *platform) { g_directPlatform = platform; }

// Nothing is awaited, so the launch finishes without suspending.
QCoro::Task<bool> UrlOpener::open(QUrl uri) { co_return launch(m_platform, uri); }

bool UrlOpener::launch(host::UrlOpening *platform, const QUrl &uri)
{
    if (!platform || !uri.isValid())
        return false;
    try {
        return platform->openUrl(uri.toString(QUrl::FullyEncoded).toStdString());
    } catch (...) {
        qCWarning(lcApp).noquote() << "Не удалось открыть ссылку:" << currentExceptionText();
        return false;
    }
}

} // namespace bf
