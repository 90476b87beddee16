// Every hero's finishing skill in a real campaign battle: map1/Normal/1 played by the bot, which
// reads the skill tutorial, takes the finishing button when it is offered, and the hero's skill
// is created, lands and the battle is won.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Input.h"
#include "game/skills/SkillCatalogue.h"
#include "tests/support/TempDir.h"

namespace {

class FinishingSkillTest : public testing::TestWithParam<int> {
 protected:
  void Launch(const std::string& hero) {
    rf::PrefsStore::Open(dir.File("profile.db"))->SetInt("Stamina", 40);
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.tracePath = dir.File("trace.jsonl");
    options.seed = 1;
    options.autoplay = true;
    options.scene = "Main";
    options.level = "map1/Normal/1";
    options.hero = hero;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
  }
  // Frames as the front ends run them, so the bot's taps go through the input routing.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      session.StepFrames(1);
    }
  }
  std::string Trace() const { return testsupport::ReadFile(dir.File("trace.jsonl")); }
  static size_t At(const std::string& trace, const std::string& text, size_t from = 0) {
    return trace.find(text, from);
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_P(FinishingSkillTest, TheBotTakesTheOfferedFinishAndTheHerosSkillWinsTheBattle) {
  std::string hero = "C" + std::to_string(GetParam());
  ASSERT_NE(game::SkillCatalogue::Of(static_cast<game::CharacterID>(GetParam())), nullptr);
  Launch(hero);
  std::string trace;
  for (int second = 0; second < 180; ++second) {
    Seconds(1);
    trace = Trace();
    if (At(trace, "\"name\":\"OnEndGame\"") != std::string::npos) break;
  }
  size_t offer = At(trace, "\"name\":\"TutorialPow\",\"payload\":\"Show\"");
  size_t tap = At(trace, "AutoPlay taps btnLastHit");
  size_t created = At(trace, "\"Create go skill\"");
  size_t hit = At(trace, "Skill hit ");
  size_t won = At(trace, "\"name\":\"OnEndGame\",\"payload\":\"W\"");
  ASSERT_NE(offer, std::string::npos) << "the finishing action is offered (first time with its tutorial)";
  ASSERT_NE(tap, std::string::npos) << "the bot takes it";
  ASSERT_NE(created, std::string::npos) << "the skill is created";
  ASSERT_NE(hit, std::string::npos) << "the skill lands";
  ASSERT_NE(won, std::string::npos) << "the battle is won";
  EXPECT_LT(offer, tap);
  EXPECT_LT(tap, created);
  EXPECT_LT(created, hit);
  EXPECT_LT(hit, won);
  EXPECT_EQ(trace.find("\"payload\":\"L\""), std::string::npos);
  EXPECT_EQ(trace.find("AudioPowManager"), std::string::npos) << "every skill sound is in the hero's table";
}

INSTANTIATE_TEST_SUITE_P(Heroes, FinishingSkillTest, testing::Range(1, 18),
                         [](const testing::TestParamInfo<int>& info) {
                           return "C" + std::to_string(info.param);
                         });

}  // namespace
