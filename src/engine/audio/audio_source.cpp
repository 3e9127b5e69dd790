/*
 * Tracks the playing of a clip on a clock of its own and passes starts, stops and volumes on to
 * the current output. Play starts a voice or begins to wait; Tick then moves the position on and
 * starts, wraps or ends the playing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_CLASS(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Optional("volume", &AudioSource::_volume);
  fields.Optional("loop", &AudioSource::_loop);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  Stop();
  _clip = clip;
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  CurrentAudioOutput().SetVolume(_voice, _volume);
}

void AudioSource::Play(float delay) {
  Stop();
  if (!_clip || !IsActiveAndEnabled()) return;
  if (delay > 0) {
    _state = State::Waiting;
    // A delay of 0.5 counts up from -0.5, and the voice starts in the tick that reaches 0.
    _position = -delay;
  } else {
    StartVoice();
  }
}

void AudioSource::Stop() {
  CurrentAudioOutput().Stop(std::exchange(_voice, AudioOutput::kNoVoice));
  _state = State::Stopped;
  _position = 0;
}

float AudioSource::Position() const {
  return static_cast<float>(std::max(_position, 0.0));
}

void AudioSource::Tick() {
  if (_state == State::Stopped) return;
  _position += Time::UnscaledDelta();
  if (_state == State::Waiting) {
    if (_position >= 0) StartVoice();
  } else if (_state == State::Looping) {
    // In a clip of 2 seconds, 2.25 becomes 0.25; fmod also copes with a frame longer than the
    // clip.
    _position = std::fmod(_position, _clip->Length());
  } else if (_position >= _clip->Length()) {
    // The device lags a little, so the voice is left to ring out.
    _voice = AudioOutput::kNoVoice;
    Stop();
  }
}

void AudioSource::StartVoice() {
  _state = _loop ? State::Looping : State::PlayingOnce;
  // Drops what the delay overshot, since the voice starts at the beginning of the clip too.
  _position = 0;
  _voice = CurrentAudioOutput().Play(*_clip, _volume, _loop);
}

}  // namespace engine
