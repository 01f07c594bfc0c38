#pragma once

#include "backend_client.h"

namespace bf {

// The longest answer body read whole (not streamed) that a client accepts;
// real answers are a few kilobytes.
inline constexpr qint64 kMaxAnswerBodyBytes = 4 * 1024 * 1024;

// The news and support clients: connect 8 s, receive 10 s, and, so that a
// trickle or a flood cannot hold a request open, 60 s in all and 4 MB of
// body at most.
inline BackendClientOptions boundedClientOptions()
{
    BackendClientOptions options;
    options.connectTimeout = Millis(8000);
    options.receiveTimeout = Millis(10000);
    options.totalTimeout = Millis(60000);
    options.maxBodyBytes = kMaxAnswerBodyBytes;
    return options;
}

} // namespace bf
