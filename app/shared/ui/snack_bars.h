#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// The one way to show a snack bar: SnackBars.show(text) for 4 s, or with a
// duration in milliseconds. The root's SnackBarHost draws them in order; views
// reach the application's instance as the QML singleton SnackBars.
class SnackBars : public QObject {
    Q_OBJECT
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

Q_SIGNALS:
    void requested(const QString &text, int durationMs);
    void cleared();
    void requestedColored(const QString &text, int durationMs, const QColor &background, const QColor &foreground);
};
