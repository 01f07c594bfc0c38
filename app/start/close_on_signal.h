#pragma once

namespace bf {

// When the system asks the launcher to end (Linux: SIGTERM, SIGINT, SIGHUP),
// it closes the way the close button does: the bot is stopped first, then the
// window goes. Before the root's close exists, the bot is stopped and the
// event loop ended.
void closeOnTerminationSignals();

} // namespace bf
