#pragma once

#include <chrono>
#include <functional>

namespace bf {

class ReadySignal;

// Runs `run` once on the caller's thread, never from inside this call: soon
// after `drawn` is set (at once when it is set already), or when `limit` has
// passed without it, so that a window that never draws cannot hold it back.
void runAfterFirstScreen(ReadySignal &drawn, std::function<void()> run, std::chrono::milliseconds limit);

} // namespace bf
