#pragma once

#include <functional>

// Two pieces of work that share nothing, run at once on two cores: for the few steps whose
// figure a user waits for (a big log's Load), where one core would take twice as long.
namespace zorv {

// Runs second on a thread of the shared pool while first runs on the caller's thread, and
// returns when both are done. When no thread of the pool has taken second by the time first is
// done (all busy), the caller runs it too, so it never waits for other work.
void runSideBySide(const std::function<void()> &first, const std::function<void()> &second);

} // namespace zorv
