// Sources and the voices they start: volume and pitch, play/stop/pause, one-shots, loops, what
// the play log records, the silent fallback without a device, and the mixed output on disk.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TempDir.h"

namespace rf {
namespace {

// `seconds` of a constant tone-ish signal at the synthesis rate.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * AudioClip::kSynthRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 50) < 25 ? 8000 : -8000);
  return std::make_shared<AudioClip>(name, AudioClip::kSynthRate, std::move(samples));
}

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    AudioSystem::Reset();
    object = SceneManager::Persistent().CreateObject("Speaker");
    source = object->AddComponent<AudioSource>();
  }
  void TearDown() override {
    Engine::Reset();
    AudioSystem::Reset();
  }
  // Advances real time in frames of 1/60 s.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Engine::Tick(1.0 / 60);
  }
  Object* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, VolumeIsClampedAndPitchKeptInRange) {
  struct Case {
    float set, volume;
  };
  for (Case c : {Case{-1, 0}, Case{0.3f, 0.3f}, Case{80, 1}, Case{std::nanf(""), 0}}) {
    source->SetVolume(c.set);
    EXPECT_FLOAT_EQ(source->Volume(), c.volume) << c.set;
  }
  source->SetPitch(0);
  EXPECT_GT(source->Pitch(), 0);
  source->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
}

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOnRealTimeAndPitchShortensIt) {
  source->clip = Clip("one", 0.5f);
  source->SetVolume(0.4f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // Real time counts, not game time: a paused game does not hold sounds.
  Time::SetTimeScale(0);
  Seconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->SetPitch(2.0f);
  source->Play();
  Seconds(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(source->IsPlaying()) << "at pitch 2 a 0.5 s clip lasts 0.25 s";

  const std::vector<PlayRecord>& log = AudioSystem::PlayLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].clip, "one");
  EXPECT_EQ(log[0].source, "Speaker");
  EXPECT_FLOAT_EQ(log[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(log[1].pitch, 2.0f);
  EXPECT_FALSE(log[1].oneShot);
}

TEST_F(AudioSourceTest, LoopPlaysOnAndPlayRestartsInsteadOfStacking) {
  source->clip = Clip("loop", 0.2f);
  source->loop = true;
  source->Play();
  Seconds(1.0);
  EXPECT_TRUE(source->IsPlaying());
  source->Play();
  EXPECT_EQ(AudioSystem::PlayingClips(), std::vector<std::string>{"loop"});
  EXPECT_EQ(AudioSystem::PlayCount("loop"), 2);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(AudioSystem::PlayingClips().empty());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
  source->clip = Clip("piece", 1.0f);
  source->Play();
  Seconds(0.5);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Seconds(3.0);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(AudioSystem::PlayCount("piece"), 1) << "resuming is not a new start";
  // UnPause of a stopped source does nothing.
  source->Stop();
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainVoiceAndEachOther) {
  source->clip = Clip("bg", 2.0f);
  source->SetVolume(0.5f);
  source->Play();
  auto blip = Clip("blip", 0.1f);
  source->PlayOneShot(blip, 0.5f);
  source->PlayOneShot(blip);
  EXPECT_EQ(AudioSystem::PlayingClips(), (std::vector<std::string>{"bg", "blip", "blip"}));
  const std::vector<PlayRecord>& log = AudioSystem::PlayLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_TRUE(log[1].oneShot);
  EXPECT_FLOAT_EQ(log[1].volume, 0.25f);
  EXPECT_FLOAT_EQ(log[2].volume, 0.5f);
  Seconds(0.2);
  EXPECT_EQ(AudioSystem::PlayingClips(), std::vector<std::string>{"bg"});
  // A one-shot alone keeps the source playing until it ends.
  source->Stop();
  source->PlayOneShot(blip);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSound) {
  source->clip = Clip("long", 5.0f);
  source->loop = true;
  source->Play();
  source->PlayOneShot(Clip("shot", 5.0f));
  source->SetEnabled(false);
  EXPECT_TRUE(AudioSystem::PlayingClips().empty());

  source->SetEnabled(true);
  source->Play();
  Object::Destroy(object);
  Seconds(1.0 / 60);
  EXPECT_TRUE(AudioSystem::PlayingClips().empty());
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(AudioSystem::PlayLog().empty());
}

// Re-opens the audio system with another driver for one test and puts the usual one back.
class AudioDriverScope {
 public:
  explicit AudioDriverScope(const char* driver) {
    const char* current = std::getenv("SDL_AUDIODRIVER");
    if (current) saved_ = current;
    AudioSystem::Close();
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverScope() {
    AudioSystem::Close();
    if (saved_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
  }

 private:
  std::string saved_;
};

TEST_F(AudioSourceTest, WithoutADeviceSoundsAreTrackedSilently) {
  AudioDriverScope scope("no-such-driver");
  source->clip = Clip("quiet", 0.5f);
  source->Play();
  EXPECT_TRUE(AudioSystem::IsOpen());
  EXPECT_FALSE(AudioSystem::HasDevice());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(AudioSystem::PlayCount("quiet"), 1);
  Seconds(0.6);
  EXPECT_FALSE(source->IsPlaying());
}

// Reads the 16-bit samples the disk driver has written so far and reports their peak.
int DiskPeak(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int peak = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto s = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  return peak;
}

TEST_F(AudioSourceTest, MixedOutputOnTheDiskDriverCarriesTheSound) {
  testsupport::TempDir dir;
  std::string file = dir.File("mix.raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  // The disk driver announces itself on the console at critical level; keep the run quiet.
  SDL_LogPriority savedPriority = SDL_LogGetPriority(SDL_LOG_CATEGORY_AUDIO);
  SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
  AudioDriverScope scope("disk");
  source->clip = Clip("tone", 0.3f);
  source->SetVolume(1.0f);
  source->Play();
  ASSERT_TRUE(AudioSystem::HasDevice()) << "the disk driver should open";
  // The driver writes at the pace of real playback; wait (with a generous bound) for the
  // sound to reach the file. Only the content is asserted, never the time it took.
  int peak = 0;
  for (int i = 0; i < 200 && peak < 4000; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    peak = DiskPeak(file);
  }
  EXPECT_GE(peak, 4000) << "the 8000-amplitude tone should reach the mixed output";
  AudioSystem::Close();
  unsetenv("SDL_DISKAUDIOFILE");
  SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, savedPriority);
}

}  // namespace
}  // namespace rf
