#pragma once

#include "l10n/app_localizations.h"

namespace bf {

// Turkish.
class AppLocalizationsTr : public AppLocalizations {
public:
    // Out of line: keeps the class table here, so that a missing text is
    // reported by name when linking.
    ~AppLocalizationsTr() override;

    BF_APP_LOCALIZATIONS_OVERRIDES
};

} // namespace bf
