/*
 * Keeps background music going from track to track. StartMusic loads a clip, plays it and fades it
 * up; Tick notices when the clip nears its end, fades it out and books the next start through
 * _delayStartMusic. Fades go through ChangeVolume, which holds a single tween, so a new fade
 * replaces the old one. Init fills the pool, starts the first track and only then subscribes to
 * the music switch and the dialogs.
 */
#include "game/shell/audio/music_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

constexpr int kTrackCount = 3;
constexpr float kFadeInTime = 5;
constexpr float kFadeOutTime = 2;
constexpr float kMuteTime = 1;
constexpr float kStrengthUnderDialog = 0.5f;

std::string TrackName(int number) {
  return fmt::format("background_music_{0}", number);
}

bool IsMusicOn() {
  return App().User().GetEnableMusic();
}

}  // namespace

REGISTER_CLASS(MusicManager);

void MusicManager::Describe(Fields<MusicManager>& fields) {
  fields.Required("_audioSource", &MusicManager::_audioSource);
}

void MusicManager::Init() {
  profile::User& user = App().User();
  // The game opens at full volume, whereas music that is switched on later fades in.
  SetVolume(IsMusicOn() ? _maxVolume : 0);
  BuildPoolFileNames();
  // A new player hears track 1 first; from the second counted launch on, the first track is drawn
  // at random.
  if (user.GetCountGameLaunches() < 2) {
    PlayMusic(TrackName(1));
  } else {
    PlayMusic();
  }
  user.OnChangedEnableMusic.Add({this, &MusicManager::OnChangedEnableMusic});
  ui::DialogsController& dialogs = App().DialogsController();
  dialogs.OnShowDialog.Add({this, &MusicManager::OnShowDialog});
  dialogs.OnHideAllDialogs.Add({this, [this](ui::TypeDialog) { OnHideAllDialogs(); }});
}

float MusicManager::GetVolume() const {
  return std::min(_volume, _maxVolume);
}

void MusicManager::SetVolume(float value) {
  _volume = std::clamp(value, 0.f, _maxVolume);
  if (_audioSource) _audioSource->SetVolume(_volume);
}

void MusicManager::PlayMusic() {
  if (IsMusicOn()) StartMusic();
}

void MusicManager::PlayMusic(const std::string& fileName) {
  if (IsMusicOn()) StartMusic(fileName);
}

void MusicManager::StopMusic() {
  _delayStartMusic.Cancel();
  // A track that ends during the fade must not bring on the next.
  _audioClip = nullptr;
  // The source is stopped as the completion of the fade, so the track is not cut off at once.
  FadeDown(kFadeOutTime, {_audioSource.Get(), &AudioSource::Stop});
}

void MusicManager::FadeDown(float time, Action onComplete) {
  ChangeVolume(0, time, onComplete);
}

void MusicManager::FadeUp(float time, Action onComplete) {
  // Takes in the current muting: a track that starts under a dialog rises to 0.4 * 0.5 = 0.2 and
  // not to 0.4.
  ChangeVolume(_maxVolume * _mutingStrength, time, onComplete);
}

void MusicManager::Mute(float strength) {
  // Kept beyond this fade, since later calls of FadeUp aim for it too, until the next Mute.
  _mutingStrength = strength;
  FadeUp(kMuteTime);
}

void MusicManager::Tick() {
  if (!_audioClip) return;
  // One very long frame can pass over the end altogether; the source has then stopped.
  if (_audioSource->IsPlaying() && _audioClip->Length() - _audioSource->Position() > kFadeOutTime) return;
  // Makes this branch run once per track; StartMusic sets the clip again.
  _audioClip = nullptr;
  FadeDown(kFadeOutTime);
  // The delay equals the fade-out, so the next track starts as this one falls silent.
  StartMusic(kFadeOutTime);
}

void MusicManager::OnChangedEnableMusic() {
  IsMusicOn() ? StartMusic() : StopMusic();
}

void MusicManager::OnShowDialog(ui::TypeDialog type) {
  if (!IsMusicOn() || type == ui::TypeDialog::CutScene) return;
  // A chest reward silences the music altogether, while other dialogs halve it.
  Mute(type == ui::TypeDialog::ChestReward ? 0 : kStrengthUnderDialog);
}

void MusicManager::OnHideAllDialogs() {
  if (IsMusicOn()) Mute(1);
}

void MusicManager::BuildPoolFileNames() {
  for (int number = 1; number <= kTrackCount; ++number) _poolFileNames.push_back(TrackName(number));
}

std::string MusicManager::GetFileName() {
  std::string name;
  // Draws without putting back, and refills the pool when it is empty. A draw equal to the current
  // track is thrown away and drawn again: if only track 2 is left while 2 is current, it is
  // dropped and a new round of three begins. The loop can end because the pool holds different
  // names.
  do {
    if (_poolFileNames.empty()) BuildPoolFileNames();
    const auto drawn = _poolFileNames.begin() + Random::Cosmetic().Range(0, static_cast<int>(_poolFileNames.size()));
    name = std::move(*drawn);
    _poolFileNames.erase(drawn);
  } while (name == _currentFileName);
  return name;
}

void MusicManager::StartMusic() {
  StartMusic(GetFileName());
}

void MusicManager::StartMusic(const std::string& fileName) {
  // A start that is still pending would otherwise replace this track shortly after it began.
  _delayStartMusic.Cancel();
  _currentFileName = fileName;
  _audioClip = AudioClip::Load("Music/" + fileName);
  if (!_audioClip) return Log::Assert("not found music {}", fileName);
  _audioSource->SetClip(_audioClip);
  // Silences the source but leaves _volume as it was, and the fade starts from _volume. After a
  // fade-out that is 0, giving a real fade-in; at launch Init has set it to the maximum, so the
  // first track is at full volume from the start of its fade.
  _audioSource->SetVolume(0);
  _audioSource->Play();
  FadeUp(kFadeInTime);
}

void MusicManager::StartMusic(float delay) {
  _delayStartMusic.Cancel();
  _delayStartMusic = Tween::DelayedCall(this, delay, {this, [this] { StartMusic(); }});
}

void MusicManager::ChangeVolume(float target, float time, Action onComplete) {
  _volumeLtd.Cancel();
  // Starts from the present volume, so a fade that interrupts another does not jump.
  _volumeLtd = Tween::Value(this, GetVolume(), target, time, {this, &MusicManager::SetVolume}).OnComplete(onComplete);
}

}  // namespace game::shell
