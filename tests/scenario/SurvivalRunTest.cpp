// Survival played headless from a profile with survival open: the bot plays a run to its end,
// the records and the payout land in the profile, and the next run spends an entry from the
// entry screen. The skip offer past turn 10 charges once and starts the run at the high turn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "game/data/SurvivalData.h"
#include "game/economy/CoinManager.h"
#include "game/shell/AudioData.h"
#include "game/shell/MusicManager.h"
#include "game/skills/FinishingTapper.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"
#include "tests/support/TempDir.h"

namespace {

class SurvivalRunTest : public testing::Test {
 protected:
  // A player past the first start and its tutorials who took today's login reward, so the
  // menu shows nothing over its page.
  void Prepare(std::initializer_list<std::pair<const char*, int>> keys, bool open = true) {
    auto store = rf::PrefsStore::Open(dir.File("profile.db"));
    for (const char* key :
         {"bStartTutorial", "CheckUpdate_Qel", "bCompleteFight", "StartGame", "DayRewarded_day1"})
      store->SetInt(key, 1);
    if (open) store->SetInt("ModeUnlocked_Survival", 1);
    for (const auto& [key, value] : keys) store->SetInt(key, value);
  }
  void Launch(const std::string& scene, bool autoplay) {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.tracePath = dir.File("trace.jsonl");
    options.seed = 5;
    options.autoplay = autoplay;
    options.scene = scene;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  // Frames as the front ends run them: input and UI routing first, so queued taps land.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      session.StepFrames(1);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  std::string Trace() const { return testsupport::ReadFile(dir.File("trace.jsonl")); }
  rf::Button* ActiveButton(const std::string& name) const {
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      std::vector<rf::Button*> buttons;
      scene->FindComponents(buttons);
      for (rf::Button* b : buttons) {
        if (b->Owner()->Name() == name && b->Owner()->ActiveInHierarchy()) return b;
      }
    }
    return nullptr;
  }
  // Taps the button through the input queue, as a finger would; false when it is not there.
  bool Tap(const std::string& name) {
    for (int frame = 0; frame < 120; ++frame) {
      rf::Button* button = ActiveButton(name);
      if (button && game::FinishingTapper::TapThroughInput(button)) {
        Frames(1);
        return true;
      }
      Frames(1);
    }
    return false;
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(SurvivalRunTest, TheBotPlaysARunToItsEndKeepsTheRecordsIsPaidAndSpendsAnEntryForTheNext) {
  Prepare({});
  Launch("Survival", true);
  Frames(1);
  int goldBefore = game::CoinManager::Instance()->coin();
  EXPECT_EQ(game::SurvivalData::CountPlay(), 3) << "the first launch gives three free entries";
  int peak = 0;
  bool ended = false;
  for (int second = 0; second < 240 && !ended; ++second) {
    Seconds(1);
    if (game::SurvivalManager* manager = game::SurvivalManager::Instance())
      peak = std::max(peak, manager->peakEnemies);
    ended = Trace().find("\"name\":\"OnEndGame\",\"payload\":\"SURVIVAL\"") != std::string::npos;
  }
  ASSERT_TRUE(ended) << "the run ends within four minutes";
  EXPECT_NE(Trace().find("Create Revival Done"), std::string::npos) << "the first death offers revival";
  EXPECT_GT(peak, 1) << "the waves put several enemies in the arena at once";
  EXPECT_GT(game::SurvivalData::TimeHigh(), 0);
  EXPECT_GT(rf::Prefs::GetInt("TurnHigh", -1), 0);
  // The result screen opens 2.8 s later and pays; the bot reads it and asks for another run.
  Seconds(5);
  EXPECT_GT(game::CoinManager::Instance()->coin(), goldBefore) << "the result pays the run's gold";
  for (int second = 0; second < 30 && game::SurvivalData::CountPlay() == 3; ++second) Seconds(1);
  EXPECT_EQ(game::SurvivalData::CountPlay(), 2) << "the entry screen spent a free entry for the next run";
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Survival") || rf::SceneManager::IsLoaded("Preload"));
}

TEST_F(SurvivalRunTest, AHighTurnOfTenOffersTheSkipWhichChargesOnceAndStartsAtThatTurn) {
  Prepare({{"TurnHigh", 10}, {"SurvivalDataGemSkip", 9}, {"GEM", 100}});
  Launch("Menu", false);
  Seconds(1);
  ASSERT_TRUE(Tap("btnSurvial"));
  Seconds(1);
  ASSERT_TRUE(Tap("btnStart"));
  Seconds(0.5);
  EXPECT_EQ(game::SurvivalData::CountPlay(), 2) << "the entry is spent before the offer is answered";
  rf::Button* ok = ActiveButton("btnOK");
  ASSERT_NE(ok, nullptr) << "the offer shows";
  auto* high = ok->Owner()->Parent()->FindChild("textHigh")->GetComponent<rf::Label>();
  EXPECT_EQ(high->text, "Hightest Turn:  11");
  int gems = game::CoinManager::Instance()->Gem();
  ASSERT_TRUE(Tap("btnOK"));
  Tap("btnOK");  // a second tap while it leaves charges nothing
  Seconds(0.5);
  EXPECT_EQ(game::CoinManager::Instance()->Gem(), gems - 9);
  for (int second = 0; second < 20 && !rf::SceneManager::IsLoaded("Survival"); ++second) Seconds(1);
  ASSERT_TRUE(rf::SceneManager::IsLoaded("Survival"));
  Seconds(6);  // the countdown, then the first turn
  game::SurvivalManager* manager = game::SurvivalManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->survivalSpawn, nullptr);
  EXPECT_GE(manager->survivalSpawn->countTurn, 10);
  EXPECT_EQ(manager->textTurn->text.rfind("Turn: 1", 0), 0u) << manager->textTurn->text;
  EXPECT_FALSE(game::SurvivalData::bSkip) << "the skip is used up";
}

TEST_F(SurvivalRunTest, AHighTurnOfNineStartsTheRunAtOnce) {
  Prepare({{"TurnHigh", 9}, {"GEM", 100}, {"CoinLateTurn", 300}});
  Launch("Menu", false);
  Seconds(1);
  ASSERT_TRUE(Tap("btnSurvial"));
  Seconds(1);
  ASSERT_TRUE(Tap("btnStart"));
  Seconds(0.2);
  EXPECT_EQ(rf::Prefs::GetInt("CoinLateTurn", -1), 0)
      << "a run from the first turn clears the late-turn gold";
  for (int second = 0; second < 20 && !rf::SceneManager::IsLoaded("Survival"); ++second) Seconds(1);
  EXPECT_TRUE(rf::SceneManager::IsLoaded("Survival"));
  EXPECT_EQ(game::CoinManager::Instance()->Gem(), 100);
}

TEST_F(SurvivalRunTest, TheRunPlaysItsOwnThemeOnceTheDoorsOpen) {
  Prepare({});
  Launch("Menu", false);
  Seconds(1);
  ASSERT_TRUE(Tap("btnSurvial"));
  Seconds(1);
  ASSERT_TRUE(Tap("btnStart"));
  for (int second = 0; second < 20 && !rf::SceneManager::IsLoaded("Survival"); ++second) Seconds(1);
  ASSERT_TRUE(rf::SceneManager::IsLoaded("Survival"));
  Seconds(6);  // the countdown, then the doors
  EXPECT_EQ(rf::AudioSystem::PlayingClips(), std::vector<std::string>{"AudioData/Clips/Survival"});
  // A piece of its own, not one of the maps' themes.
  const game::AudioData& music = game::MusicManager::Instance()->audioData;
  const game::Sound* survival = music.Find("Survival");
  ASSERT_TRUE(survival && survival->clip && survival->loop);
  for (const char* map : {"map1", "map2", "map3", "map4", "map5"}) {
    const game::Sound* theme = music.Find(map);
    ASSERT_TRUE(theme && theme->clip) << map;
    EXPECT_NE(theme->clip->Samples(), survival->clip->Samples()) << map;
  }
}

TEST_F(SurvivalRunTest, WhileSurvivalIsLockedTheMenuButtonShowsTheLockNotice) {
  Prepare({}, false);
  Launch("Menu", false);
  Seconds(1);
  ASSERT_TRUE(Tap("btnSurvial"));
  Seconds(1);
  EXPECT_NE(ActiveButton("btnCloseSurvivalLock"), nullptr) << "the lock notice";
  EXPECT_FALSE(rf::SceneManager::IsLoaded("SurvivalReady"));
  ASSERT_TRUE(Tap("btnCloseSurvivalLock"));
  Seconds(1);
  EXPECT_EQ(ActiveButton("btnCloseSurvivalLock"), nullptr);
}

}  // namespace
