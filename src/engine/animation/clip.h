#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/ease.h"

namespace engine {

// The keys of one channel in one clip.
struct Track {
  struct Key {
    float time = 0;
    Sample value;
    Ease ease = Ease::Linear;  // of the way towards this key
  };

  Sample Evaluate(float time) const;

  size_t channel = 0;
  bool isOffset = false;  // the values count from the template's
  std::vector<Key> keys;
};

// A piece of animation: tracks, and calls made at given times.
struct Clip {
  struct Cue {
    static void Describe(Fields<Cue>& fields);

    float time = 0;
    std::string target;
    std::string operation;
    std::string argument;
  };

  static void Describe(Fields<Clip>& fields);

  // Turns the written tracks into `tracks`, adding to `channels` those that are new. Throws DataError.
  void Prepare(std::vector<Channel>& channels);

  float length = 0;
  bool loop = false;
  std::string next;
  std::optional<float> blend;
  std::vector<Cue> events;  // in order of time
  std::vector<Track> tracks;

 private:
  Value _writtenTracks = Value::Record();
};

}  // namespace engine
