/*
 * Sets the current locale at once, because the connection alone would act only from the next
 * change on.
 */
#include "catalogue_follows_language.h"

#include "core/language/localization_cubit.h"

#include "l10n/localization_scope.h"

namespace bf {

void catalogueFollowsLanguage(LocalizationCubit &language)
{
    LocalizationScope::instance().setLocale(language.state());
    // The lambda reads the state anew at each signal.
    QObject::connect(&language, &CubitBase::changed, &LocalizationScope::instance(),
                     [&language] { LocalizationScope::instance().setLocale(language.state()); });
}

} // namespace bf
