#pragma once

#include <quenvale/host_api.h>

#include <QObject>
#include <QPointer>
#include <QQuickView>

#include <functional>
#include <vector>

// Window control over the main window: the application sets title and sizes,
// intercepts the close button and finally destroys the window.
class WindowControlPlugin final : public QObject, public bf::host::WindowControl {
    Q_OBJECT
public:
    explicit WindowControlPlugin(QQuickView *view);

    void setTitle(const std::string &title) override;
    void setSize(int width, int height) override;
    void setMinimumSize(int width, int height) override;
    void setPreventClose(bool prevent) override;
    void addListener(bf::host::WindowListener *listener) override;
    void removeListener(bf::host::WindowListener *listener) override;
    void destroy() override;

    bool isDestroyed() const { return m_destroyed; }
    // Told once, when the window begins to close: at a close request that is
    // not intercepted, or that a listener is told of (it then stops the
    // application and destroys the window), and at destroy().
    void setClosingHandler(std::function<void()> handler) { m_closing = std::move(handler); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickView> m_view;
    // The filter sees the view's last events while ~QQuickWindow runs, when it is no
    // QQuickView any more: it is recognised by address, never through m_view.
    const QObject *m_watched = nullptr;
    bool m_preventClose = false;
    bool m_destroyed = false;
    std::vector<bf::host::WindowListener *> m_listeners;
    std::function<void()> m_closing;

    void beginClosing();
};
