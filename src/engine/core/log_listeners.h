#pragma once

#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"

// Ways to read the log without taking it from its sink.
namespace engine {

// Raised for what the main thread logs, but not for what a handler logs in turn.
Event<LogLevel, std::string_view>& OnLog();

// For as long as it exists, hears what the other threads log. The function runs on those threads, one at a time.
class ThreadedLogListener {
 public:
  using Function = std::function<void(LogLevel, std::string_view)>;

  explicit ThreadedLogListener(Function function);
  ThreadedLogListener(const ThreadedLogListener&) = delete;
  ThreadedLogListener& operator=(const ThreadedLogListener&) = delete;
  ~ThreadedLogListener();

 private:
  Function _function;
};

namespace detail {
void TellLogListeners(LogLevel level, std::string_view message);
}

}  // namespace engine
