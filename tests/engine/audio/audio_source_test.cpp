/*
 * Checks the timing, looping and volume of an AudioSource, and then the MixerOutput that plays
 * through SDL_mixer. The source tests send playback to a recording FakeAudio and step frames, so
 * they need no sound device. The mixer tests load clips from files and run on SDL's dummy driver.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include "engine/audio/mixer_output.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/fake_audio.h"

namespace engine {
namespace {

constexpr const char* kMusic = "Music/background_music_1";
constexpr const char* kCue = "sounds/click_item";

class AudioSourceTest : public support::EngineTest {
 protected:
  AudioSourceTest() {
    SetAudioOutput(audio);
    source->SetClip(&clip);
  }
  // Shutdown comes first because audio and clip die right after this body, before the base class
  // does.
  ~AudioSourceTest() override { runtime.Shutdown(); }

  support::FakeAudio audio;
  AudioClip clip{"sounds/bell", "", 1};
  Ref<AudioSource> source = Make(R"(<Object><AudioSource volume="0.5"/></Object>)")->Get<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysAfterItsDelayAndEndsByItselfOnRealTime) {
  Time::SetScale(10);
  // On scaled time the first 0.4 s would count as 4 s and be past the delay.
  source->Play(0.5f);
  StepSeconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(audio.Count("sounds/bell"), 0);

  StepSeconds(0.6);
  EXPECT_EQ(audio.Count("sounds/bell"), 1);
  // 1.0 s since Play less the 0.5 s delay; the 1 s clip then ends at 1.5 s, before the 1.6 s
  // reached next.
  EXPECT_NEAR(source->Position(), 0.5, 2 * kFrame);

  StepSeconds(0.6);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(audio.Played().at(0).wasStopped);
}

TEST_F(AudioSourceTest, LoopsAndFollowsTheVolumeUntilDestroyed) {
  source->SetLoop(true);
  source->Play();
  EXPECT_EQ(audio.Played().at(0).volume, 0.5f);
  StepSeconds(2.25);
  EXPECT_NEAR(source->Position(), 0.25, 2 * kFrame);

  source->SetVolume(3);
  EXPECT_EQ(audio.Played().at(0).volume, 1);
  DestroyImmediate(source->Node());
  EXPECT_TRUE(audio.Played().at(0).wasStopped);
}

class MixerOutputTest : public support::EngineTest {
 protected:
  // SDL reads this when it opens audio, so it must be set before a test makes its mixer.
  MixerOutputTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(MixerOutputTest, AClipKnowsTheLengthThatTheDecoderFinds) {
  const MixerOutput mixer;
  for (const char* path : {kMusic, kCue}) {
    const Ref<AudioClip> clip = AudioClip::Load(path);
    Mix_Music* decoded = Mix_LoadMUS(clip->File().c_str());
    EXPECT_NEAR(clip->Length(), Mix_MusicDuration(decoded), 0.001) << path;
    Mix_FreeMusic(decoded);
    EXPECT_EQ(AudioClip::Load(path), clip);
  }
  EXPECT_FALSE(AudioClip::Load("sounds/no_such_cue"));
}

TEST_F(MixerOutputTest, AnEndedVoiceCannotStopTheOneThatTookItsPlace) {
  MixerOutput mixer;
  for (const char* path : {kMusic, kCue}) {
    const auto isSounding = [] { return Mix_PlayingMusic() + Mix_Playing(-1) > 0; };
    const AudioOutput::Voice first = mixer.Play(*AudioClip::Load(path), 1, true);
    mixer.Stop(first);
    const AudioOutput::Voice second = mixer.Play(*AudioClip::Load(path), 1, true);
    // The first voice is stale by now, and stopping it must not silence its successor. Both loop,
    // so the second cannot end by itself before the check.
    mixer.Stop(first);
    EXPECT_TRUE(isSounding()) << path;
    mixer.Stop(second);
    EXPECT_FALSE(isSounding()) << path;
  }
}

}  // namespace
}  // namespace engine
