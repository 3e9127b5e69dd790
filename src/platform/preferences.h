#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace platform {

// The key-value store that holds the saved game. Reads and writes go to memory. A flush only marks the frame: all
// that the frame changed reaches the storage in one transaction at its end, so the documents always agree with each
// other, however the process dies.
class Preferences {
 public:
  explicit Preferences(Storage& storage);

  // The empty text when the key is missing.
  std::string GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  void SetString(std::string_view key, std::string text);
  void DeleteKey(std::string_view key);
  void Flush() { _flushed = true; }

  // The rest is for the frame loop.

  // A last chance to add to each commit that has something to write.
  void SetBeforeCommit(std::function<void()> step) { _beforeCommit = std::move(step); }
  // Commits if the frame flushed. After a failed write it tries again every so many frames.
  void EndFrame();
  // Writes every change now, flushed or not.
  void Commit();
  // Forgets what was not committed, as the death of the process would.
  void Reload();

 private:
  Storage& _storage;
  Storage::Entries _entries;
  Storage::Changes _changes;
  std::function<void()> _beforeCommit;
  bool _flushed = false;
  bool _failing = false;
  int _framesUntilRetry = 0;
};

}  // namespace platform
