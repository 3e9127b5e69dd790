#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace platform {

// What keeps the game from saving, from the first write that failed until one gets through.
struct SaveFailure {
  WriteFault fault = WriteFault::kOther;
  // The error's own words, as the last write that failed gave them.
  std::string words;
  // Where the save is kept.
  std::string folder;
  // When the first write of this stretch failed.
  std::chrono::system_clock::time_point since;
  // Each stretch of failing writes gets the next number, from 1, so that one who looks now and then can tell a new
  // stretch from the one it has seen.
  int stretch = 0;
};

// The key-value store that holds the saved game. Reads and writes go to memory. A flush only marks the frame: all
// that the frame changed reaches the storage in one transaction at its end, so the documents always agree with each
// other, however the process dies.
//
// A write that fails keeps every change in memory, so the storage keeps what it last took, whole, and the next write
// that gets through brings it up to date. Meanwhile `Failure` says why, for the game to tell the player.
class Preferences {
 public:
  explicit Preferences(Storage& storage);

  // The empty text when the key is missing.
  std::string GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  void SetString(std::string_view key, std::string text);
  void DeleteKey(std::string_view key);
  void Flush() { _flushed = true; }

  // Set while writes fail: from a write that failed until one gets through.
  const std::optional<SaveFailure>& Failure() const { return _failure; }

  // The rest is for the frame loop.

  // A last chance to add to each commit that has something to write.
  void SetBeforeCommit(std::function<void()> step) { _beforeCommit = std::move(step); }
  // Commits if the frame flushed. After a failed write it tries again every so many frames.
  void EndFrame();
  // Writes every change now, flushed or not. False when the write failed.
  bool Commit();
  // Forgets what was not committed, as the death of the process would.
  void Reload();

 private:
  void Fail(WriteFault fault, std::string words);

  Storage& _storage;
  Storage::Entries _entries;
  Storage::Changes _changes;
  std::function<void()> _beforeCommit;
  std::optional<SaveFailure> _failure;
  int _stretches = 0;
  bool _flushed = false;
  int _framesUntilRetry = 0;
};

}  // namespace platform
