/*
 * Turns reports into log lines at one of three levels. Assertions, message boxes and asset boxes
 * all end in the single-string `Assert`, and message boxes also raise an event in builds without
 * NDEBUG.
 */
#include "game/shell/log.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game::shell::Log {
namespace {

struct Listeners {
  Event<std::string> onMessageBox;
};

// Tries the most telling name first: a scene object gives its path, a component its type and its
// node's path, as in "MusicManager on" and the path, and anything else its type alone.
std::string NameOf(Ref<const Object> subject) {
  if (!subject) return "a missing object";
  if (const auto object = subject.As<const SceneObject>()) return object->Path();
  const Object& target = *subject;
  const std::string type = ReadableTypeName(typeid(target).name());
  const auto component = subject.As<const Component>();
  return component ? type + " on " + component->Node().Path() : type;
}

}  // namespace

void Message(std::string_view message) {
  WriteLog(LogLevel::Info, message);
}

void Warning(std::string_view message) {
  WriteLog(LogLevel::Warning, message);
}

void Assert(std::source_location where) {
  Assert("assertion at {}:{}", where.file_name(), where.line());
}

void Assert(std::string_view message) {
  WriteLog(LogLevel::Assertion, message);
}

void Assert(Ref<const Object> subject, std::string_view message) {
  Assert("{}: {}", NameOf(subject), message.empty() ? "assertion" : message);
}

void MessageBox(std::string_view message) {
  Assert(message);
#ifndef NDEBUG
  OnMessageBox().Raise(std::string(message));
#endif
}

bool MessageBox(std::string_view title, std::string_view message, std::string_view, std::string_view) {
  // Two values pick the format template, which joins them and calls the one-text overload, so this
  // does not call itself.
  MessageBox("{}: {}", title, message);
  return false;
}

void AssetBox(std::string_view message) {
  Assert(message);
}

Event<std::string>& OnMessageBox() {
  return PerRun<Listeners>().onMessageBox;
}

}  // namespace game::shell::Log
