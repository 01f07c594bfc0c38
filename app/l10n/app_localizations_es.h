#pragma once

#include "l10n/app_localizations.h"

namespace bf {

// Spanish.
class AppLocalizationsEs : public AppLocalizations {
public:
    // Out of line: keeps the class table here, so that a missing text is
    // reported by name when linking.
    ~AppLocalizationsEs() override;

    BF_APP_LOCALIZATIONS_OVERRIDES
};

} // namespace bf
