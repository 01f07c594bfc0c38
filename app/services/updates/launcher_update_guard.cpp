/*
 * Turns the record of a started launcher update into JSON and back, and judges from it whether the
 * update took. Parsing is strict about the version, on which the later decisions rest, and lenient
 * about the record's other fields. The attempt count grows while the same version is retried, and
 * the guard is active from the second attempt on. The verdict compares versions first; the
 * helper's report can only turn `done` into `failed`.
 */
#include "launcher_update_guard.h"

#include "release_version.h"

#include "core/time/utc_time.h"
#include "platform/launcher_update_helper.h"

#include <cmath>
#include <limits>

namespace bf {

LauncherUpdatePaths LauncherUpdatePaths::under(const QString &folder)
{
    const platform::HelperFiles files = platform::launcherUpdateFilesUnder(folder);
    return {files.backupFolder, files.logFile, files.resultFile};
}

std::optional<PendingLauncherUpdate> PendingLauncherUpdate::fromJson(const Json &value, const QDateTime &now)
{
    if (!value.is_object())
        return std::nullopt;
    const auto version = value.find("version");
    if (version == value.end() || !version->is_string())
        return std::nullopt;
    PendingLauncherUpdate record;
    record.version = QString::fromStdString(version->get<std::string>());
    if (!isValidReleaseVersion(record.version))
        return std::nullopt;
    // Set first, so a missing or malformed startedAt leaves `now` in place.
    record.startedAt = now.toUTC();
    if (const auto at = value.find("startedAt"); at != value.end() && at->is_string())
        if (const auto parsed = parseIso8601(QString::fromStdString(at->get<std::string>())))
            record.startedAt = parsed->toDateTime().toUTC();
    if (const auto n = value.find("attempts"); n != value.end() && n->is_number()) {
        // Fractions are cut: 2.9 reads as 2. The upper bound is one past the largest int, so that
        // 2147483647.5 still fits after the cut.
        const double d = n->get<double>();
        // Beyond the integer range (or not finite) reads as no count at all.
        if (std::isfinite(d) && d >= 1 && d < double(std::numeric_limits<int>::max()) + 1)
            record.attempts = static_cast<int>(std::trunc(d));
    }
    if (const auto r = value.find("reported"); r != value.end() && r->is_boolean())
        record.reported = r->get<bool>();
    return record;
}

Json PendingLauncherUpdate::toJson() const
{
    Json out = Json::object();
    out["version"] = version.toStdString();
    out["startedAt"] = formatIso8601(UtcTime::fromDateTime(startedAt)).toStdString();
    out["attempts"] = attempts;
    out["reported"] = reported;
    return out;
}

// This record stays as it is; the mark lasts only when the caller stores the copy.
PendingLauncherUpdate PendingLauncherUpdate::markReported() const
{
    PendingLauncherUpdate copy = *this;
    copy.reported = true;
    return copy;
}

std::optional<LauncherUpdateReport> LauncherUpdateReport::fromJson(const Json &value)
{
    if (!value.is_object())
        return std::nullopt;
    const auto ok = value.find("ok");
    const auto version = value.find("version");
    // Without both fields there is no report at all, while an absent or blank error is merely left
    // out.
    if (ok == value.end() || !ok->is_boolean() || version == value.end() || !version->is_string())
        return std::nullopt;
    LauncherUpdateReport report;
    report.ok = ok->get<bool>();
    report.version = QString::fromStdString(version->get<std::string>());
    if (const auto error = value.find("error"); error != value.end() && error->is_string()) {
        const QString text = QString::fromStdString(error->get<std::string>()).trimmed();
        if (!text.isEmpty())
            report.error = text;
    }
    // A failure always carries a reason.
    if (!report.ok && !report.error)
        report.error = QStringLiteral("update failed");
    return report;
}

int nextLauncherUpdateAttempt(const std::optional<PendingLauncherUpdate> &previous, const QString &version)
{
    // With 2 attempts recorded for 1.4.0, a new start of 1.4.0 gives 3 and one of 1.5.0 gives 1.
    // The count stays at the largest int, where adding one would overflow.
    if (previous && previous->version == version)
        return previous->attempts == std::numeric_limits<int>::max() ? previous->attempts : previous->attempts + 1;
    return 1;
}

bool launcherUpdateGuardActive(const UpdateInfo &release, const std::optional<PendingLauncherUpdate> &record)
{
    return record && record->version == release.version && record->attempts > 1;
}

PendingLauncherVerdict pendingLauncherVerdict(const std::optional<PendingLauncherUpdate> &record,
                                              const QString &runningVersion)
{
    if (!record)
        return PendingLauncherVerdict::none;
    // The order is running against recorded: 1.5.0 running with 1.4.0 recorded is positive, thus
    // `done`. No order at all counts as `failed`.
    const auto order = compareReleaseVersions(runningVersion, record->version);
    return !order || *order < 0 ? PendingLauncherVerdict::failed : PendingLauncherVerdict::done;
}

PendingLauncherVerdict pendingLauncherVerdict(const std::optional<PendingLauncherUpdate> &record,
                                              const QString &runningVersion,
                                              const std::optional<LauncherUpdateReport> &report)
{
    const PendingLauncherVerdict verdict = pendingLauncherVerdict(record, runningVersion);
    // `done` comes only with a record, so it can be dereferenced here. A report on another version
    // does not change the verdict.
    if (verdict == PendingLauncherVerdict::done && report && !report->ok && report->version == record->version)
        return PendingLauncherVerdict::failed;
    return verdict;
}

} // namespace bf
