#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The start-up failure for the page that shows it: StartupFailure.line, and
// the theme inputs to show it in.
class QmlStartupFailure : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StartupFailure)
    QML_SINGLETON
    Q_PROPERTY(QString line READ line CONSTANT)
    Q_PROPERTY(QString themeMode READ themeMode CONSTANT)
    Q_PROPERTY(QString paletteId READ paletteId CONSTANT)
    Q_PROPERTY(QString localeTag READ localeTag CONSTANT)
public:
    explicit QmlStartupFailure(QObject *parent = nullptr);

    QString line() const;
    QString themeMode() const;
    QString paletteId() const;
    QString localeTag() const;
};
