/*
 * Keeps a list of started clips in memory: Play appends an entry and returns its position plus one
 * as the voice, which later volume and stop calls use to find that entry again.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace support {

// Writes down what would have been heard.
class FakeAudio final : public engine::AudioOutput {
 public:
  struct Playing {
    std::string path;
    float volume = 1;
    bool wasStopped = false;
  };

  Voice Play(const engine::AudioClip& clip, float volume, bool) override {
    _played.push_back({clip.Path(), volume});
    // The first clip gets voice 1 and sits at index 0; entries are never removed, so earlier
    // voices keep their meaning.
    return static_cast<Voice>(_played.size());
  }
  void SetVolume(Voice voice, float volume) override {
    if (voice != kNoVoice) _played.at(static_cast<size_t>(voice - 1)).volume = volume;
  }
  void Stop(Voice voice) override {
    // Only marks the entry, so a stopped clip still counts as started.
    if (voice != kNoVoice) _played.at(static_cast<size_t>(voice - 1)).wasStopped = true;
  }

  // How often the clip at that resource path was started.
  int Count(std::string_view path) const { return static_cast<int>(std::ranges::count(_played, path, &Playing::path)); }
  const std::vector<Playing>& Played() const { return _played; }

 private:
  std::vector<Playing> _played;
};

}  // namespace support
