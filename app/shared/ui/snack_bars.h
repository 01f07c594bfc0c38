#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// The one way to show a snack bar: SnackBars.show(text) for 4 s, or with a
// duration in milliseconds. The root's SnackBarHost draws them in order; views
// reach the application's instance as the QML singleton SnackBars.
class SnackBars : public QObject {
    Q_OBJECT
    // While a dialog is open a new message waits: the dialog's scrim would hide it.
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)
    // The page area that a bar stands at the bottom of (the whole window
    // while none is set), and the height that the area's content leaves free
    // beneath it while a bar shows, so that the bar covers nothing.
    Q_PROPERTY(QObject *area READ area NOTIFY areaChanged)
    Q_PROPERTY(qreal room READ room NOTIFY roomChanged)
public:
    static constexpr int kDefaultMs = 4000;

    explicit SnackBars(QObject *parent = nullptr) : QObject(parent) {}

    // The application's snack bars; lives as long as the process.
    static SnackBars &instance();

    Q_INVOKABLE void show(const QString &text, int durationMs = kDefaultMs);
    // In place of every message shown or waiting: this one.
    Q_INVOKABLE void replace(const QString &text, int durationMs = kDefaultMs);
    // In place of every message shown or waiting: this one, on its own colours.
    Q_INVOKABLE void replaceAll(const QString &text, const QColor &background, const QColor &foreground,
                                int durationMs = kDefaultMs);

    bool held() const { return !m_dialogs.isEmpty(); }
    // A dialog tells whether it is open; one that goes away counts as closed.
    Q_INVOKABLE void setDialogOpen(QObject *dialog, bool open);

    QObject *area() const { return m_area; }
    // A page area tells when it is there; one that goes away counts as gone.
    Q_INVOKABLE void setArea(QObject *area, bool present);
    qreal room() const { return m_room; }
    // The host tells how much room its bar takes (0 while none shows).
    Q_INVOKABLE void setRoom(qreal room);

Q_SIGNALS:
    void heldChanged();
    void areaChanged();
    void roomChanged();
    void requested(const QString &text, int durationMs);
    void cleared();
    void requestedColored(const QString &text, int durationMs, const QColor &background, const QColor &foreground);

private:
    void forgetGoneDialogs(QObject *gone);

    QList<QPointer<QObject>> m_dialogs;
    QPointer<QObject> m_area;
    QMetaObject::Connection m_areaGone;
    qreal m_room = 0;
};
