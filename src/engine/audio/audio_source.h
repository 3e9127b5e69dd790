#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time. Its position runs on the frames' real time, whether or not anything is heard.
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  Ref<AudioClip> Clip() const { return _clip; }
  // Stops what is playing.
  void SetClip(Ref<AudioClip> clip);

  float Volume() const { return _volume; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  // Takes effect at the next `Play`.
  void SetLoop(bool loop) { _loop = loop; }

  // From the start. Nothing happens without a clip, or while the source is disabled.
  void Play(float delay = 0);
  void Stop();

  // True also while it waits for its delay.
  bool IsPlaying() const { return _state != State::Stopped; }
  // Seconds into the clip.
  float Position() const;

 protected:
  void WhenDisabled() override { Stop(); }

 private:
  enum class State { Stopped, Waiting, PlayingOnce, Looping };

  void Tick() override;
  void StartVoice();

  Ref<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  State _state = State::Stopped;
  // Negative during the delay.
  double _position = 0;
  AudioOutput::Voice _voice = AudioOutput::kNoVoice;
};

}  // namespace engine
