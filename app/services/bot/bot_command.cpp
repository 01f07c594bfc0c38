/*
 * Builds the JSON command frames, with the longer form extending the plain one so "cmd" goes in
 * first.
 */
#include "bot_command.h"

namespace bf {

Json botCommand(const char *name)
{
    Json command = Json::object();
    command["cmd"] = name;
    return command;
}

Json botCommand(const char *name, const std::string &member, Json value)
{
    Json command = botCommand(name);
    command[member] = std::move(value);
    return command;
}

} // namespace bf
