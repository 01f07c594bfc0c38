#pragma once

#include <QMetaType>

namespace bf {

// The state of the bot channel, in this order.
enum class WsStatus { disconnected, connecting, connected };

} // namespace bf

Q_DECLARE_METATYPE(bf::WsStatus)
