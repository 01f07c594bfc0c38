#pragma once

#include <quenvale/host_api.h>

#include <QString>
#include <QStringList>

#include <future>
#include <mutex>
#include <thread>

// Loads the application library by absolute path from data/ beside the host
// executable (never from the working directory) and returns its entry, or null
// with `error` set. The library is never unloaded.
BfAppEntry loadApplication(const QString &hostDir, QString *error);

class QEventLoop;

// Loads the application library and then the Qt Quick plug-ins of the first
// screens on a thread of its own. The entry can be had as soon as the library
// is in; the engine's loader thread then finds the plug-ins loaded.
class BackgroundLoad {
public:
    explicit BackgroundLoad(const QString &hostDir);
    ~BackgroundLoad(); // waits for the thread
    BackgroundLoad(const BackgroundLoad &) = delete;
    BackgroundLoad &operator=(const BackgroundLoad &) = delete;

    // Where the engine looks for modules, once it exists: the plug-ins follow.
    void setModuleDirectories(const QStringList &directories);
    // The library's entry, or null with `error` set. The event loop runs while
    // it waits: the engine's loader thread has this thread run some of its steps.
    BfAppEntry waitForEntry(QString *error);

private:
    void run(const QString &hostDir);

    std::mutex m_mutex;
    bool m_loaded = false;
    BfAppEntry m_entry = nullptr;
    QString m_error;
    QEventLoop *m_waiting = nullptr;
    std::promise<QStringList> m_directories;
    std::once_flag m_directoriesSet;
    std::thread m_thread; // last: starts once the members above exist
};
