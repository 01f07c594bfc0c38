/*
 * Builds the value maps behind the two launcher update dialogs, with texts taken from the current
 * catalogue on each call. The bridge sends each map out in a signal, so the key names are a
 * contract with the view.
 */
#include "update_dialog_content.h"

#include "l10n/app_localizations.h"
#include "shared/ui/shown_text.h"

namespace bf {

QVariantMap launcherOfferContent(const UpdateInfo &release, bool allowLater, bool offerInstaller)
{
    const AppLocalizations &l = AppLocalizations::of();
    // Notes of only whitespace, such as "  ", become empty; other notes keep their own spacing
    // here.
    const QString notes = release.notes && !release.notes->trimmed().isEmpty() ? *release.notes : QString();
    return {
        {QStringLiteral("title"), l.updLauncherTitle()},
        {QStringLiteral("body"), l.updLauncherBody(release.version)},
        {QStringLiteral("notes"), shownText(notes)},
        {QStringLiteral("mandatory"), release.mandatory ? l.updMandatory() : QString()},
        {QStringLiteral("allowLater"), allowLater},
        {QStringLiteral("offerInstaller"), offerInstaller},
    };
}

QVariantMap launcherFailedContent(bool canRetry, const std::optional<QString> &reason, const QString &version)
{
    const AppLocalizations &l = AppLocalizations::of();
    // A missing or blank reason falls back to the unknown-reason text.
    const bool known = reason && !reason->trimmed().isEmpty();
    return {
        {QStringLiteral("title"), l.updLauncherFailedTitle(version)},
        {QStringLiteral("body"), l.updLauncherFailedBody(known ? *reason : l.updLauncherFailedUnknown())},
        {QStringLiteral("canRetry"), canRetry},
    };
}

} // namespace bf
