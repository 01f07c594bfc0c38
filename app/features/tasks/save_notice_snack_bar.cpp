#include "save_notice_snack_bar.h"

#include "l10n/app_localizations.h"

#include "features/tasks/rejected_settings_message.h"

namespace bf {

std::optional<SnackBarMessage> saveNoticeSnackBar(const AppLocalizations &texts, const SaveNotice &notice)
{
    switch (notice.kind) {
    case SaveNoticeKind::saved:
        return std::nullopt;
    case SaveNoticeKind::unconfirmed:
        return SnackBarMessage{texts.settingsNotConfirmed(), kNotConfirmedSnackBar};
    case SaveNoticeKind::rejected:
        return SnackBarMessage{rejectedSettingsMessage(texts, notice.rejected), kRejectedSnackBar};
    }
    return std::nullopt;
}

} // namespace bf
