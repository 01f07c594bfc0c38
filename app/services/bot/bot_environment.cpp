/*
 * Prepares the environment handed to the bot: the launcher's variables are filtered through an
 * allow list, then the language, port and token are added. It also generates the random token for
 * the socket.
 */
#include "bot_environment.h"

#include "core/crypto/lib_crypto.h"

#include <QProcessEnvironment>

#include <stdexcept>

namespace bf {

BotEnvironment launcherEnvironment()
{
    BotEnvironment env;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &name : system.keys())
        env.insert(name, system.value(name));
    return env;
}

BotEnvironment inheritedBotEnvironment(const BotEnvironment &environment,
                                       const platform::EnvironmentAllowList &allowList)
{
    BotEnvironment out;
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        if (allowList.allows(it.key()))
            out.insert(it.key(), it.value());
    return out;
}

BotEnvironment botEnvironment(const BotEnvironment &launcherEnv, const QString &languageTag,
                              const std::optional<QString> &botToken, int wsPort)
{
    BotEnvironment env = inheritedBotEnvironment(launcherEnv);
    // Added after the inherited variables, so these values replace inherited ones of the same
    // name.
    env.insert(QStringLiteral("BF_LANG"), languageTag);
    env.insert(QStringLiteral("BF_WS_PORT"), QString::number(wsPort));
    // With no token, or an empty one, the variable is not added here.
    if (botToken && !botToken->isEmpty())
        env.insert(QStringLiteral("BF_BOT_TOKEN"), *botToken);
    return env;
}

QString newWsToken()
{
    unsigned char bytes[32];
    const LibCrypto &crypto = libCrypto();
    // Failing is better than going on with a buffer that was not filled with random bytes.
    if (crypto.randBytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("secure random source failed");
    const QByteArray raw(reinterpret_cast<const char *>(bytes), sizeof bytes);
    crypto.cleanse(bytes, sizeof bytes);
    // The 32 bytes become 43 URL-safe characters; the one padding sign is dropped.
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace bf
