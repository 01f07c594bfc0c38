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

} // namespace bf

Q_DECLARE_METATYPE(bf::WsEvent)
