#pragma once

#include <quenvale/host_api.h>

#include <QPointer>
#include <QQuickView>

#include <functional>

class ScreenGeometryPlugin final : public bf::host::ScreenGeometry {
public:
    explicit ScreenGeometryPlugin(QQuickView *view) : m_view(view) {}
    bf::host::ScreenRect availableGeometry() override;
    double devicePixelRatio() override;

private:
    QPointer<QQuickView> m_view;
};

class UrlOpeningPlugin final : public bf::host::UrlOpening {
public:
    bool openUrl(const std::string &url) override;
};

// Shows the view with its root element, unseen until its first frame, which
// `firstFrame` is told of once.
class ViewHostPlugin final : public bf::host::ViewHost {
public:
    explicit ViewHostPlugin(QQuickView *view, std::function<void()> firstFrame = {})
        : m_view(view), m_firstFrame(std::move(firstFrame))
    {
    }
    QQmlEngine *engine() override;
    QQuickWindow *window() override { return m_view; }
    bool setRootUrl(const std::string &url) override;

private:
    QPointer<QQuickView> m_view;
    std::function<void()> m_firstFrame;
    bool m_revealing = false;
};
