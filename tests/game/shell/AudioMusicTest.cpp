// The battle and menu music players: background and jingles, the music settings with pause
// and resume, and missing names.
#include <gtest/gtest.h>

#include "tests/support/FreshGameTest.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/boot/GameSetup.h"
#include "game/data/SettingData.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/MusicManager.h"
#include "game/shell/MusicMenuManager.h"

namespace game {
namespace {

// The tests start pieces on the battle player (MusicManager) and the menu player
// (MusicMenuManager), then compare the clips rf::AudioSystem reports as sounding with the flags
// the players keep. Background pieces loop on the source called ads, and jingles sound over them
// as one-shots. Music settings reach live players through ChangeSetting, which pauses or resumes
// the background without starting it anew. This helper turns a sound's name into the path under
// which the audio system lists it.
std::string Clip(const std::string& name) { return "AudioData/Clips/" + name; }

class AudioMusicTest : public testsupport::FreshGameTest {
 protected:
  // The values must be stored before the post, since the listening players act on them during it.
  static void MusicSettings(bool on, int volume) {
    SettingData::SetOnMusic(on);
    SettingData::SetVolumeMusic(volume);
    EventDispatcher::Post(EventID::ChangeSetting);
  }
  static std::vector<std::string> Playing() { return rf::AudioSystem::PlayingClips(); }
};

TEST_F(AudioMusicTest, BackgroundLoopsAtTheMusicVolumeAndIsReplacedByTheNextPiece) {
  // Stored before the player exists, so no event is needed for it to start at this volume.
  SettingData::SetVolumeMusic(50);
  MusicManager* music = MusicManager::Instance();
  music->Play("map1");
  EXPECT_TRUE(music->bPlayingBG);
  EXPECT_EQ(music->sNameBG, "map1");
  const Sound* map1 = music->audioData.Find("map1");
  ASSERT_NE(map1, nullptr);
  // The stored volume counts as a percentage here: 50 becomes 0.5, then the entry's own volume
  // scales it.
  EXPECT_NEAR(music->ads->Volume(), 0.5f * map1->fVolume, 1e-5);
  EXPECT_TRUE(music->ads->loop);
  Frames(60 * 30);  // longer than the piece: it loops
  EXPECT_EQ(Playing(), std::vector<std::string>{Clip("map1")});
  music->Play("map2");
  EXPECT_EQ(Playing(), std::vector<std::string>{Clip("map2")});
  music->Stop();
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(music->bPlayingBG);
}

TEST_F(AudioMusicTest, JinglesPlayOnceOverTheBackground) {
  MusicManager* music = MusicManager::Instance();
  music->Play("map3");
  music->PlayOneShot("BGWin");
  // The list is compared in order, background first, then the jingle started after it.
  EXPECT_EQ(Playing(), (std::vector<std::string>{Clip("map3"), Clip("BGWin")}));
  EXPECT_TRUE(rf::AudioSystem::PlayLog().back().oneShot);
  rf::Random::Seed(11);
  std::set<std::string> jingles;
  // Sixty draws among three jingles are ample for each to turn up, and the fixed seed keeps the
  // outcome the same on each run.
  for (int i = 0; i < 60; ++i) {
    music->PlayStartFight();
    jingles.emplace(rf::AudioSystem::PlayLog().back().clip);
  }
  EXPECT_EQ(jingles, (std::set<std::string>{Clip("ThoiKen1"), Clip("ThoiKen2"), Clip("ThoiKen3")}));
  Frames(60 * 10);  // every jingle has ended; the background goes on
  EXPECT_EQ(Playing(), std::vector<std::string>{Clip("map3")});
}

TEST_F(AudioMusicTest, VolumeZeroPausesAndRaisingItResumesTheSamePiece) {
  MusicManager* music = MusicManager::Instance();
  MusicMenuManager* menu = MusicMenuManager::Instance();
  music->Play("map4");
  menu->Play("Menu1");
  // The switch stays on; volume 0 alone is enough to turn bOn false and pause both players.
  MusicSettings(true, 0);
  EXPECT_FALSE(music->bOn);
  EXPECT_FALSE(music->bPlayingBG);
  EXPECT_TRUE(music->ads->IsPaused());
  EXPECT_TRUE(menu->ads->IsPaused());
  // A paused source is not counted as sounding, though it keeps its piece for the resume below.
  EXPECT_TRUE(Playing().empty());
  Frames(30);
  MusicSettings(true, 40);
  EXPECT_TRUE(music->bOn);
  EXPECT_TRUE(music->bPlayingBG);
  EXPECT_EQ(Playing(), (std::vector<std::string>{Clip("map4"), Clip("Menu1")}));
  // A restart would add a second record for map4, so a count of 1 proves that the paused voice
  // went on.
  EXPECT_EQ(rf::AudioSystem::PlayCount(Clip("map4")), 1) << "resumed, not restarted";
  EXPECT_NEAR(music->ads->Volume(), 0.4f * music->audioData.Find("map4")->fVolume, 1e-5);
  EXPECT_NEAR(menu->ads->Volume(), 0.4f * menu->audioData.Find("Menu1")->fVolume, 1e-5);
}

TEST_F(AudioMusicTest, MusicOffPausesAndBlocksNewPieces) {
  MusicManager* music = MusicManager::Instance();
  music->Play("map5");
  MusicSettings(false, 80);
  EXPECT_TRUE(music->ads->IsPaused());
  music->Play("map1");
  music->PlayOneShot("BGLose");
  // The one record is map5 from before the switch; neither refused call was logged as a play.
  EXPECT_EQ(rf::AudioSystem::PlayLog().size(), 1u);
  MusicSettings(true, 80);
  // map1 was asked for while music was off and is not remembered: the piece that was paused comes
  // back.
  EXPECT_EQ(Playing(), std::vector<std::string>{Clip("map5")});
}

TEST_F(AudioMusicTest, MissingPieceLogsAndLeavesTheBackgroundPlaying) {
  MusicManager* music = MusicManager::Instance();
  MusicMenuManager* menu = MusicMenuManager::Instance();
  music->Play("map2");
  menu->Play("Menu1");
  rf::LogCapture log;
  music->Play("map9");
  music->PlayOneShot("Fanfare");
  menu->Play("Menu7");
  // The log text has no space between the name and "not found", and the expected strings must
  // match it exactly.
  EXPECT_EQ(log.Count("MusicManager map9not found"), 1);
  EXPECT_EQ(log.Count("MusicManager Fanfarenot found"), 1);
  EXPECT_EQ(log.Count("MusicMenuManager Menu7not found"), 1);
  // The name is looked up before anything changes, so a missing piece leaves both sNameBG and the
  // sounding clip as they were.
  EXPECT_EQ(music->sNameBG, "map2");
  EXPECT_EQ(Playing(), (std::vector<std::string>{Clip("map2"), Clip("Menu1")}));
}

TEST_F(AudioMusicTest, PauseAndStopClearThePlayingFlag) {
  MusicMenuManager* menu = MusicMenuManager::Instance();
  menu->Play("Menu1");
  menu->Pause();
  EXPECT_FALSE(menu->bPlayingBG);
  EXPECT_TRUE(menu->ads->IsPaused());
  // A settings change resumes a paused background, as the settings screen expects.
  MusicSettings(true, 80);
  // The event resumes the source even though it was stopped by a direct Pause call and not by the
  // settings.
  EXPECT_TRUE(menu->ads->IsPlaying());
  menu->Stop();
  EXPECT_FALSE(menu->bPlayingBG);
  EXPECT_FALSE(menu->ads->IsPlaying());
}

TEST_F(AudioMusicTest, DestroyedPlayersAreMadeAgainWithTheirOwnSources) {
  MusicManager* music = MusicManager::Instance();
  music->Play("map1");
  rf::Object::Destroy(music->Owner());
  // The object and its sources go when the frame runs, not inside Destroy.
  Frames(1);
  EXPECT_TRUE(Playing().empty()) << "the sources went with their object";
  EXPECT_FALSE(MusicManager::ApplicationIsQuitting());
  MusicManager* again = MusicManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Owner()->GetComponents<rf::AudioSource>().size(), 2u);
  // The post comes after the old player's end, so it also shows that the new one has registered
  // itself.
  MusicSettings(true, 0);
  EXPECT_FALSE(again->bOn);
}

}  // namespace
}  // namespace game
