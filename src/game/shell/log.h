#pragma once

#include <fmt/core.h>

#include <source_location>

#include "game/prelude.h"

// How the game reports what it does and what went wrong. No report stops the game: the caller carries on, as a rule by
// skipping the operation. Messages and warnings go to the log; the other three kinds are silent for players and fail a
// test. Each takes a finished text, or a format with its arguments.
namespace game::shell::Log {

void Message(std::string_view message);
void Warning(std::string_view message);

// A state that must not happen.
void Assert(std::source_location where = std::source_location::current());
void Assert(std::string_view message);
void Assert(Ref<const Object> subject, std::string_view message = {});

// Broken or inconsistent data.
void MessageBox(std::string_view message);
// Nobody is asked, so the answer is always "cancel".
bool MessageBox(std::string_view title, std::string_view message, std::string_view ok, std::string_view cancel);

// A missing asset or setting.
void AssetBox(std::string_view message);

// Raised by `MessageBox` in development builds, for the bot that plays by itself.
Event<std::string>& OnMessageBox();

template <class First, class... Rest>
void Message(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Message(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Assert(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Assert(fmt::format(format, first, rest...));
}

// With three values or more, format the text first: four arguments mean the question above.
template <class First, class... Rest>
requires(sizeof...(Rest) < 2) void MessageBox(fmt::format_string<const First&, const Rest&...> format,
                                              const First& first, const Rest&... rest) {
  MessageBox(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void AssetBox(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  AssetBox(fmt::format(format, first, rest...));
}

}  // namespace game::shell::Log
