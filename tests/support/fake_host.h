#pragma once

#include <quenvale/host_api.h>

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bf::test {

// In-memory secure store; `failNext` makes the next call throw like an
// unreachable store. The launcher calls it from a worker thread: set `entries`
// and `failNext` only while no call is in flight, and read with `value`.
class FakeSecureStore final : public host::SecureStore {
public:
    bool read(const std::string &key, std::string *value) override
    {
        std::lock_guard lock(m_mutex);
        ++reads;
        check();
        auto it = entries.find(key);
        if (it == entries.end())
            return false;
        *value = it->second;
        return true;
    }
    void write(const std::string &key, const std::string &value) override
    {
        std::lock_guard lock(m_mutex);
        check();
        entries[key] = value;
    }
    void remove(const std::string &key) override
    {
        // A slow store, as a busy Secret Service is.
        if (const int ms = removeDelayMs.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        std::lock_guard lock(m_mutex);
        check();
        entries.erase(key);
    }

    std::optional<std::string> value(const std::string &key) const
    {
        std::lock_guard lock(m_mutex);
        auto it = entries.find(key);
        if (it == entries.end())
            return std::nullopt;
        return it->second;
    }

    std::map<std::string, std::string> entries;
    bool failNext = false;
    int reads = 0;
    std::atomic<int> removeDelayMs{0};

private:
    void check()
    {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("secure store unavailable");
        }
    }

    mutable std::mutex m_mutex;
};

class FakeWindowControl final : public host::WindowControl {
public:
    void setTitle(const std::string &t) override { calls << QStringLiteral("title:") + QString::fromStdString(t); }
    void setSize(int w, int h) override { calls << QStringLiteral("size:%1x%2").arg(w).arg(h); }
    void setMinimumSize(int w, int h) override { calls << QStringLiteral("min:%1x%2").arg(w).arg(h); }
    void setPreventClose(bool p) override
    {
        preventClose = p;
        calls << QStringLiteral("preventClose:%1").arg(p);
    }
    void addListener(host::WindowListener *l) override { listeners.push_back(l); }
    void removeListener(host::WindowListener *l) override { std::erase(listeners, l); }
    void destroy() override
    {
        ++destroyCount;
        calls << QStringLiteral("destroy");
        if (onDestroy)
            onDestroy();
    }

    // A click on the close button.
    void clickClose()
    {
        const auto copy = listeners;
        for (auto *l : copy)
            l->onWindowEvent("close");
    }

    QStringList calls;
    bool preventClose = false;
    int destroyCount = 0;
    std::vector<host::WindowListener *> listeners;
    // Runs inside destroy(), to look at the world as the window goes.
    std::function<void()> onDestroy;
};

class FakeUrlOpening final : public host::UrlOpening {
public:
    bool openUrl(const std::string &url) override
    {
        opened << QString::fromStdString(url);
        return result;
    }
    QStringList opened;
    bool result = true;
};

class FakeScreenGeometry final : public host::ScreenGeometry {
public:
    host::ScreenRect availableGeometry() override { return rect; }
    double devicePixelRatio() override { return 1.0; }
    host::ScreenRect rect{0, 0, 1920, 1040};
};

// All fakes together, installed as the host's plug-ins for the test's lifetime.
struct FakeHost {
    FakeSecureStore secureStore;
    FakeScreenGeometry screen;
    FakeUrlOpening urls;
    FakeWindowControl window;

    FakeHost();
    ~FakeHost();
};

} // namespace bf::test
