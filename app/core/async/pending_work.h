#pragma once

namespace bf {

// Work that nobody awaits may wait on something a teardown takes away: a
// worker thread's answer, a network reply. It would then stay suspended for
// good, its frame never freed, and resuming it later could touch owners
// already gone. So each kind of wait registers how its waits are ended, and a
// teardown calls endPendingWork() before any owner goes: the work ends while
// all it may touch is still there. UI thread only.

// `end` ends the waits of its kind and says whether there were any.
void registerPendingWorkEnd(bool (*end)());

// Ends every registered kind of wait, again while the work it resumed gives
// new ones (a bounded number of rounds).
void endPendingWork();

} // namespace bf
