// The battle and interface sound players: settings, the punch block, the name pickers, the
// missing-name logs and the players' lifetimes.
#include <gtest/gtest.h>

#include "tests/support/FreshGameTest.h"

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "game/boot/GameSetup.h"
#include "game/data/SettingData.h"
#include "game/shell/AudioManager.h"
#include "game/shell/AudioUIManager.h"
#include "game/shell/EventDispatcher.h"

namespace game {
namespace {

// The tests call the battle player (AudioManager) and the interface player (AudioUIManager) by
// sound name and judge the outcome from the play log and the list of sounding clips in
// rf::AudioSystem. Settings travel through SettingData and the ChangeSetting event, which both
// players hear. The log records clips by full path, so this prefix is put before a sound's name
// when looking it up. Frames moves the clock on by a sixtieth of a second per frame, which the
// punch block depends on.
constexpr const char* kClips = "AudioData/Clips/";

class AudioManagerTest : public testsupport::FreshGameTest {
 protected:
  static int Plays(const std::string& name) { return rf::AudioSystem::PlayCount(kClips + name); }
  // Both values are stored before the event is posted, because the players take up what is stored
  // at that moment.
  static void Settings(bool on, int volume) {
    SettingData::SetOnSound(on);
    SettingData::SetVolumeSound(volume);
    EventDispatcher::Post(EventID::ChangeSetting);
  }
};

TEST_F(AudioManagerTest, AudioManagerIsOneNamedObjectThatSurvivesSceneLoads) {
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->Owner()->Name(), "Singleton - AudioManager");
  EXPECT_EQ(AudioManager::Instance(), audio);
  // Belonging to the persistent scene stands for surviving a load here; the test loads no scene.
  EXPECT_EQ(audio->Owner()->GetScene(), &rf::SceneManager::Persistent());
  // One source per table entry, carrying the entry's clip.
  EXPECT_EQ(audio->Owner()->GetComponents<rf::AudioSource>().size(), audio->audioData.Sounds.size());
  const Sound* punch = audio->audioData.Find("Punch1");
  ASSERT_NE(punch, nullptr);
  ASSERT_NE(punch->audioSource, nullptr);
  EXPECT_EQ(punch->audioSource->clip, punch->clip);
}

TEST_F(AudioManagerTest, SoundOffOrVolumeZeroSilencesBattleAndInterfaceSounds) {
  struct Case {
    bool on;
    int volume;
    bool plays;
  };
  // Sound needs both the switch on and a volume above zero; a volume of 1 is already enough.
  const Case cases[] = {
      {false, 100, false}, {false, 0, false}, {true, 0, false}, {true, 1, true}, {true, 80, true}};
  AudioManager* audio = AudioManager::Instance();
  AudioUIManager* ui = AudioUIManager::Instance();
  for (const Case& c : cases) {
    rf::AudioSystem::ClearPlayLog();
    // Twenty frames are a third of a second, longer than the quarter-second block, so a Punch1
    // from the previous case cannot swallow this one.
    Frames(20);  // past any punch block
    Settings(c.on, c.volume);
    audio->Play("Punch1");
    audio->Play("Dead");
    audio->PlayKick();
    audio->PlayPickWP();
    audio->PlayWPCollision();
    audio->PlayHurt(true);
    ui->Play("Click");
    // Seven is six calls on the battle player plus one interface click, each adding one record to
    // the log.
    size_t expected = c.plays ? 7u : 0u;
    EXPECT_EQ(rf::AudioSystem::PlayLog().size(), expected) << "OnSound " << c.on << " volume " << c.volume;
  }
}

TEST_F(AudioManagerTest, SettingsAreReadWhenThePlayerIsCreated) {
  // No event is posted after this, so the silence below shows that a new player reads the stored
  // setting itself.
  SettingData::SetOnSound(false);
  AudioManager::Instance()->Play("Dead");
  AudioUIManager::Instance()->Play("Click");
  EXPECT_TRUE(rf::AudioSystem::PlayLog().empty());
}

TEST_F(AudioManagerTest, PunchPlaysAtMostOncePerQuarterSecondOfRealTime) {
  AudioManager* audio = AudioManager::Instance();
  rf::Time::SetTimeScale(0);  // the block runs on real time, so it clears while paused too
  audio->Play("Punch1");
  audio->Play("Punch1");
  Frames(6);  // 0.1 s
  audio->Play("Punch1");
  EXPECT_EQ(Plays("Punch1"), 1);
  EXPECT_TRUE(audio->bBlockPunch);
  Frames(10);  // 0.267 s after the first
  // Sixteen frames have passed since the first punch. The refused call at 0.1 s did not restart
  // the wait, otherwise the block would last until 0.35 s and still be set here.
  EXPECT_FALSE(audio->bBlockPunch);
  audio->Play("Punch1");
  EXPECT_EQ(Plays("Punch1"), 2);
  // Only the punch is blocked; another name restarts at every call.
  audio->Play("Dead");
  audio->Play("Dead");
  EXPECT_EQ(Plays("Dead"), 2);
  // Four plays leave two voices, since playing a name again restarts its voice instead of adding
  // another.
  EXPECT_EQ(rf::AudioSystem::PlayingClips().size(), 2u) << "one Punch1 and one Dead voice";
}

TEST_F(AudioManagerTest, PlayingVolumeIsTheStoredVolumeTimesTheEntryVolumeClampedToOne) {
  AudioManager* audio = AudioManager::Instance();
  Sound* dead = audio->audioData.Find("Dead");
  ASSERT_NE(dead, nullptr);
  struct Case {
    int setting;
    float entry, playing;
  };
  // The stored volume is multiplied as it stands, not as a percentage: 80 x 1.0 is clamped to 1,
  // 80 x 0.005 gives 0.4 and 100 x 0.002 gives 0.2.
  for (Case c :
       {Case{80, 1.0f, 1.0f}, Case{80, 0.005f, 0.4f}, Case{1, 0.5f, 0.5f}, Case{100, 0.002f, 0.2f}}) {
    Settings(true, c.setting);
    // The entry is changed after the settings event, so the product has to be worked out at Play,
    // not when the settings arrive.
    dead->fVolume = c.entry;
    rf::AudioSystem::ClearPlayLog();
    audio->Play("Dead");
    ASSERT_EQ(rf::AudioSystem::PlayLog().size(), 1u);
    EXPECT_NEAR(rf::AudioSystem::PlayLog()[0].volume, c.playing, 1e-5) << c.setting << " x " << c.entry;
  }
}

TEST_F(AudioManagerTest, PickersDrawEveryVariantAndNothingElse) {
  AudioManager* audio = AudioManager::Instance();
  // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
  // then.
  rf::Random::Seed(7);
  struct Case {
    // A member pointer lets one loop drive the three pickers without arguments; PlayHurt takes a
    // flag and has its own loop below.
    void (AudioManager::*pick)();
    std::string prefix;
    int count;
  };
  const Case cases[] = {{&AudioManager::PlayKick, "Kick", 3},
                        {&AudioManager::PlayPickWP, "TakeWP", 3},
                        {&AudioManager::PlayWPCollision, "WP_Collision", 6}};
  for (const Case& c : cases) {
    rf::AudioSystem::ClearPlayLog();
    // With 200 draws over at most six names, a variant that is never drawn points to the picker's
    // range, not to bad luck.
    for (int i = 0; i < 200; ++i) (audio->*c.pick)();
    std::set<std::string> played;
    for (const rf::PlayRecord& r : rf::AudioSystem::PlayLog()) played.emplace(r.clip);
    std::set<std::string> expected;
    for (int i = 1; i <= c.count; ++i) expected.insert(kClips + c.prefix + std::to_string(i));
    // Comparing whole sets catches both a variant left out and a name outside the range, such as
    // Kick0 or Kick4.
    EXPECT_EQ(played, expected) << c.prefix;
  }
  for (bool female : {true, false}) {
    rf::AudioSystem::ClearPlayLog();
    for (int i = 0; i < 200; ++i) audio->PlayHurt(female);
    std::set<std::string> played;
    for (const rf::PlayRecord& r : rf::AudioSystem::PlayLog()) played.emplace(r.clip);
    std::set<std::string> expected;
    for (int i = 1; i <= 4; ++i)
      expected.insert(kClips + std::string(female ? "FM_" : "M_") + "Hurt" + std::to_string(i));
    EXPECT_EQ(played, expected);
  }
}

TEST_F(AudioManagerTest, MissingNamesAreSilentForEffectsAndLoggedForHurtAndInterface) {
  AudioManager* audio = AudioManager::Instance();
  auto& sounds = audio->audioData.Sounds;
  // Matching at position 0 removes M_Hurt1 to M_Hurt4 but keeps the FM_Hurt entries, which contain
  // the same text further in. Erasing shifts the vector's elements, so no Sound pointer from Find
  // may be held across this line.
  std::erase_if(sounds, [](const Sound& s) { return s.sName.rfind("M_Hurt", 0) == 0; });
  rf::LogCapture log;
  audio->Play("NoSuchSound");
  EXPECT_TRUE(log.Lines().empty());
  rf::Random::Seed(3);
  audio->PlayHurt(false);
  ASSERT_EQ(log.Lines().size(), 1u);
  // The number after M_Hurt is drawn at random, so the text before and after it is checked
  // separately.
  EXPECT_NE(log.Lines()[0].find("Hurt M_Hurt"), std::string::npos);
  EXPECT_NE(log.Lines()[0].find(" not found"), std::string::npos);
  log.Clear();
  AudioUIManager::Instance()->Play("UI_Nothing");
  EXPECT_EQ(log.Count("AudioUIManager UI_Nothing not found"), 1);
  EXPECT_TRUE(rf::AudioSystem::PlayLog().empty());
}

TEST_F(AudioManagerTest, InterfaceSoundsPlayOnceEachOverWhateverPlays) {
  AudioUIManager* ui = AudioUIManager::Instance();
  ui->Play("UI_Popup_Open");
  ui->Play("UI_Popup_Open");
  ui->Play("Click");
  const auto& log = rf::AudioSystem::PlayLog();
  ASSERT_EQ(log.size(), 3u);
  for (const rf::PlayRecord& r : log) {
    EXPECT_TRUE(r.oneShot);
    EXPECT_FALSE(r.loop);
  }
  // The two UI_Popup_Open calls sound together, unlike a repeated name in the battle player,
  // because one-shots overlap on the shared source.
  EXPECT_EQ(rf::AudioSystem::PlayingClips().size(), 3u);
  EXPECT_EQ(ui->Owner()->GetComponents<rf::AudioSource>().size(), 1u) << "one shared source";
}

TEST_F(AudioManagerTest, DestroyedInterfacePlayerLeavesTheBusAndIsMadeAgainOnUse) {
  AudioUIManager* first = AudioUIManager::Instance();
  rf::Object::Destroy(first->Owner());
  // Destroy takes effect as the frame runs, so one frame must pass before the player is gone.
  Frames(1);
  EXPECT_FALSE(AudioUIManager::ApplicationIsQuitting());
  // The old player's handler is gone: posting reaches only live listeners.
  Settings(false, 80);
  AudioUIManager* second = AudioUIManager::Instance();
  ASSERT_NE(second, nullptr);
  // The new player did not exist when the event was posted, so it learned the off state from the
  // stored settings; the next post shows that it listens too.
  EXPECT_FALSE(second->bOn);
  Settings(true, 80);
  EXPECT_TRUE(second->bOn);
}

}  // namespace
}  // namespace game
