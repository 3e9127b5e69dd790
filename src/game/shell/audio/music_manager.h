#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::ui {
enum class TypeDialog;
}

namespace game::shell {

// The background music: three tracks in shuffled rounds, each fading out before the next fades in. It follows the
// player's music switch, and is turned down while a dialog is open. It sits on the application controller's object.
class MusicManager : public Component {
 public:
  static void Describe(Fields<MusicManager>& fields);

  // Once the profile and the dialogs controller exist.
  void Init();

  float GetVolume() const;
  void SetVolume(float value);
  const std::string& CurrentFileName() const { return _currentFileName; }

  // These start a track only while music is switched on.
  void PlayMusic();
  void PlayMusic(const std::string& fileName);
  void StopMusic();

  void FadeDown(float time, Action onComplete = {});
  void FadeUp(float time, Action onComplete = {});
  // `strength` is the share of the full volume that is wanted.
  void Mute(float strength);

 private:
  void Tick() override;

  void OnChangedEnableMusic();
  void OnShowDialog(ui::TypeDialog type);
  void OnHideAllDialogs();

  void BuildPoolFileNames();
  std::string GetFileName();
  void StartMusic();
  void StartMusic(const std::string& fileName);
  void StartMusic(float delay);
  void ChangeVolume(float target, float time, Action onComplete = {});

  Ref<AudioSource> _audioSource;
  float _maxVolume = 0.4f;

  float _volume = 0;
  float _mutingStrength = 1;
  // The track that is playing, until it begins to fade out.
  Ref<AudioClip> _audioClip;
  std::vector<std::string> _poolFileNames;
  std::string _currentFileName;
  Tween _volumeLtd;
  Tween _delayStartMusic;
};

}  // namespace game::shell
