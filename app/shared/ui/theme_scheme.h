#pragma once

#include "core/theme/theme_data.h"
#include "qml_color.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour-scheme slots of the theme shown now: Theme.scheme.primary, ...
class ThemeScheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it as Theme.scheme")
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor onInverseSurface READ onInverseSurface NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY changed)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY changed)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor onSecondary READ onSecondary NOTIFY changed)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed)
    Q_PROPERTY(QColor onTertiary READ onTertiary NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor onError READ onError NOTIFY changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY changed)
public:
    ThemeScheme(const bf::ThemeData *theme, QObject *parent) : QObject(parent), m_theme(theme) {}

    bool dark() const { return s().brightness == bf::Brightness::dark; }
    QColor surface() const { return bf::argb(s().surface); }
    QColor onInverseSurface() const { return bf::argb(s().onInverseSurface); }
    QColor surfaceContainerLowest() const { return bf::argb(s().surfaceContainerLowest); }
    QColor surfaceContainerLow() const { return bf::argb(s().surfaceContainerLow); }
    QColor surfaceContainer() const { return bf::argb(s().surfaceContainer); }
    QColor surfaceContainerHigh() const { return bf::argb(s().surfaceContainerHigh); }
    QColor surfaceContainerHighest() const { return bf::argb(s().surfaceContainerHighest); }
    QColor secondaryContainer() const { return bf::argb(s().secondaryContainer); }
    QColor onSecondaryContainer() const { return bf::argb(s().onSecondaryContainer); }
    QColor outline() const { return bf::argb(s().outline); }
    QColor outlineVariant() const { return bf::argb(s().outlineVariant); }
    QColor onSurface() const { return bf::argb(s().onSurface); }
    QColor onSurfaceVariant() const { return bf::argb(s().onSurfaceVariant); }
    QColor inverseSurface() const { return bf::argb(s().inverseSurface); }
    QColor primary() const { return bf::argb(s().primary); }
    QColor onPrimary() const { return bf::argb(s().onPrimary); }
    QColor primaryContainer() const { return bf::argb(s().primaryContainer); }
    QColor onPrimaryContainer() const { return bf::argb(s().onPrimaryContainer); }
    QColor secondary() const { return bf::argb(s().secondary); }
    QColor onSecondary() const { return bf::argb(s().onSecondary); }
    QColor tertiary() const { return bf::argb(s().tertiary); }
    QColor onTertiary() const { return bf::argb(s().onTertiary); }
    QColor error() const { return bf::argb(s().error); }
    QColor onError() const { return bf::argb(s().onError); }
    QColor shadow() const { return bf::argb(s().shadow); }

Q_SIGNALS:
    void changed();

private:
    const bf::ColorScheme &s() const { return m_theme->scheme; }
    const bf::ThemeData *m_theme;
};
