#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QQuickWindow;

// One launcher per executable path. A second start asks the first to bring its
// window forward and then ends; a first start that is still before its first
// frame is handed over to at once on Windows (restored when minimised, it shows
// itself at its frame) and waited for on Linux; one that is closing is let go
// before this one starts.
// Windows: a named mutex and a marked window. Linux: a lock file and a local
// socket in a private runtime folder.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,      // start normally
        HandedOver, // the running instance was brought forward: exit 0
        Beside,     // an instance runs but does not answer: start beside it
    };

    explicit SingleInstance(const QString &executablePath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Blocks for at most about 3 s while the other instance does not answer, and
    // up to 30 s while it is closing (Linux: or starting).
    Claim claim();

    // The main window, hidden until its first frame: from now on a second start
    // finds it; it counts as shown from `windowShown` on.
    void attachWindow(QQuickWindow *window);
    void windowShown();
    // The window is about to go: a second start no longer hands over to it.
    void beginClose();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
