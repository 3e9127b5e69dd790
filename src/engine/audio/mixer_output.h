#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Plays through SDL_mixer. Short clips are decoded once and kept; a long one is streamed, one at a time. Without a
// sound card it says so once and stays silent.
class MixerOutput final : public AudioOutput {
 public:
  MixerOutput();
  ~MixerOutput() override;

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

  // Holds every voice where it is, for while no frames run.
  void SetPaused(bool paused);

 private:
  static constexpr int kChannels = 32;

  struct Free {
    void operator()(Mix_Chunk* chunk) const;
    void operator()(_Mix_Music* music) const;
  };

  Voice Stream(const AudioClip& clip, float volume, bool loop);
  // -1 when the voice is on no channel.
  int ChannelOf(Voice voice) const;

  bool _open = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _chunks;
  std::unique_ptr<_Mix_Music, Free> _stream;
  std::array<Voice, kChannels> _channelVoices{};
  Voice _streamVoice = kNoVoice;
  Voice _lastVoice = kNoVoice;
};

}  // namespace engine
