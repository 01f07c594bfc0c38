#pragma once

#include "l10n/app_localizations.h"

namespace bf {

// French.
class AppLocalizationsFr : public AppLocalizations {
public:
    // Out of line: keeps the class table here, so that a missing text is
    // reported by name when linking.
    ~AppLocalizationsFr() override;

    BF_APP_LOCALIZATIONS_OVERRIDES
};

} // namespace bf
