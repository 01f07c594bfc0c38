#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QWindow;

// What the host takes from the operating system around the Qt window. Windows:
// host/win32/host_platform_win32.cpp over the tested Win32 core; Linux:
// host/linux/host_platform_linux.cpp.
namespace bf::hostos {

// First thing in main. Windows: libraries only from the system folder and the
// application folder.
void prepareProcess();

// The per-user data folder's names. Windows: read from the executable's version
// resource, each missing or empty one replaced by the build constant; Linux: the
// build constants.
struct DataFolderNames {
    QString company;
    QString product;
};
DataFolderNames dataFolderNames();

// After the single-instance guard, for the life of the session. Windows: the
// parent's console (or one of its own under a debugger) and the thread's COM
// apartment. Linux: nothing.
std::shared_ptr<void> startSession();

// The arguments after the program path, UTF-8. Windows: the system's own
// splitting of the command line.
std::vector<std::string> entryArguments(int argc, char **argv);

// Windows: the executable's icon, and a title bar that follows the user's light
// or dark setting, also when it changes. Linux: both are the window manager's.
void decorateWindow(QWindow *window);

} // namespace bf::hostos
