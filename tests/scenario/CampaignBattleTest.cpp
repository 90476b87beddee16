// Campaign battles played headless by the autoplay bot, from a fresh profile: the first-start
// tutorial fight through the normal start, and a level started directly with --level. The
// checks read the trace the run wrote, the profile and the scene.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/battle/EnemyManager.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/GoldExp.h"
#include "game/economy/PlayerLevel.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/economy/StaminaManager.h"
#include "game/fighter/BadLogic.h"
#include "game/skills/SlowmotionManager.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace {

// The fixture runs a bot-played session that writes a trace, and the tests judge the battle mostly
// by searching that trace for text. Launch starts the session, the stepping calls move simulated
// time on, and the helpers read the trace file again at each call, so they see what has been
// written so far. Settings a test needs go into the profile or the remote settings file before
// Launch. Profile and trace keep the same paths for the whole test, so progress saved by one
// launch is there for the next.
class CampaignBattleTest : public testing::Test {
 protected:
  void Launch(const std::string& scene = "", const std::string& level = "", unsigned long long seed = 1) {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.tracePath = dir.File("trace.jsonl");
    options.seed = seed;
    options.autoplay = true;
    options.scene = scene;
    options.level = level;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  std::vector<std::string> Trace() const {
    std::istringstream in(testsupport::ReadFile(dir.File("trace.jsonl")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Index of the first trace line at or after `from` holding every part; -1 if none.
  int Find(const std::vector<std::string>& lines, std::initializer_list<const char*> parts,
           int from = 0) const {
    // Plain text search, not JSON parsing: the parts may stand in any order but must all be on one
    // line, spelled as the trace writes them.
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      bool all = true;
      for (const char* p : parts) all = all && lines[static_cast<size_t>(i)].find(p) != std::string::npos;
      if (all) return i;
    }
    return -1;
  }
  std::string LastBattleLine() const {
    std::vector<std::string> lines = Trace();
    // Searched from the end, so the answer is the latest battle state written, or an empty string
    // before the first.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      if (it->find("\"kind\":\"state\",\"name\":\"battle\"") != std::string::npos) return *it;
    }
    return "";
  }
  int Count(const std::vector<std::string>& lines, const char* part) const {
    int n = 0;
    // Adds one per line that holds the text, however often it occurs in that line.
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
  }
  // Seconds of simulated time until the trace holds `parts`, at most `limit`.
  bool RunUntil(std::initializer_list<const char*> parts, double limit) {
    // Steps first and looks after, once a second, so the fight may have run up to a second past
    // the event on return. The whole trace is searched: an event from before the call also counts.
    for (double t = 0; t < limit; t += 1) {
      session.StepSeconds(1);
      if (Find(Trace(), parts) >= 0) return true;
    }
    return false;
  }
  rf::Button* ActiveButton(const std::string& name) const {
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      std::vector<rf::Button*> buttons;
      scene->FindComponents(buttons);
      // Nothing here tests whether a button is shown. The tests that expect null for a hidden one
      // rely on FindComponents leaving it out.
      for (rf::Button* b : buttons) {
        if (b->Owner()->Name() == name) return b;
      }
    }
    return nullptr;
  }

  // Declared before the session, so it is destroyed after it: the folder is still there while the
  // session shuts down.
  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(CampaignBattleTest, FreshProfileWinsTheTutorialFightAndLeavesForTheMenu) {
  Launch();
  ASSERT_TRUE(RunUntil({"\"name\":\"OnEndGame\"", "\"payload\":\"W\""}, 240))
      << "the tutorial fight was not won";
  ASSERT_TRUE(RunUntil({"\"kind\":\"scene\"", "\"name\":\"Menu\""}, 60)) << "no scene load after the win";
  std::vector<std::string> trace = Trace();
  int main = Find(trace, {"\"kind\":\"scene\"", "\"name\":\"Main\""});
  // Each search starts at the line the one before it found, which proves the order scene, doors,
  // win and not just that all three occurred.
  int door = Find(trace, {"\"name\":\"OpenDoor\""}, main);
  int win = Find(trace, {"\"name\":\"OnEndGame\"", "\"payload\":\"W\""}, door);
  ASSERT_GE(main, 0);
  ASSERT_GT(door, main);
  ASSERT_GT(win, door);
  EXPECT_GE(Find(trace, {"\"name\":\"SlowMotion\""}, door), 0) << "no slow-motion request during the fight";
  // Starting at the win line, this finds only a freeze asked for after the fight was decided.
  EXPECT_GT(Find(trace, {"\"name\":\"SlowMotion\"", "FreezeTime"}, win), win);
  EXPECT_GT(Find(trace, {"\"kind\":\"scene\"", "\"name\":\"Menu\""}, win), win);
  // With this flag stored, the next launch goes to the menu instead of the tutorial fight.
  EXPECT_EQ(rf::Prefs::GetInt("bStartTutorial", 0), 1);
}

TEST_F(CampaignBattleTest, MapOneNormalOneIsPlayedToItsEnd) {
  // Stored before the start so that there is stamina for the replay, which takes 5 at the end of
  // this test.
  rf::PrefsStore::Open(dir.File("profile.db"))->SetInt("Stamina", 40);
  Launch("Main", "map1/Normal/1");
  // Both totals are read before the fight ends, because the reward is checked as a difference.
  int goldBefore = game::CoinManager::Instance()->coin();
  int expBefore = game::GameData::PlayerExp();
  // Waits for either result first, so a battle that never ends and a lost one fail with different
  // messages.
  ASSERT_TRUE(RunUntil({"\"name\":\"OnEndGame\""}, 300)) << "the battle did not end";
  std::vector<std::string> trace = Trace();
  // The first level is one a decent new player wins: a bot that loses it plays badly.
  ASSERT_GE(Find(trace, {"\"name\":\"OnEndGame\"", "\"payload\":\"W\""}), 0) << "the bot lost map1/Normal/1";
  EXPECT_EQ(Count(trace, "\"name\":\"OnEndGame\""), 1);
  // The K.O. banner, then the win panel; the replay is pressed before the bot goes on.
  rf::Button* replay = nullptr;
  // Single frames, at most 480, catch the panel as soon as its button exists. Longer steps could
  // let the bot move on before the test taps replay.
  for (int frame = 0; frame < 60 * 8 && !replay; ++frame) {
    session.StepFrames(1);
    replay = ActiveButton("btnReplay");
  }
  ASSERT_NE(replay, nullptr) << "the win panel has a replay button";
  session.StepSeconds(0.6);  // the campaign step comes half a second after the panel
  EXPECT_GE(game::LevelData::GetStarLevel("map1", game::MODE::Normal, 1), 1);
  // Winning level 1 opens level 2.
  EXPECT_EQ(rf::Prefs::GetInt("MaxLevelUnlock_map1_Normal", 0), 2);
  auto reward = game::GoldExp::Load(1, game::MODE::Normal).Level(1);
  ASSERT_TRUE(reward);
  EXPECT_EQ(game::CoinManager::Instance()->coin() - goldBefore, reward->gold);
  EXPECT_EQ(game::GameData::PlayerExp() - expBefore, reward->exp) << "no level-up this early";

  // Read just before the tap, so the difference below holds the price of the replay alone.
  int staminaBefore = game::StaminaManager::Instance()->currentStamina;
  ASSERT_TRUE(testsupport::TapButton("btnReplay"));
  session.StepSeconds(3);
  EXPECT_EQ(game::StaminaManager::Instance()->currentStamina, staminaBefore - 5);
  std::vector<std::string> after = Trace();
  // One line comes from the launch and one from the replay.
  EXPECT_EQ(Count(after, "\"kind\":\"scene\",\"name\":\"Main\""), 2) << "replay loads the battle again";
}

}  // namespace

namespace {

TEST_F(CampaignBattleTest, AMemberWinsTheGoldOfTheTableWithTheMembershipBonus) {
  {
    // Rank 4 doubles battle gold; the rank follows the membership total at start.
    auto profile = rf::PrefsStore::Open(dir.File("profile.db"));
    profile->SetInt("TotalGemCount", 15000);
    profile->SetInt("UserVip", 4);
  }
  Launch("Main", "map1/Normal/1");
  int goldBefore = game::CoinManager::Instance()->coin();
  ASSERT_TRUE(RunUntil({"\"name\":\"OnEndGame\"", "\"payload\":\"W\""}, 120)) << "the bot wins this level";
  // The gold is paid after the result, by the win panel, so the total is compared only some
  // seconds later.
  session.StepSeconds(5);
  auto reward = game::GoldExp::Load(1, game::MODE::Normal).Level(1);
  ASSERT_TRUE(reward);
  // Twice the table's gold: a reward of 100 must raise the total by 200. The same level pays the
  // plain 100 without the membership.
  EXPECT_EQ(game::CoinManager::Instance()->coin() - goldBefore, 2 * reward->gold);
}

}  // namespace

namespace {

TEST_F(CampaignBattleTest, ThePauseButtonAppearsWithTheOpenDoorsAndPausesTheFight) {
  Launch("Main", "map1/Normal/1");
  session.StepSeconds(1);
  EXPECT_EQ(ActiveButton("btnPause"), nullptr) << "hidden during the countdown";
  ASSERT_TRUE(RunUntil({"\"name\":\"PauseButton\"", "\"payload\":\"true\""}, 10));
  session.StepFrames(1);
  rf::Button* pause = ActiveButton("btnPause");
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(testsupport::TapButton("btnPause"));
  session.StepSeconds(1);
  EXPECT_EQ(rf::Time::TimeScale(), 0) << "the fight stands still under the pause panel";
  // Two more seconds of stepping must leave this clock exactly as it was; a time scale of zero
  // alone would not show that the clock obeys it.
  double clock = game::SlowmotionManager::timer;
  session.StepSeconds(2);
  EXPECT_EQ(game::SlowmotionManager::timer, clock);
  // A line saying so can only have been written after the tap, so state lines keep coming while
  // the fight is held.
  EXPECT_NE(LastBattleLine().find("\"held\":true"), std::string::npos)
      << "the state line says the game is held";
  rf::Button* resume = ActiveButton("btnContine");
  ASSERT_NE(resume, nullptr);
  ASSERT_TRUE(testsupport::TapButton("btnContine"));
  session.StepSeconds(1.5);
  // Any speed above zero will do, since slow motion may be running when the fight resumes.
  EXPECT_GT(rf::Time::TimeScale(), 0);
  EXPECT_NE(LastBattleLine().find("\"held\":false"), std::string::npos);
  EXPECT_EQ(ActiveButton("btnContine"), nullptr) << "the panel is gone";
}

}  // namespace

namespace {

TEST_F(CampaignBattleTest, FourWonBattlesFromAFreshProfileRaiseThePlayerLevel) {
  // The fourth level is a fair fight for a fresh hero: like a player, the bot may need another go
  // (each go a different player, by the seed). A lost go pays no experience.
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    bool won = false;
    // The go number is also the seed. The loop ends at the first win, so each level's win is paid
    // once, as the sum below assumes.
    for (unsigned long long go = 1; go <= 3 && !won; ++go) {
      Launch("Main", "map1/Normal/" + std::to_string(level), go);
      ASSERT_TRUE(RunUntil({"\"name\":\"OnEndGame\""}, 200)) << "the fight ends";
      won = Find(Trace(), {"\"name\":\"OnEndGame\"", "\"payload\":\"W\""}) >= 0;
      // Stopping right at the result would lose the pay, and the stored level would fall short.
      session.StepSeconds(6);  // the win panel pays
      session.Stop();
    }
    ASSERT_TRUE(won) << "the bot wins it within three goes";
  }
  // The level the four levels' experience reaches in the shipped tables.
  int exp = 0;
  game::GoldExp pay = game::GoldExp::Load(1, game::MODE::Normal);
  // Adds up the table's experience for the four levels, to be compared with what the game stored
  // on its own.
  for (int level = 1; level <= 4; ++level) exp += pay.Level(level).value_or(game::GoldExpMap{}).exp;
  std::vector<game::PlayerLevel> table = game::PlayerLevel::ParseTable(
      rf::Resources::LoadText(game::PlayerLevelManager::kTablePath).value_or(""), "PlayerLevel.txt");
  int reached = 1;
  for (size_t i = 0; i < table.size(); ++i) {
    // Row i holds the total needed for level i + 1. With rows of 0, 50 and 120, a total of 70
    // passes the first two and gives level 2.
    if (exp >= table[i].Exp) reached = std::max(reached, static_cast<int>(i) + 1);
  }
  ASSERT_GE(reached, 2) << "a new player levels up within the first four fights (" << exp << " exp)";
  auto profile = rf::PrefsStore::Open(dir.File("profile.db"));
  // The default of 1 cannot match, as at least 2 is required above, so a level that was never
  // stored fails here.
  EXPECT_EQ(profile->GetInt("PlayerLevel", 1), reached);
  // A missing value reads as -1 and fails the lower bound.
  float progress = profile->GetFloat("ProcessingLevel_Player", -1);
  EXPECT_GE(progress, 0);
  EXPECT_LE(progress, 1);
}

TEST_F(CampaignBattleTest, ARunStartedInTheBattleReadsTheRemoteSettings) {
  // The file lies beside the profile and must exist before the launch that is to read it.
  testsupport::WriteFile(dir.File("remote_settings.json"), R"({"ShowZombie": false})");
  Launch("Main", "map1/Normal/1");
  session.StepSeconds(1);
  game::EnemyManager* enemies = game::EnemyManager::Instance();
  ASSERT_NE(enemies, nullptr);
  rf::Object* enemy = enemies->CurrentEnemy();
  ASSERT_NE(enemy, nullptr);
  // The enemy's object name shows its kind, so the setting is checked on the enemy really placed
  // in the arena.
  EXPECT_EQ(enemy->Name().find("_Zombie"), std::string::npos) << enemy->Name();
}

}  // namespace
