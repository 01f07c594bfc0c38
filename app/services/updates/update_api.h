#pragma once

#include "update_check_failure.h"
#include "update_info.h"

#include "services/web/backend_api.h"
#include "services/web/bounded_client_options.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace bf {

struct UpdateApiOptions {
    // The release check's answer is capped; a streamed download has its own cap.
    BackendClientOptions http{Millis(8000), Millis(8000), std::nullopt, kMaxAnswerBodyBytes};
    // A download fails after this long without a byte, however long it runs.
    Millis downloadIdleLimit{600000};
    // The most a download may bring when the release announces no size.
    qint64 unannouncedSizeCap = qint64(2) * 1024 * 1024 * 1024;
    int maxRedirects = 5;
};

// The backend's release endpoint and the artefact download.
class UpdateApi : public BackendApi {
public:
    explicit UpdateApi(UpdateApiOptions options = {});

    // A valid release newer than `current` (when `current` is a release
    // version; otherwise the server decides), else none. Throws UpdateCheckFailure.
    QCoro::Task<std::optional<UpdateInfo>> checkUpdateOrThrow(QString baseUrl, QString current, QString languageTag,
                                                              QString product);
    // The same; an UpdateCheckFailure becomes one console line and none.
    QCoro::Task<std::optional<UpdateInfo>> checkUpdate(QString baseUrl, QString current, QString languageTag,
                                                       QString product);

    // The check's answer read: the release it offers, else none. Throws UpdateCheckFailure.
    static std::optional<UpdateInfo> readCheckAnswer(const BackendResponse &response, const QString &current);

    // Progress from 0 to 1, reported only when the answer announces its length.
    using Progress = std::function<void(double)>;
    // Streams the artefact to `targetPath`. Redirects are followed only to
    // addresses that pass isAllowedUpdateUrl. More than `sizeBytes` bytes (or
    // the cap when it is 0) stops the download. On a failure the target file
    // is removed and the client's failure or UpdateDownloadFailure is thrown.
    QCoro::Task<> download(Progress progress, QString targetPath, QString artifactUrl, qint64 sizeBytes = 0);

    const UpdateApiOptions &options() const { return m_options; }

private:
    UpdateApiOptions m_options;
};

} // namespace bf
