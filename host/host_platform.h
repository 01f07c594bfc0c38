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

// First thing in main. Work it starts beside the start-up is waited for when
// the returned holder ends: keep it for the life of main. Windows: libraries
// only from the system folder and the application folder. Linux: fontconfig's
// configuration is built on a thread of its own.
std::shared_ptr<void> prepareProcess();

// Right after the application object. The returned holder waits for the work
// this lets go on: end it before the application object. Linux: Qt's font
// database is read on that thread while the window and the root element are
// made. Windows: nothing.
std::shared_ptr<void> warmUp();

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

// Runs `executable` anew with this process's arguments, in place of this
// process where the system can: after an update the files on disk are the new
// release, and this process may have loaded the old one. Linux: exec, which
// returns only when it fails; Windows: a detached start. True when the new
// process runs and this one must end.
bool startAnew(const QString &executable, int argc, char **argv);

// The arguments after the program path, UTF-8. Windows: the system's own
// splitting of the command line.
std::vector<std::string> entryArguments(int argc, char **argv);

// Windows: the executable's icon, and a title bar that follows the user's light
// or dark setting, also when it changes. Linux: both are the window manager's.
void decorateWindow(QWindow *window);

// Only a shown window is drawn, yet nobody may see the main window before its
// first frame: `concealWindow` before it is first shown, `revealWindow` at that
// frame. Windows: the window manager's cloak (lifted at once for a window shown
// minimised, which draws nothing until it is restored); Linux under X11: full
// transparency, where the window manager composites.
void concealWindow(QWindow *window);
void revealWindow(QWindow *window);

} // namespace bf::hostos
