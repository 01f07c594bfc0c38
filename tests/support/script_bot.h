#pragma once

#include <QString>

namespace bf::test {

// A script bot as an installation may hold one at bot/bot: an interpreter line
// (python3 through env), then a sleeping child in its own process group, whose
// id it writes to "child" beside the script once it runs. Writes it to `path`,
// executable, creating the folder.
bool writeScriptBot(const QString &path);

// The id of the child of the script bot at `path`, once it is written (at most
// 10 s, the event loop spinning meanwhile); 0 when none comes.
qint64 scriptBotChild(const QString &path);

} // namespace bf::test
