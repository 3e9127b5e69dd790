#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::shell {

// Cues that may each play at most so many times at once.
struct SoundLimitPlayingGroup {
  static void Describe(Fields<SoundLimitPlayingGroup>& fields);

  std::vector<std::string> soundNames;
  int maxCountPlaying = 10;
};

// A cue and the clips that take turns with it.
class SoundVariationsGroup {
 public:
  static void Describe(Fields<SoundVariationsGroup>& fields);

  // Gives each clip once, in a shuffled order, before any comes again.
  std::string GetVariationSoundName();

  std::string soundName;
  std::vector<std::string> variations;

 private:
  std::vector<std::string> _pool;
};

// Keeps sound effects from piling up, and from sounding the same every time.
class SoundSettings : public Settings {
 public:
  static void Describe(Fields<SoundSettings>& fields);
  static SoundSettings& Instance();

  // -1 for a cue without a limit.
  int GetMaxCountPlaying(std::string_view cue) const;
  // Empty for a cue without variations.
  std::string GetVariationSoundName(std::string_view cue);

 private:
  const SoundLimitPlayingGroup* GetSoundGroupBySoundName(std::string_view cue) const;
  SoundVariationsGroup* GetSoundVariationsGroup(std::string_view cue);

  std::vector<SoundLimitPlayingGroup> _soundLimitPlayingGroups;
  std::vector<SoundVariationsGroup> _soundVariationsGroups;
};

}  // namespace game::shell
