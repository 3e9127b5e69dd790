/*
 * Keeps all entries in memory, beside the changes that the storage has not taken yet. Reads see
 * the entries; `Commit` writes the changes and forgets them only once the write succeeds.
 * `EndFrame` decides when that happens: after a flush, or by a countdown while writes fail.
 */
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
  // A later change to a key replaces the earlier one, so only the last text is written. The text
  // is moved here, in its second use, because the entry above still needed it.
  _changes.insert_or_assign(std::string(key), std::move(text));
}

void Preferences::DeleteKey(std::string_view key) {
  // An empty value marks a deletion for the storage; deleting a missing key records nothing.
  if (_entries.erase(std::string(key)) > 0) _changes.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::EndFrame() {
  // The countdown moves only during a failure: from 60, the sixtieth call tries again, and
  // flushing meanwhile does not hasten it.
  if (_flushed && (!_failure || --_framesUntilRetry <= 0)) Commit();
}

bool Preferences::Commit() {
  // Runs ahead of the write so that whatever the step sets joins the same transaction. It runs
  // again on each retry.
  if (!_changes.empty() && _beforeCommit) _beforeCommit();
  try {
    if (!_changes.empty()) _storage.Write(_changes);
  } catch (const WriteError& error) {
    Fail(error.Fault(), error.what());
    return false;
  } catch (const std::exception& error) {
    Fail(WriteFault::kOther, error.what());
    return false;
  }
  _changes.clear();
  _flushed = false;
  if (_failure) engine::LogInfo("The game is saved again in {}.", _failure->folder);
  _failure.reset();
  return true;
}

void Preferences::Fail(WriteFault fault, std::string words) {
  // A full disk stays full for a while; once a stretch is enough to say so.
  if (!_failure) {
    _failure =
        SaveFailure{.folder = _storage.Folder(), .since = std::chrono::system_clock::now(), .stretch = ++_stretches};
    engine::LogError("The game could not be saved in {}, and will keep trying: {}", _failure->folder, words);
  }
  _failure->fault = fault;
  _failure->words = std::move(words);
  // Keeps `EndFrame` retrying without another flush, even when the failed commit was called
  // directly.
  _flushed = true;
  _framesUntilRetry = kFramesBetweenRetries;
}

// The stretch counter is left alone, so a failure after a reload still gets a new number.
void Preferences::Reload() {
  _entries = _storage.Read();
  _changes.clear();
  _flushed = false;
  _failure.reset();
}

}  // namespace platform
