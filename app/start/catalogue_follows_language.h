#pragma once

namespace bf {

class LocalizationCubit;

// Installs the catalogue of the language state holder's locale in the
// application's localization scope and keeps it following every change. Runs
// before the first view reads a text.
void catalogueFollowsLanguage(LocalizationCubit &language);

} // namespace bf
