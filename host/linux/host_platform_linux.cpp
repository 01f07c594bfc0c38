#include "host_platform.h"

#include <fontconfig/fontconfig.h>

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
} // namespace

void prepareProcess() { installFontRules(); }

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

} // namespace bf::hostos
