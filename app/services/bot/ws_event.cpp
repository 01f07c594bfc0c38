#include "ws_event.h"

namespace bf {

std::optional<WsEvent> parseWsFrame(const QByteArray &utf8)
{
    try {
        auto object = parseJsonObject(utf8);
        if (!object)
            return std::nullopt;
        auto name = jsonString(*object, "event");
        if (!name)
            return std::nullopt;
        return WsEvent{std::move(*name), std::move(*object)};
    } catch (...) {
        // The parser reports syntax errors without throwing; anything else
        // (memory) must not reach the socket's signal either.
        return std::nullopt;
    }
}

std::optional<WsEvent> parseWsFrame(QStringView text) { return parseWsFrame(text.toUtf8()); }

} // namespace bf
