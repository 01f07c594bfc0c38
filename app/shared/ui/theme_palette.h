#pragma once

#include "core/theme/theme_data.h"
#include "qml_color.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour roles of the palette shown now (mid-way through a theme change,
// the interpolated one): Theme.palette.accent, Theme.palette.logBg, ...
class ThemePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it as Theme.palette")
    Q_PROPERTY(QString paletteId READ paletteId NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor bg READ bg NOTIFY changed)
    Q_PROPERTY(QColor surfaceLow READ surfaceLow NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor surfaceHigh READ surfaceHigh NOTIFY changed)
    Q_PROPERTY(QColor surfaceHighest READ surfaceHighest NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor borderStrong READ borderStrong NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor accentStrong READ accentStrong NOTIFY changed)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed)
    Q_PROPERTY(QColor accentSoft READ accentSoft NOTIFY changed)
    Q_PROPERTY(QColor accentGlow READ accentGlow NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor startButton READ startButton NOTIFY changed)
    Q_PROPERTY(QColor stopButton READ stopButton NOTIFY changed)
    Q_PROPERTY(QColor onSolid READ onSolid NOTIFY changed)
    Q_PROPERTY(QColor logBg READ logBg NOTIFY changed)
    Q_PROPERTY(QColor logBorder READ logBorder NOTIFY changed)
    Q_PROPERTY(QColor logText READ logText NOTIFY changed)
    Q_PROPERTY(QColor logMuted READ logMuted NOTIFY changed)
    Q_PROPERTY(QColor logDim READ logDim NOTIFY changed)
    Q_PROPERTY(QColor logSuccess READ logSuccess NOTIFY changed)
    Q_PROPERTY(QColor logWarning READ logWarning NOTIFY changed)
    Q_PROPERTY(QColor logError READ logError NOTIFY changed)
    Q_PROPERTY(QColor logCritical READ logCritical NOTIFY changed)
public:
    ThemePalette(const bf::ThemeData *theme, QObject *parent) : QObject(parent), m_theme(theme) {}

    QString paletteId() const { return p().id; }
    bool dark() const { return p().isDark(); }
    QColor bg() const { return bf::argb(p().bg); }
    QColor surfaceLow() const { return bf::argb(p().surfaceLow); }
    QColor card() const { return bf::argb(p().card); }
    QColor surfaceHigh() const { return bf::argb(p().surfaceHigh); }
    QColor surfaceHighest() const { return bf::argb(p().surfaceHighest); }
    QColor border() const { return bf::argb(p().border); }
    QColor borderStrong() const { return bf::argb(p().borderStrong); }
    QColor text() const { return bf::argb(p().text); }
    QColor textMuted() const { return bf::argb(p().textMuted); }
    QColor accent() const { return bf::argb(p().accent); }
    QColor accentStrong() const { return bf::argb(p().accentStrong); }
    QColor onAccent() const { return bf::argb(p().onAccent); }
    QColor accentSoft() const { return bf::argb(p().accentSoft); }
    QColor accentGlow() const { return bf::argb(p().accentGlow); }
    QColor success() const { return bf::argb(p().success); }
    QColor warning() const { return bf::argb(p().warning); }
    QColor error() const { return bf::argb(p().error); }
    QColor startButton() const { return bf::argb(p().startButton); }
    QColor stopButton() const { return bf::argb(p().stopButton); }
    QColor onSolid() const { return bf::argb(p().onSolid); }
    QColor logBg() const { return bf::argb(p().logBg); }
    QColor logBorder() const { return bf::argb(p().logBorder); }
    QColor logText() const { return bf::argb(p().logText); }
    QColor logMuted() const { return bf::argb(p().logMuted); }
    QColor logDim() const { return bf::argb(p().logDim); }
    QColor logSuccess() const { return bf::argb(p().logSuccess); }
    QColor logWarning() const { return bf::argb(p().logWarning); }
    QColor logError() const { return bf::argb(p().logError); }
    QColor logCritical() const { return bf::argb(p().logCritical); }

Q_SIGNALS:
    void changed();

private:
    const bf::AppPalette &p() const { return bf::paletteOf(*m_theme); }
    const bf::ThemeData *m_theme;
};
