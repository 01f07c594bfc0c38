#include "app_loader.h"
#include "module_preload.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>

#include <vector>

#ifdef Q_OS_WIN
#include "host/win32/process_setup.h"
#include <windows.h>
#endif

BfAppEntry loadApplication(const QString &hostDir, QString *error)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("app.dll");
#else
    const QString name = QStringLiteral("app.so");
#endif
    const QString path = QDir(hostDir).absoluteFilePath(QStringLiteral("data/") + name);
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("launcher_bf: application library not found: %1").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
#ifdef Q_OS_WIN
    // By absolute path beside the executable; its dependencies come from the
    // application and system folders only. Never freed.
    HMODULE module = bf::win32::loadLibraryBesideExecutable(L"data\\app.dll");
    if (!module) {
        *error = QStringLiteral("launcher_bf: cannot load %1: error %2")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(::GetLastError());
        return nullptr;
    }
    auto entry = reinterpret_cast<BfAppEntry>(reinterpret_cast<void *>(::GetProcAddress(module, BF_APP_ENTRY_NAME)));
#else
    // Never freed or unloaded; a global holds it, so that a leak check at exit
    // sees it held on purpose.
    static auto *kept = new std::vector<QLibrary *>;
    auto *library = kept->emplace_back(new QLibrary(path));
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) {
        *error = QStringLiteral("launcher_bf: cannot load %1: %2").arg(path, library->errorString());
        return nullptr;
    }
    auto entry = reinterpret_cast<BfAppEntry>(library->resolve(BF_APP_ENTRY_NAME));
#endif
    if (!entry) {
        *error = QStringLiteral("launcher_bf: entry %1 missing in %2")
                     .arg(QStringLiteral(BF_APP_ENTRY_NAME), QDir::toNativeSeparators(path));
        return nullptr;
    }
    return entry;
}

BackgroundLoad::BackgroundLoad(const QString &hostDir) : m_thread([this, hostDir] { run(hostDir); }) {}

BackgroundLoad::~BackgroundLoad()
{
    setModuleDirectories({}); // no engine came: nothing more to load
    m_thread.join();
}

void BackgroundLoad::setModuleDirectories(const QStringList &directories)
{
    std::call_once(m_directoriesSet, [&] { m_directories.set_value(directories); });
}

BfAppEntry BackgroundLoad::waitForEntry(QString *error)
{
    QEventLoop loop;
    bool loaded;
    {
        std::lock_guard lock(m_mutex);
        loaded = m_loaded;
        if (!loaded)
            m_waiting = &loop;
    }
    if (!loaded)
        loop.exec(); // the thread's queued quit ends it, even one sent before this line
    std::lock_guard lock(m_mutex);
    m_waiting = nullptr;
    *error = m_error;
    return m_entry;
}

void BackgroundLoad::run(const QString &hostDir)
{
    QString error;
    const BfAppEntry entry = loadApplication(hostDir, &error);
    {
        std::lock_guard lock(m_mutex);
        m_loaded = true;
        m_entry = entry;
        m_error = error;
        if (m_waiting)
            QMetaObject::invokeMethod(m_waiting, &QEventLoop::quit, Qt::QueuedConnection);
    }
    loadQtQuickPlugins(m_directories.get_future().get());
}
