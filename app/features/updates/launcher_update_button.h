#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The bot screen's top-bar button for a postponed launcher release: shown
// while UpdateService holds one (never without an UpdateService); its press
// runs the postponed update through the view's UpdateScreenModel.
class LauncherUpdateButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
public:
    explicit LauncherUpdateButtonModel(QObject *parent = nullptr);

    bool available() const;
    QString tooltip() const;

Q_SIGNALS:
    void changed();
};
