#pragma once

#include "game/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::shell {

// Plays a sound effect, such as "task_complete".
void PlayCue(std::string_view cue, float delay = 0);

// Plays the short sound effects on a small pool of sources. A cue is dropped without a word when sound is switched off,
// when it is already playing as often as `SoundSettings` allows, or when every source is busy.
class SoundManager : public Component {
 public:
  // Made on first use; outlives scene loads and restarts.
  static Ref<SoundManager> Instance();

  void PlaySound(std::string_view cue, float delay = 0);
  void SetVolume(float volume);
  int GetCountPlayingSound(std::string_view name) const;

 private:
  static void TryInitialize();
  void Init();
  static Ref<AudioClip> GetClip(const std::string& name);
  Ref<AudioSource> GetFreeAudioSource() const;
  Ref<AudioSource> TryCreateEmptyAudioSource();

  std::vector<Ref<AudioSource>> _audioSources;
};

}  // namespace game::shell
