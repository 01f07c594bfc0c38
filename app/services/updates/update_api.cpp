/*
 * Asks the update server whether a newer release exists, and downloads release files to disk. A
 * check builds the URL, sends it and hands the answer to readCheckAnswer, which separates a broken
 * answer (UpdateCheckFailure) from one with nothing to offer (an empty optional). checkUpdate
 * wraps the throwing form and logs its failure instead. A download follows redirects itself, so
 * that it can test each new address before using it.
 */
#include "update_api.h"

#include "release_version.h"
#include "update_console.h"

#include <QFile>
#include <QUrlQuery>

namespace bf {

UpdateApi::UpdateApi(UpdateApiOptions options) : BackendApi(options.http), m_options(options) {}

QCoro::Task<std::optional<UpdateInfo>> UpdateApi::checkUpdateOrThrow(QString baseUrl, QString current,
                                                                     QString languageTag, QString product)
{
    if (!isAllowedUpdateUrl(baseUrl))
        throw UpdateCheckFailure(baseUrl + QStringLiteral(" не https"));
    // The version goes out percent-encoded, whatever it holds.
    QUrlQuery query;
    // Without the encoding, a version holding "&" or "=" could add or change query parameters:
    // "1&lang=x" goes out as "1%26lang%3Dx". The language needs none, being only "ru" or "en".
    query.setQuery(QStringLiteral("current=") + QString::fromLatin1(QUrl::toPercentEncoding(current))
                   + QStringLiteral("&lang=") + updateLangFor(languageTag));
    const auto url = endpointUrl(baseUrl, QStringLiteral("/updates/") + product, query);
    if (!url)
        throw UpdateCheckFailure(baseUrl + QStringLiteral(" не https"));

    BackendRequest request;
    request.url = *url;
    BackendResponse response;
    try {
        // Transport failures are converted to UpdateCheckFailure, the one type that checkUpdate
        // catches.
        response = co_await http().send(std::move(request));
    } catch (const BackendFailure &failure) {
        throw UpdateCheckFailure(QStringLiteral("сервер недоступен: ") + backendFailureKindName(failure.kind()));
    }
    co_return readCheckAnswer(response, current);
}

std::optional<UpdateInfo> UpdateApi::readCheckAnswer(const BackendResponse &response, const QString &current)
{
    if (response.status != 200)
        throw UpdateCheckFailure(QStringLiteral("ответ %1").arg(response.status));
    // Read in place: a copy of a parsed value recurses once per level.
    std::optional<Json> parsed;
    // The body is parsed here only when the response does not already carry parsed JSON.
    if (!response.json)
        parsed = parseJson(response.body);
    const std::optional<Json> &body = response.json ? response.json : parsed;
    if (!body || !body->is_object())
        throw UpdateCheckFailure(QStringLiteral("ответ 200"));
    // A missing flag, a flag that is not a boolean and a plain false all mean no update, not an
    // error.
    const auto available = body->find("update_available");
    if (available == body->end() || !available->is_boolean() || !available->get<bool>())
        return std::nullopt;

    UpdateInfo info;
    try {
        info = UpdateInfo::fromJson(*body);
    } catch (const UpdateInfoFormatError &) {
        throw UpdateCheckFailure(QStringLiteral("битый ответ"));
    }
    if (!isValidReleaseVersion(info.version)) {
        updateConsole(QStringLiteral("[update] версия \"") + info.version
                          + QStringLiteral("\" не X.Y.Z — обновление пропущено"),
                      QtInfoMsg);
        return std::nullopt;
    }
    // Offering what is installed (or older) again would reinstall it on every
    // start; a hand-edited current version leaves the choice to the server.
    if (const auto order = compareReleaseVersions(info.version, current); order && *order <= 0) {
        updateConsole(QStringLiteral("[update] версия \"") + info.version + QStringLiteral("\" не новее \"") + current
                          + QStringLiteral("\" — обновление пропущено"),
                      QtInfoMsg);
        return std::nullopt;
    }
    return info;
}

QCoro::Task<std::optional<UpdateInfo>> UpdateApi::checkUpdate(QString baseUrl, QString current, QString languageTag,
                                                              QString product)
{
    try {
        // Only UpdateCheckFailure becomes an empty result; any other exception still reaches the
        // caller.
        co_return co_await checkUpdateOrThrow(baseUrl, current, languageTag, product);
    } catch (const UpdateCheckFailure &failure) {
        updateConsole(QStringLiteral("[update] /updates/") + product + QStringLiteral(": ") + failure.message()
                          + QStringLiteral(" — обновление пропущено"),
                      QtInfoMsg);
        co_return std::nullopt;
    }
}

QCoro::Task<> UpdateApi::download(Progress progress, QString targetPath, QString artifactUrl, qint64 sizeBytes)
{
    // A size of zero or less counts as not announced, and the configured cap applies instead.
    const qint64 cap = sizeBytes > 0 ? sizeBytes : m_options.unannouncedSizeCap;
    QFile file(targetPath);
    // Removes the partial file and builds the exception for the caller to throw. The message
    // argument is evaluated before the file is closed, so it can still hold the file's own error
    // text.
    const auto fail = [&](const QString &message) {
        file.close();
        file.remove();
        return UpdateDownloadFailure(message);
    };

    QUrl url(artifactUrl, QUrl::StrictMode);
    for (int hop = 0;; ++hop) {
        // Each hop reopens and truncates the target and restarts the count below, so bytes written
        // from a redirect answer never end up in front of the real file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw fail(QStringLiteral("не удалось открыть файл: ") + file.errorString());
        qint64 received = 0;
        StreamSink sink;
        sink.chunk = [&](const QByteArray &piece) {
            received += piece.size();
            // The count is raised before the write, so the piece that crosses the cap is not
            // stored: with a cap of 1000 and 900 received, a piece of 200 makes 1100 and throws.
            if (received > cap)
                throw UpdateDownloadFailure(QStringLiteral("получено больше объявленных %1 байт").arg(cap));
            if (file.write(piece) != piece.size())
                throw UpdateDownloadFailure(QStringLiteral("не удалось записать файл: ") + file.errorString());
        };
        if (progress)
            sink.progress = [&progress](qint64 got, qint64 total) {
                // An unknown total gives no progress calls, and the fraction is held at 1.0 if
                // more arrives than was announced.
                if (total > 0)
                    progress(std::min(1.0, double(got) / double(total)));
            };
        BackendRequest request;
        request.url = url;
        request.receiveTimeout = m_options.downloadIdleLimit;
        BackendResponse response;
        try {
            response = co_await http().stream(std::move(request), std::move(sink));
        } catch (...) {
            // A failed transfer leaves no partial file behind, and the original exception goes on
            // unchanged.
            file.close();
            file.remove();
            throw;
        }
        if (response.status >= 300 && response.status < 400 && !response.location.isEmpty()) {
            file.close();
            // With a limit of 5, hops 0 to 4 may redirect and a redirect at hop 5 throws.
            if (hop >= m_options.maxRedirects)
                throw fail(QStringLiteral("слишком много переадресаций"));
            const QUrl next = url.resolved(QUrl(QString::fromUtf8(response.location), QUrl::StrictMode));
            // Every hop passes the same rule as the first address.
            if (!isAllowedUpdateUrl(next))
                throw fail(QStringLiteral("переадресация на недопустимый адрес ") + next.scheme()
                           + QStringLiteral("://") + next.host());
            url = next;
            continue;
        }
        // QFile buffers writes, so a full disk may show only at this flush; it has to succeed
        // before the download counts as done.
        if (!file.flush()) {
            throw fail(QStringLiteral("не удалось записать файл: ") + file.errorString());
        }
        file.close();
        co_return;
    }
}

} // namespace bf
