#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QQuickWindow>

// The root screen's hook after its first frame: `firstFrameShown` tells the
// gate to run the start-up update flow, signed in or not. `screenShown` marks
// the first frame of a screen: for the start-up benchmark (category
// quenvale.startup, debug), and the first one after the splash for the work
// that waits on firstScreenDrawn().
class AuthGateModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // True for a moment after the splash is shown, so that it never flashes
    // before the next screen.
    Q_PROPERTY(bool splashHeld READ splashHeld NOTIFY splashHeldChanged)
public:
    explicit AuthGateModel(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    bool splashHeld() const { return m_splashHold.isActive(); }

    // After the next frame that shows the screen: one console line and, for
    // any screen but the splash, firstScreenDrawn(). The splash is held.
    Q_INVOKABLE void screenShown(const QString &screen);

Q_SIGNALS:
    void windowChanged();
    void splashHeldChanged();
    // Once, after the first frame that shows the gate.
    void firstFrameShown();

private:
    void afterFirstFrame();

    QPointer<QQuickWindow> m_window;
    bool m_firstFrameSeen = false;
    QString m_pendingScreen;
    QTimer m_splashHold;
};
