/*
 * Delivers each message according to the thread it came from: the main thread raises an event,
 * other threads call the registered functions under a lock.
 */
#include "engine/core/log_listeners.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

// Like the sink, these belong to the process: the log is written before and after a run too.
struct Listeners {
  Event<LogLevel, std::string_view> onLog;
  bool isRaising = false;
  std::mutex mutex;
  std::vector<const ThreadedLogListener::Function*> threaded;
};

Listeners& All() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

Event<LogLevel, std::string_view>& OnLog() {
  return All().onLog;
}

ThreadedLogListener::ThreadedLogListener(Function function) : _function(std::move(function)) {
  const std::lock_guard lock(All().mutex);
  All().threaded.push_back(&_function);
}

// Waits for a call in progress on another thread, so `_function` is not destroyed while it runs.
ThreadedLogListener::~ThreadedLogListener() {
  const std::lock_guard lock(All().mutex);
  std::erase(All().threaded, &_function);
}

void detail::TellLogListeners(LogLevel level, std::string_view message) {
  Listeners& all = All();
  if (std::this_thread::get_id() != kMainThread) {
    // Held through the calls, so a function must not log or add or remove a listener from here.
    const std::lock_guard lock(all.mutex);
    for (const ThreadedLogListener::Function* function : all.threaded) (*function)(level, message);
  } else if (!std::exchange(all.isRaising, true)) {
    // A handler that logs comes back with the flag set, and its message skips the event.
    all.onLog.Raise(level, message);
    all.isRaising = false;
  }
}

}  // namespace engine
