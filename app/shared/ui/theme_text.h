#pragma once

#include "core/theme/theme_data.h"
#include "theme_text_style.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text theme shown now: Theme.text.titleMedium, Theme.text.bodySmall, ...
class ThemeText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it as Theme.text")
    Q_PROPERTY(ThemeTextStyle *headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(ThemeTextStyle *titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(ThemeTextStyle *bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *labelMedium READ labelMedium CONSTANT)
    Q_PROPERTY(ThemeTextStyle *labelSmall READ labelSmall CONSTANT)
public:
    ThemeText(const bf::ThemeData *theme, QObject *parent);

    ThemeTextStyle *headlineSmall() const { return m_headlineSmall; }
    ThemeTextStyle *titleLarge() const { return m_titleLarge; }
    ThemeTextStyle *titleMedium() const { return m_titleMedium; }
    ThemeTextStyle *titleSmall() const { return m_titleSmall; }
    ThemeTextStyle *bodyLarge() const { return m_bodyLarge; }
    ThemeTextStyle *bodyMedium() const { return m_bodyMedium; }
    ThemeTextStyle *bodySmall() const { return m_bodySmall; }
    ThemeTextStyle *labelLarge() const { return m_labelLarge; }
    ThemeTextStyle *labelMedium() const { return m_labelMedium; }
    ThemeTextStyle *labelSmall() const { return m_labelSmall; }

    void publish();

private:
    ThemeTextStyle *make(bf::TextStyle bf::TextTheme::*style);

    const bf::ThemeData *m_theme;
    QList<ThemeTextStyle *> m_all;
    ThemeTextStyle *m_headlineSmall;
    ThemeTextStyle *m_titleLarge;
    ThemeTextStyle *m_titleMedium;
    ThemeTextStyle *m_titleSmall;
    ThemeTextStyle *m_bodyLarge;
    ThemeTextStyle *m_bodyMedium;
    ThemeTextStyle *m_bodySmall;
    ThemeTextStyle *m_labelLarge;
    ThemeTextStyle *m_labelMedium;
    ThemeTextStyle *m_labelSmall;
};
