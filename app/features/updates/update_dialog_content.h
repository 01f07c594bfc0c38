#pragma once

#include "services/updates/update_info.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace bf {

// What the launcher update dialog shows: title, body, notes (empty unless
// they have visible text), mandatory (the line, or empty), allowLater,
// offerInstaller.
QVariantMap launcherOfferContent(const UpdateInfo &release, bool allowLater, bool offerInstaller);

// What the failed-update dialog shows: title, body (the reason, or the
// unknown-reason text), canRetry.
QVariantMap launcherFailedContent(bool canRetry, const std::optional<QString> &reason, const QString &version);

} // namespace bf
