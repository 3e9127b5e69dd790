#include "platform/preferences.h"

#include <exception>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

Preferences::Preferences(Storage& storage) : _storage(storage), _entries(storage.Read()) {}

std::string Preferences::GetString(std::string_view key) const {
  const auto found = _entries.find(key);
  return found == _entries.end() ? std::string() : found->second;
}

bool Preferences::HasKey(std::string_view key) const {
  return _entries.contains(key);
}

void Preferences::SetString(std::string_view key, std::string text) {
  _entries.insert_or_assign(std::string(key), text);
  _changes.insert_or_assign(std::string(key), std::move(text));
}

void Preferences::DeleteKey(std::string_view key) {
  if (_entries.erase(std::string(key)) > 0) _changes.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::EndFrame() {
  if (_flushed && (!_failing || --_framesUntilRetry <= 0)) Commit();
}

void Preferences::Commit() {
  if (!_changes.empty() && _beforeCommit) _beforeCommit();
  try {
    if (!_changes.empty()) _storage.Write(_changes);
  } catch (const std::exception& error) {
    // A full disk stays full for a while; once is enough to say so.
    if (!_failing) engine::LogError("The game could not be saved, and will keep trying: {}", error.what());
    _failing = true;
    _flushed = true;
    _framesUntilRetry = kFramesBetweenRetries;
    return;
  }
  _changes.clear();
  _flushed = false;
  _failing = false;
}

void Preferences::Reload() {
  _entries = _storage.Read();
  _changes.clear();
  _flushed = false;
  _failing = false;
}

}  // namespace platform
