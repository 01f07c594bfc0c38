#include "host_platform.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace bf::hostos {

namespace {
// The icon font's package installs WOFF and WOFF2 copies beside the TrueType
// file, and fontconfig lists them first: FreeType then decompresses the WOFF2
// file on every start (about 15 ms). Rejecting them leaves the TrueType file.
constexpr char kFontRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <glob>*/MaterialIcons-*.woff</glob>
      <glob>*/MaterialIcons-*.woff2</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// Before Qt's font database asks fontconfig, so Qt takes this configuration
// (the system's and the user's files, and the rule above) as the current one.
void installFontRules()
{
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return; // Qt's own initialisation reports it
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kFontRules), FcFalse)
        || !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return; // the fonts as fontconfig lists them: slower, still right
    }
}

// Fontconfig's configuration, then Qt's font database, read beside the
// start-up: before the first text they are the longest work of the process.
class FontWarmUp {
public:
    FontWarmUp() : m_thread([this] { run(); }) {}
    ~FontWarmUp()
    {
        release(false);
        m_thread.join();
    }

    // Qt's application object exists (the database may be read), or never will.
    void release(bool qtReady)
    {
        std::call_once(m_released, [&] { m_qtReady.set_value(qtReady); });
    }
    // Before the application object goes: Qt's part is over.
    void waitDone() { m_done.wait(); }

private:
    void run()
    {
        installFontRules();
        if (m_qtReady.get_future().get())
            (void)QFontDatabase::families(); // the first text waits on its lock for what is left
        m_donePromise.set_value();
    }

    std::promise<bool> m_qtReady;
    std::once_flag m_released;
    std::promise<void> m_donePromise;
    std::shared_future<void> m_done = m_donePromise.get_future().share();
    std::thread m_thread; // last: starts once the members above exist
};

std::weak_ptr<FontWarmUp> g_fonts;
} // namespace

std::shared_ptr<void> prepareProcess()
{
    auto fonts = std::make_shared<FontWarmUp>();
    g_fonts = fonts;
    return fonts;
}

std::shared_ptr<void> warmUp()
{
    const std::shared_ptr<FontWarmUp> fonts = g_fonts.lock();
    if (!fonts)
        return {};
    fonts->release(true);
    return std::shared_ptr<void>(nullptr, [fonts](void *) { fonts->waitDone(); });
}

DataFolderNames dataFolderNames() { return {QStringLiteral(BF_COMPANY_NAME), QStringLiteral(BF_PRODUCT_NAME)}; }

std::shared_ptr<void> startSession() { return {}; }

std::vector<std::string> entryArguments(int argc, char **argv)
{
    // Linux hands the arguments over as bytes; the desktop's are UTF-8.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return args;
}

void decorateWindow(QWindow *) {}

bool startAnew(const QString &executable, int, char **argv)
{
    const QByteArray path = QFile::encodeName(executable);
    ::execv(path.constData(), argv);
    return false;
}

} // namespace bf::hostos
