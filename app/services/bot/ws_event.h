#pragma once

#include "core/json.h"

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <optional>

namespace bf {

// One message from the bot: the value of its "event" member and the whole
// decoded object, "event" included.
struct WsEvent {
    QString event;
    Json data;

    bool operator==(const WsEvent &other) const = default;
};

// The event of a text frame; none for invalid JSON, a value that is not an
// object, or an object whose "event" is missing or not a text. Never throws.
std::optional<WsEvent> parseWsFrame(QStringView text);
std::optional<WsEvent> parseWsFrame(const QByteArray &utf8);

// Whether the text frame is a "log" event, by a scan of its top level that
// decodes nothing: true only when it holds one "event" member whose value is
// "log" as written. A frame that it cannot tell (an escape in a name, a second
// "event", text after the object) counts as another event, to be decoded.
bool isLogFrame(QStringView text);

// Whether a "log" event's line is one the bot's log shows: its "time", "level"
// and "msg" are texts where present, and its level is not "TRACE" or "DEBUG"
// (compared as given).
bool isShownLogLine(const Json &data);

} // namespace bf

Q_DECLARE_METATYPE(bf::WsEvent)
