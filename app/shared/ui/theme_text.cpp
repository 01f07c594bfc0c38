#include "theme_text.h"

using bf::TextTheme;

ThemeText::ThemeText(const bf::ThemeData *theme, QObject *parent)
    : QObject(parent), m_theme(theme), m_headlineSmall(make(&TextTheme::headlineSmall)),
      m_titleLarge(make(&TextTheme::titleLarge)), m_titleMedium(make(&TextTheme::titleMedium)),
      m_titleSmall(make(&TextTheme::titleSmall)), m_bodyLarge(make(&TextTheme::bodyLarge)),
      m_bodyMedium(make(&TextTheme::bodyMedium)), m_bodySmall(make(&TextTheme::bodySmall)),
      m_labelLarge(make(&TextTheme::labelLarge)), m_labelMedium(make(&TextTheme::labelMedium)),
      m_labelSmall(make(&TextTheme::labelSmall))
{
}

ThemeTextStyle *ThemeText::make(bf::TextStyle TextTheme::*style)
{
    const bf::ThemeData *theme = m_theme;
    auto *s = new ThemeTextStyle([theme, style]() -> const bf::TextStyle & { return theme->text.*style; }, this);
    m_all << s;
    return s;
}

void ThemeText::publish()
{
    for (ThemeTextStyle *s : std::as_const(m_all))
        s->publish();
}
