#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/callback.h"

namespace engine {

// An assertion is a failed check that the game carries on from: silent for players, a failure in tests.
enum class LogLevel { Info, Warning, Assertion, Error };

using LogSink = Callback<LogLevel, std::string_view>;

// Sends the log to `sink` and gives the previous one. Without a sink, warnings and errors go to standard error.
LogSink SetLogSink(LogSink sink);

void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Runs a hook or a callback; an exception is logged as an error in `what`, and goes no further.
void Guarded(const char* what, FunctionView<void()> work);

}  // namespace engine
