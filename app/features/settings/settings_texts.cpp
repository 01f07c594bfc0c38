#include "settings_texts.h"

#include "about_section_state.h"

#include "core/constants.h"
#include "l10n/app_localizations.h"
#include "services/web/site_links.h"

#include <cmath>

namespace bf {

QString paletteDisplayName(const AppLocalizations &l, const QString &id)
{
    if (id == QLatin1String("gold"))
        return l.paletteGold();
    if (id == QLatin1String("teal"))
        return l.paletteTeal();
    if (id == QLatin1String("ruby"))
        return l.paletteRuby();
    if (id == QLatin1String("emerald"))
        return l.paletteEmerald();
    if (id == QLatin1String("sapphire"))
        return l.paletteSapphire();
    if (id == QLatin1String("amber"))
        return l.paletteAmber();
    if (id == QLatin1String("sakura"))
        return l.paletteSakura();
    if (id == QLatin1String("ice"))
        return l.paletteIce();
    return l.paletteMono();
}

double paletteCardWidth(double availableWidth)
{
    // To a hundredth below, so that rounding never pushes the third card to a new row.
    return std::floor((availableWidth - 24) / 3 * 100) / 100;
}

QString aboutLauncherLine(const AppLocalizations &l) { return l.aboutLauncherVersion(launcherVersion); }

QString aboutBotLine(const AppLocalizations &l, const std::optional<QString> &botVersion)
{
    return botVersion ? l.aboutBotVersion(*botVersion) : l.aboutBotVersionUnknown();
}

QString aboutServerLine(const AppLocalizations &l, const QString &backendUrl)
{
    return l.aboutServer(urlAuthority(backendUrl));
}

QString aboutSiteLine(const AppLocalizations &l, const QString &backendUrl)
{
    return l.aboutSite(urlAuthority(siteUrlFor(backendUrl)));
}

} // namespace bf
