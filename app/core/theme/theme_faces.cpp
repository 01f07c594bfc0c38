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
    // Set in QML by family and size rather than by style, so their faces are
    // others than the styles' (one family instead of the style's list): a text
    // field's label, floated and in its place, and the sign-in wordmark.
    const auto familyFace = [](const TextStyle &style, int size, QFont::Weight weight) {
        QFont font;
        font.setFamily(style.families().value(0));
        font.setPixelSize(size);
        font.setWeight(weight);
        return font;
    };
    // The sign-in page's and the splash's: the home shell's come with it, after the splash.
    QList<QFont> all;
    for (const TextStyle *style : {&t.bodyMedium, &t.bodyLarge, &t.headlineSmall, &t.bodySmall, &t.labelLarge})
        all << style->toFont();
    for (const ButtonTheme *button : {&c.filledButton, &c.textButton})
        if (button->label)
            all << button->label->toFont();
    all << familyFace(t.bodyMedium, 11, QFont::Normal) << familyFace(t.bodyMedium, 15, QFont::Normal)
        << familyFace(t.headlineSmall, 28, QFont::Bold) << AppTheme::iconFont(18);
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

void loadFace(const QFont &face)
{
    // Shaping a few letters once makes the face's shaper, which the first
    // layout of a text would otherwise make.
    static const QString sample = QStringLiteral("Aa");
    const QFontMetricsF metrics(face);
    (void)metrics.height(); // the face's engine for text of no script (a line's height)
    (void)metrics.horizontalAdvance(sample);
}

} // namespace bf
