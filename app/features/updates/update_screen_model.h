#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace bf {
class UpdateScreenBridge;
}

// The update flows' screen for a view: the view's UpdateDialogs shows each
// dialog that a flow asks for and answers with `answer`. The screen counts as
// shown while this object lives; when it goes, every open dialog finishes as
// dismissed and the flows stop.
class UpdateScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // True while a manual check runs from this screen.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The UpdateScreenBridge that the flows of this view run against.
    Q_PROPERTY(QObject *bridge READ bridge CONSTANT)
public:
    explicit UpdateScreenModel(QObject *parent = nullptr);
    ~UpdateScreenModel() override;

    bool busy() const { return m_busy; }

    // Once per launch of the application, whichever screen asks first.
    Q_INVOKABLE void runStartupFlow();
    // Does nothing while a check from this screen runs.
    Q_INVOKABLE void runManualCheck();
    Q_INVOKABLE void runDeferredUpdate();

    // A dialog's answer: an UpdateChoice, FailedChoice or NewsDialogAnswer value;
    // -1 when it was dismissed.
    Q_INVOKABLE void answer(int dialog, int choice);

    QObject *bridge() const;
    // The end of a manual check.
    void setBusy(bool busy);

Q_SIGNALS:
    void busyChanged();
    void launcherDialogRequested(int dialog, const QVariantMap &content);
    void failedDialogRequested(int dialog, const QVariantMap &content);
    void newsDialogRequested(int dialog, const QVariantMap &post);
    void progressOpened(int dialog);
    void progressChanged(int dialog, double progress);
    void progressClosed(int dialog);

private:
    std::shared_ptr<bf::UpdateScreenBridge> m_screen;
    bool m_busy = false;
};
