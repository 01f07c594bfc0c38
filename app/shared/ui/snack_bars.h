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

Q_SIGNALS:
    void heldChanged();
    void requested(const QString &text, int durationMs);
    void cleared();
    void requestedColored(const QString &text, int durationMs, const QColor &background, const QColor &foreground);

private:
    void forgetGoneDialogs(QObject *gone);

    QList<QPointer<QObject>> m_dialogs;
};
