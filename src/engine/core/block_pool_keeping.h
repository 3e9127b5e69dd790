#pragma once

namespace engine::BlockPool {

// Whether blocks given back on this thread are kept for the next request. Under the address sanitizer none are by
// default, so that its checks see every block; a test of the pool itself turns keeping on for a thread of its own.
void KeepBlocksOnThisThread(bool keeps);

}  // namespace engine::BlockPool
