#include "theme_faces.h"

#include "app_palettes.h"
#include "app_theme.h"
#include "theme_data.h"

#include <QFontMetricsF>
#include <QSet>

namespace bf {

QList<QFont> themeFaces(const std::optional<AppLocale> &locale)
{
    const ThemeData theme = AppTheme::build(AppPalettes::mono().dark, locale);
    const TextTheme &t = theme.text;
    const ComponentThemes &c = theme.components;
    QList<QFont> all;
    for (const TextStyle *style : {&t.bodyMedium, &t.bodySmall, &t.bodyLarge, &t.labelLarge, &t.labelMedium,
                                   &t.labelSmall, &t.headlineSmall, &t.titleLarge, &t.titleMedium, &t.titleSmall,
                                   &c.input.hint, &c.input.helper})
        all << style->toFont();
    for (const ButtonTheme *button : {&c.filledButton, &c.textButton, &c.outlinedButton, &c.elevatedButton})
        if (button->label)
            all << button->label->toFont();
    for (int size : {18, 24})
        all << AppTheme::iconFont(size);
    QList<QFont> faces;
    QSet<QString> keys;
    for (const QFont &font : all) {
        if (!keys.contains(font.key())) {
            keys.insert(font.key());
            faces << font;
        }
    }
    return faces;
}

void loadFace(const QFont &face) { (void)QFontMetricsF(face).height(); }

} // namespace bf
