#pragma once

#include "bot_notice.h"
#include "bot_restart_info.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf {

class AppLocalizations;

// The notice bar's lines: the configuration problem, the stop reason and the
// host trouble, in this order, absent ones left out. A missing emulator is not
// told apart from low memory: the memory notice explains that case better.
QList<BotNotice> botStatusNotices(const AppLocalizations &l, const std::optional<QString> &configProblem,
                                  const std::optional<QString> &hostTrouble, const std::optional<QString> &stopReason);

std::optional<BotNotice> configProblemNotice(const AppLocalizations &l, const std::optional<QString> &problem);
std::optional<BotNotice> hostTroubleNotice(const AppLocalizations &l, const std::optional<QString> &trouble);
std::optional<BotNotice> stopReasonNotice(const AppLocalizations &l, const std::optional<QString> &stopReason);
std::optional<BotNotice> restartNotice(const AppLocalizations &l, const std::optional<BotRestartInfo> &restart);

} // namespace bf
