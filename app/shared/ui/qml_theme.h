#pragma once

#include "core/language/app_locale.h"
#include "core/theme/theme_data.h"
#include "core/theme/theme_transition.h"
#include "theme_components.h"
#include "theme_palette.h"
#include "theme_scheme.h"
#include "theme_text.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QVariantAnimation;

// The theme every view binds to. The root element feeds it the theme mode, the
// palette id and the locale tag; a change of mode or palette animates every
// colour over 200 ms, a change of locale swaps the fallback fonts at once.
class QmlTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    // Inputs: "system", "light" or "dark"; a palette id; a UI language tag.
    Q_PROPERTY(QString themeMode READ themeMode WRITE setThemeMode NOTIFY themeModeChanged)
    Q_PROPERTY(QString paletteId READ paletteId WRITE setPaletteId NOTIFY paletteIdChanged)
    Q_PROPERTY(QString localeTag READ localeTag WRITE setLocaleTag NOTIFY localeTagChanged)
    // Whether the desktop prefers dark colours ("system" follows it).
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
    // Whether the theme being shown (or changed to) is the dark one.
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
    Q_PROPERTY(int transitionDuration READ transitionDuration CONSTANT)
    Q_PROPERTY(ThemePalette *palette READ palette CONSTANT)
    Q_PROPERTY(ThemeScheme *scheme READ scheme CONSTANT)
    Q_PROPERTY(ThemeText *text READ text CONSTANT)
    Q_PROPERTY(ThemeComponents *components READ components CONSTANT)
    Q_PROPERTY(QStringList paletteIds READ paletteIds CONSTANT)
    Q_PROPERTY(qreal monoLineHeight READ monoLineHeight CONSTANT)
    // The icon font's family, for MaterialIcon and the check box's mark.
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
public:
    explicit QmlTheme(QObject *parent = nullptr);
    ~QmlTheme() override;

    QString themeMode() const { return m_themeMode; }
    void setThemeMode(const QString &mode);
    QString paletteId() const { return m_paletteId; }
    void setPaletteId(const QString &id);
    QString localeTag() const { return m_localeTag; }
    void setLocaleTag(const QString &tag);

    bool systemDark() const { return m_systemDark; }
    bool dark() const;
    bool animating() const { return m_transition.running(); }
    int transitionDuration() const;

    ThemePalette *palette() const { return m_palette; }
    ThemeScheme *scheme() const { return m_scheme; }
    ThemeText *text() const { return m_text; }
    ThemeComponents *components() const { return m_components; }
    QStringList paletteIds() const;
    qreal monoLineHeight() const { return 1.4; }
    // Found through the system's font configuration, where the font's package
    // installs it, and looked up once for the whole program; a missing font is
    // one console line.
    static QString iconFontFamily();

    // The log's monospace face at a pixel size, with the locale's fallbacks.
    Q_INVOKABLE QFont monoFont(qreal size) const;
    // The icon font at a pixel size (AppTheme::iconFont).
    Q_INVOKABLE QFont iconFont(qreal size) const;
    // The colour with its alpha replaced (0 to 1).
    Q_INVOKABLE QColor withAlpha(const QColor &color, qreal alpha) const;
    // The font at another pixel size, keeping its faces and weight (QML cannot
    // set both `font` and `font.pixelSize` on one item).
    Q_INVOKABLE QFont withPixelSize(const QFont &font, int pixelSize) const;

    // Puts the theme's colours on a window's palette from now on, for the Basic
    // controls and popups in it (ThemeRoot does this for its window).
    Q_INVOKABLE void styleWindow(QObject *window);

    // Tells the theme what the desktop prefers; the application does this itself.
    void setSystemDark(bool dark);
    // Whether the desktop prefers dark colours, as "system" reads it.
    static bool desktopPrefersDark();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void themeModeChanged();
    void paletteIdChanged();
    void localeTagChanged();
    void systemDarkChanged();
    void darkChanged();
    void animatingChanged();

private:
    void updateTarget();
    void rebuild();
    std::optional<bf::AppLocale> locale() const;
    void applyApplicationFont();
    void applyWindowPalettes();

    QString m_themeMode = QStringLiteral("dark");
    QString m_paletteId = QStringLiteral("mono");
    QString m_localeTag = QStringLiteral("en");
    bool m_systemDark = false;
    bool m_dark = true;
    bool m_settled = false;
    bf::ThemeTransition m_transition;
    bf::ThemeData m_current;
    QVariantAnimation *m_animation;
    ThemePalette *m_palette;
    ThemeScheme *m_scheme;
    ThemeText *m_text;
    ThemeComponents *m_components;
    QList<QPointer<QQuickWindow>> m_windows;
};
