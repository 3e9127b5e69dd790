#pragma once

namespace engine {

class AudioClip;

// What makes sound audible. Playback positions never depend on it, so the game behaves the same without one.
class AudioOutput {
 public:
  // One playing of a clip. A voice that has ended is ignored.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioOutput() = default;

  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
};

// Sends the sound of the current run to the output, which must outlive the run.
void SetAudioOutput(AudioOutput& output);

// A silent one until another is set.
AudioOutput& CurrentAudioOutput();

}  // namespace engine
