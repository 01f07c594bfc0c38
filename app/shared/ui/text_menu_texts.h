#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace bf {

// The items of a text's menu (TextContextMenu) as Qt's own standard controls
// name them in the current language, and their shortcuts as this platform
// writes them.
class TextMenuTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString undo READ undo NOTIFY changed)
    Q_PROPERTY(QString redo READ redo NOTIFY changed)
    Q_PROPERTY(QString cut READ cut NOTIFY changed)
    Q_PROPERTY(QString copy READ copy NOTIFY changed)
    Q_PROPERTY(QString paste READ paste NOTIFY changed)
    Q_PROPERTY(QString selectAll READ selectAll NOTIFY changed)
    Q_PROPERTY(QString undoKeys READ undoKeys CONSTANT)
    Q_PROPERTY(QString redoKeys READ redoKeys CONSTANT)
    Q_PROPERTY(QString cutKeys READ cutKeys CONSTANT)
    Q_PROPERTY(QString copyKeys READ copyKeys CONSTANT)
    Q_PROPERTY(QString pasteKeys READ pasteKeys CONSTANT)
    Q_PROPERTY(QString selectAllKeys READ selectAllKeys CONSTANT)

public:
    explicit TextMenuTexts(QObject *parent = nullptr);

    QString undo() const;
    QString redo() const;
    QString cut() const;
    QString copy() const;
    QString paste() const;
    QString selectAll() const;
    QString undoKeys() const;
    QString redoKeys() const;
    QString cutKeys() const;
    QString copyKeys() const;
    QString pasteKeys() const;
    QString selectAllKeys() const;

Q_SIGNALS:
    void changed();
};

} // namespace bf
