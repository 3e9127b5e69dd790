/*
 * Plays sound cues on a pool of audio sources. PlayCue checks the sound switch and fetches the
 * manager, which is built on first use; PlaySound then checks the cue's limit, picks a variation,
 * loads the clip and looks for an idle source, adding one if need be. GetClip names each clip it
 * loads, and GetCountPlayingSound compares those names.
 */
#include "game/shell/audio/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_settings.h"
#include "game/shell/main_controller.h"

namespace game::shell {
namespace {

constexpr const char* kSoundsDirPath = "sounds/";
// Must not exceed kMostSources: Init loops until it has this many, and TryCreateEmptyAudioSource
// adds none beyond the maximum.
constexpr size_t kInitialSources = 10;
constexpr size_t kMostSources = 20;

// One per run. The flag is apart from the reference, so creation is tried once and not repeated if
// the reference is empty.
struct Holder {
  bool isInitialized = false;
  Ref<SoundManager> instance;
};

bool IsSoundOn() {
  // The controller is checked first because App() is of use only once it exists.
  return MainController::Instance() && App().User().GetEnableSound();
}

}  // namespace

void PlayCue(std::string_view cue, float delay) {
  // Comes before Instance(), so the manager is not built while sound is off.
  if (!IsSoundOn()) return;
  if (const Ref<SoundManager> manager = SoundManager::Instance()) manager->PlaySound(cue, delay);
}

Ref<SoundManager> SoundManager::Instance() {
  TryInitialize();
  return PerRun<Holder>().instance;
}

void SoundManager::TryInitialize() {
  Holder& holder = PerRun<Holder>();
  // Sets the flag before the work starts, so a call of Instance() during creation does not build a
  // second manager.
  if (std::exchange(holder.isInitialized, true)) return;
  const Ref<SceneObject> object = SceneObject::Create("SoundManager");
  Scene::Current().KeepAcrossLoads(*object);
  holder.instance = object->Add<SoundManager>();
  holder.instance->Init();
}

void SoundManager::Init() {
  while (_audioSources.size() < kInitialSources) TryCreateEmptyAudioSource();
}

void SoundManager::PlaySound(std::string_view cue, float delay) {
  if (!IsSoundOn()) return;
  SoundSettings& settings = SoundSettings::Instance();
  const int limit = settings.GetMaxCountPlaying(cue);
  // A limit of 0 or below, such as the -1 for a cue without a group, means no limit.
  if (limit > 0 && GetCountPlayingSound(cue) >= limit) return;

  // Drawn after the limit check, so a cue refused there does not use up a variation's turn.
  const std::string variation = settings.GetVariationSoundName(cue);
  const Ref<AudioClip> clip = GetClip(variation.empty() ? std::string(cue) : variation);
  if (!clip) return;
  Ref<AudioSource> source = GetFreeAudioSource();
  // With the first 10 sources busy this adds an eleventh, and so on up to 20; after that the cue
  // is dropped.
  if (!source) source = TryCreateEmptyAudioSource();
  if (!source) return;
  source->SetClip(clip);
  source->Play(delay);
}

void SoundManager::SetVolume(float volume) {
  for (const Ref<AudioSource> source : _audioSources) source->SetVolume(volume);
}

int SoundManager::GetCountPlayingSound(std::string_view name) const {
  // IsPlaying is tested first because a source that has not been used yet has no clip to ask for a
  // name.
  return static_cast<int>(std::ranges::count_if(
      _audioSources, [&](Ref<AudioSource> source) { return source->IsPlaying() && source->Clip()->Name() == name; }));
}

Ref<AudioClip> SoundManager::GetClip(const std::string& name) {
  const Ref<AudioClip> clip = name.empty() ? nullptr : AudioClip::Load(kSoundsDirPath + name);
  // Limits go by the whole cue name, which may have a folder in it.
  if (clip) clip->SetName(name);
  return clip;
}

Ref<AudioSource> SoundManager::GetFreeAudioSource() const {
  const auto found = std::ranges::find_if(_audioSources, [](Ref<AudioSource> source) { return !source->IsPlaying(); });
  return found == _audioSources.end() ? nullptr : *found;
}

Ref<AudioSource> SoundManager::TryCreateEmptyAudioSource() {
  if (_audioSources.size() >= kMostSources) return nullptr;
  return _audioSources.emplace_back(Node().Add<AudioSource>());
}

}  // namespace game::shell
