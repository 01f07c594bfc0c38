#include "host_platform.h"

namespace bf::hostos {

void prepareProcess() {}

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
