#include "qml_theme.h"

#include "core/font_warning_filter.h"
#include "core/language/app_language.h"
#include "core/log.h"
#include "core/theme/app_palettes.h"
#include "core/theme/app_theme.h"
#include "core/theme/controls_palette.h"
#include "qml_color.h"
#include "theme_components.h"
#include "theme_palette.h"
#include "theme_scheme.h"
#include "theme_text.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

using namespace bf;

QmlTheme::QmlTheme(QObject *parent)
    : QObject(parent), m_systemDark(desktopPrefersDark()), m_transition(AppPalettes::mono().dark),
      m_current(AppTheme::build(m_transition.current(), locale())), m_animation(new QVariantAnimation(this)),
      m_palette(new ThemePalette(&m_current, this)), m_scheme(new ThemeScheme(&m_current, this)),
      m_text(new ThemeText(&m_current, this)), m_components(new ThemeComponents(&m_current, this))
{
    installFontWarningFilter();
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(AppTheme::kTransitionMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_transition.setProgress(value.toDouble());
        rebuild();
    });
    connect(m_animation, &QAbstractAnimation::finished, this, [this] {
        m_transition.setProgress(1.0);
        rebuild();
        Q_EMIT animatingChanged();
    });
    // What the root sets while it is created shows at once; later changes animate.
    QTimer::singleShot(0, this, [this] { m_settled = true; });
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
                [this] { setSystemDark(desktopPrefersDark()); });
#endif
    applyApplicationFont();
}

QmlTheme::~QmlTheme() = default;

QString QmlTheme::iconFontFamily()
{
    static const QString family = [] {
        const QString name = AppTheme::iconFontFamily();
        if (!QFontDatabase::hasFamily(name))
            qCWarning(lcUi).noquote() << QStringLiteral("Шрифт значков не найден: ") + name;
        return name;
    }();
    return family;
}

void QmlTheme::setThemeMode(const QString &mode)
{
    if (mode == m_themeMode)
        return;
    m_themeMode = mode;
    Q_EMIT themeModeChanged();
    updateTarget();
}

void QmlTheme::setPaletteId(const QString &id)
{
    if (id == m_paletteId)
        return;
    m_paletteId = id;
    Q_EMIT paletteIdChanged();
    updateTarget();
}

void QmlTheme::setLocaleTag(const QString &tag)
{
    if (tag == m_localeTag)
        return;
    m_localeTag = tag;
    Q_EMIT localeTagChanged();
    rebuild();
    applyApplicationFont();
}

void QmlTheme::setSystemDark(bool dark)
{
    if (dark == m_systemDark)
        return;
    m_systemDark = dark;
    Q_EMIT systemDarkChanged();
    updateTarget();
}

bool QmlTheme::dark() const { return m_dark; }

int QmlTheme::transitionDuration() const { return AppTheme::kTransitionMs; }

QStringList QmlTheme::paletteIds() const
{
    QStringList ids;
    for (const PaletteSet &set : AppPalettes::all())
        ids << set.id;
    return ids;
}

QFont QmlTheme::monoFont(qreal size) const { return AppTheme::mono(locale(), 0, size).toFont(); }

QFont QmlTheme::iconFont(qreal size) const { return AppTheme::iconFont(size); }

QColor QmlTheme::withAlpha(const QColor &color, qreal alpha) const { return argb(bf::withAlpha(color.rgba(), alpha)); }

QFont QmlTheme::withPixelSize(const QFont &font, int pixelSize) const
{
    QFont sized = font;
    sized.setPixelSize(std::max(1, pixelSize));
    return sized;
}

bool QmlTheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance()
        && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange))
        setSystemDark(desktopPrefersDark());
    return QObject::eventFilter(watched, event);
}

void QmlTheme::updateTarget()
{
    const bool dark = m_themeMode == QLatin1String("light") ? false
        : m_themeMode == QLatin1String("system")            ? m_systemDark
                                                            : true;
    if (dark != m_dark) {
        m_dark = dark;
        Q_EMIT darkChanged();
    }
    const AppPalette &target = AppPalettes::byId(m_paletteId).variant(dark ? Brightness::dark : Brightness::light);
    if (!m_settled) {
        m_animation->stop();
        m_transition.jumpTo(target);
        rebuild();
        return;
    }
    const bool wasRunning = m_transition.running();
    if (!m_transition.retarget(target))
        return;
    m_animation->stop();
    m_animation->start();
    rebuild();
    if (!wasRunning)
        Q_EMIT animatingChanged();
}

void QmlTheme::rebuild()
{
    m_current = AppTheme::build(m_transition.current(), locale());
    Q_EMIT m_palette->changed();
    Q_EMIT m_scheme->changed();
    m_text->publish();
    Q_EMIT m_components->changed();
    applyWindowPalettes();
}

void QmlTheme::styleWindow(QObject *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow)
        return;
    for (const QPointer<QQuickWindow> &known : std::as_const(m_windows)) {
        if (known == quickWindow)
            return;
    }
    m_windows << QPointer<QQuickWindow>(quickWindow);
    applyWindowPalettes();
}

void QmlTheme::applyWindowPalettes()
{
    m_windows.removeAll(QPointer<QQuickWindow>());
    if (m_windows.isEmpty())
        return;
    const QList<ControlsPaletteRole> roles = controlsPalette(paletteOf(m_current));
    for (const QPointer<QQuickWindow> &window : std::as_const(m_windows)) {
        QObject *palette = window->property("palette").value<QObject *>();
        if (!palette)
            continue;
        for (const ControlsPaletteRole &role : roles)
            palette->setProperty(role.name, argb(role.color));
    }
}

std::optional<AppLocale> QmlTheme::locale() const
{
    if (const std::optional<AppLanguage> language = languageForTag(m_localeTag))
        return language->locale;
    return appLanguages().front().locale;
}

void QmlTheme::applyApplicationFont()
{
    // Text that names no style still gets the body face with this language's fallbacks.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setFont(m_current.text.bodyMedium.toFont());
}

bool QmlTheme::desktopPrefersDark()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    // Qt 6.4 has no colour-scheme hint: a dark desktop shows as a dark window colour.
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
#endif
}
