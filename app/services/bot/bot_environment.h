#pragma once

#include "core/constants.h"

#include "platform/environment_allow_list.h"

#include <QMap>
#include <QString>

#include <optional>

namespace bf {

// Variable name to value. The bot is started with exactly such a map and
// never inherits the launcher's own environment.
using BotEnvironment = QMap<QString, QString>;

// The launcher's own environment.
BotEnvironment launcherEnvironment();

// The allow-listed subset of `environment`; each copied entry keeps its own spelling.
BotEnvironment inheritedBotEnvironment(
    const BotEnvironment &environment,
    const platform::EnvironmentAllowList &allowList = platform::botEnvironmentAllowList());

// The bot's environment before its channel token is added: the inherited
// variables, BF_LANG, BF_WS_PORT and, only with a non-empty token, BF_BOT_TOKEN.
BotEnvironment botEnvironment(const BotEnvironment &launcherEnv, const QString &languageTag,
                              const std::optional<QString> &botToken, int wsPort = kWsPort);

// A new channel token: 32 bytes of the operating system's secure random source
// in URL-safe Base64 without padding (43 characters). Throws when the source fails.
QString newWsToken();

} // namespace bf
