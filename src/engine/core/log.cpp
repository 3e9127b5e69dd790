/*
 * Hands each message to the one process-wide sink, or to standard error when none is set and the
 * level is Warning or Error, then to the listeners; exceptions caught in `Guarded` take the same
 * path.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>

#include "engine/core/class_registry.h"
#include "engine/core/log_listeners.h"

namespace engine {
namespace {

// Built on first use, so code that logs during static initialisation finds it ready.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  return std::exchange(Sink(), std::move(sink));
}

void WriteLog(LogLevel level, std::string_view message) {
  if (Sink()) {
    Sink()(level, message);
  } else if (level == LogLevel::Warning || level == LogLevel::Error) {
    fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
  }
  detail::TellLogListeners(level, message);
}

void Guarded(const char* what, FunctionView<void()> work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogError("exception in {}: {}", ReadableTypeName(what), error.what());
  }
}

}  // namespace engine
