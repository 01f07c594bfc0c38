// The Qt glue of the Windows host: it only calls the Win32 core, which is
// cross-compiled and tested under Wine.
#include "host_platform.h"

#include "host/win32/command_line.h"
#include "host/win32/instance_guard.h"
#include "host/win32/process_setup.h"
#include "host/win32/title_bar.h"
#include "host/win32/version_info.h"
#include "host/win32/window_icon.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QWindow>

#include <windows.h>

namespace bf::hostos {

// main calls this before it makes the application object, so the restriction is in place before Qt
// loads its platform plug-in. The empty pointer means the caller has nothing to keep alive.
std::shared_ptr<void> prepareProcess()
{
    win32::restrictDllSearch();
    return {};
}

std::shared_ptr<void> warmUp() { return {}; }

DataFolderNames dataFolderNames()
{
    const auto names = win32::dataFolderNames(win32::readVersionStrings(win32::hostExecutablePath()), BF_COMPANY_NAME,
                                              BF_PRODUCT_NAME);
    return {QString::fromStdString(names.company), QString::fromStdString(names.product)};
}

std::shared_ptr<void> startSession()
{
    win32::attachConsole();
    // The shared pointer remembers the real type, so the apartment's destructor runs when main
    // drops its `session`, at the end of main.
    return std::make_shared<win32::ComApartment>();
}

// Both parameters go unused: the arguments are read from the wide command line instead.
std::vector<std::string> entryArguments(int, char **) { return win32::entrypointArguments(); }

bool startAnew(const QString &executable, int, char **)
{
    QStringList arguments = QCoreApplication::arguments();
    // startDetached passes the program itself, so argument 0 left in would reach the new process
    // as an extra argument.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    QDir folder = QFileInfo(executable).absoluteDir();
    return QProcess::startDetached(executable, arguments, folder.path());
}

namespace {
class TitleBarThemeFilter final : public QAbstractNativeEventFilter {
public:
    explicit TitleBarThemeFilter(HWND window) : m_watch(window) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const auto *msg = static_cast<const MSG *>(message);
        if (m_watch.wantsUpdate(*msg))
            win32::updateTitleBarTheme(msg->hwnd);
        return false; // Qt handles the message as well
    }

private:
    win32::TitleBarThemeWatch m_watch;
};
} // namespace

void decorateWindow(QWindow *window)
{
    // winId creates the native window if there is none yet, so icon and theme are set before the
    // window is shown.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    win32::applyResourceIcon(handle);
    win32::updateTitleBarTheme(handle);
    auto *filter = new TitleBarThemeFilter(handle); // lives as long as the application
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

} // namespace bf::hostos
