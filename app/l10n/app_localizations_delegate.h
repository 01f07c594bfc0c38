#pragma once

#include "core/language/app_locale.h"

#include <memory>

namespace bf {

class AppLocalizations;

// What the localization scope asks before loading the catalogue of a locale.
class AppLocalizationsDelegate {
public:
    // The language code alone decides; script and region are not looked at.
    bool isSupported(const AppLocale &locale) const;
    // Already complete: the catalogue is a set of constants, nothing is awaited.
    std::unique_ptr<AppLocalizations> load(const AppLocale &locale) const;
    // Replacing the delegate never reloads the catalogue.
    bool shouldReload(const AppLocalizationsDelegate &previous) const;
};

} // namespace bf
