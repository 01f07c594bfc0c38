#include "palette_preview.h"

#include "settings_texts.h"

#include "core/theme/app_palettes.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/ui/qml_color.h"

using namespace bf;

PalettePreview::PalettePreview(QObject *parent) : QObject(parent)
{
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &PalettePreview::nameChanged);
}

void PalettePreview::setPaletteId(const QString &id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT changed();
    Q_EMIT nameChanged();
}

void PalettePreview::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

static const AppPalette &variantOf(const QString &id, bool dark)
{
    return AppPalettes::byId(id).variant(dark ? Brightness::dark : Brightness::light);
}

QString PalettePreview::name() const { return paletteDisplayName(AppLocalizations::of(), m_id); }
QColor PalettePreview::bg() const { return argb(variantOf(m_id, m_dark).bg); }
QColor PalettePreview::border() const { return argb(variantOf(m_id, m_dark).border); }
QColor PalettePreview::surfaceHigh() const { return argb(variantOf(m_id, m_dark).surfaceHigh); }
QColor PalettePreview::accent() const { return argb(variantOf(m_id, m_dark).accent); }

QColor PalettePreview::glowColor() const
{
    const auto shadows = variantOf(m_id, m_dark).glowShadow();
    return shadows.isEmpty() ? QColor(Qt::transparent) : argb(shadows.first().color);
}

qreal PalettePreview::glowBlur() const
{
    const auto shadows = variantOf(m_id, m_dark).glowShadow();
    return shadows.isEmpty() ? 0 : shadows.first().blurRadius;
}

qreal PalettePreview::cardWidth(qreal availableWidth) { return paletteCardWidth(availableWidth); }
