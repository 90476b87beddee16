// The battle's state line in the trace, and what it measures: in headless autoplay fights on
// several maps and screen shapes, the player's fighter and the current enemy stand (head and
// torso) inside the part of the screen that no HUD element covers.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "game/battle/CameraControl.h"
#include "game/battle/EffectManager.h"
#include "game/battle/TextMeshScript.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::RunGame;

std::vector<nlohmann::json> ReadTrace(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

bool Inside(const nlohmann::json& box, const nlohmann::json& p) {
  return p[0] >= box[0] && p[0] <= box[2] && p[1] >= box[1] && p[1] <= box[3];
}

struct Framing {
  int framed = 0;
  int lines = 0;
  int endLines = 0;  // state lines written in the frame of the fight's end
};

// Counts the state lines before the fight's end, the game not held still, in which every living
// fighter is framed. The
// fight is over at its outcome, or earlier when the last enemy falls: the finishing sequence
// ("SlowMotion" "F") frames the beaten enemy, not the fight.
Framing Measure(const std::vector<nlohmann::json>& trace) {
  Framing f;
  long long endFrame = -1;
  long long decidedFrame = -1;
  for (const nlohmann::json& line : trace) {
    if (line["kind"] == "event" && line["name"] == "OnEndGame" && endFrame < 0) endFrame = line["frame"];
    if (line["kind"] == "event" && line["name"] == "SlowMotion" && line["payload"] == "F" && decidedFrame < 0)
      decidedFrame = line["frame"];
    if (line["kind"] != "state") continue;
    if (decidedFrame >= 0 && endFrame < 0) continue;
    if (endFrame >= 0) {
      if (line["frame"] == endFrame) ++f.endLines;
      continue;
    }
    const nlohmann::json& payload = line["payload"];
    // While the game stands still (a sponsor card over an item's video) nothing moves and the
    // screen is covered: not framing.
    if (payload.value("held", false)) continue;
    bool all = true;
    for (const nlohmann::json& fighter : payload["fighters"]) {
      if (!fighter["alive"]) continue;
      all = all && Inside(payload["safe"], fighter["head"]) && Inside(payload["safe"], fighter["torso"]);
    }
    ++f.lines;
    f.framed += all;
  }
  return f;
}

TEST(BattleStateLine, OncePerSecondAndAtTheEndWithViewSafeAreaAndEveryFighter) {
  testsupport::TempDir dir;
  std::string trace = dir.File("t.jsonl");
  auto run = RunGame("--headless --scene Main --level map1/Normal/1 --autoplay --seconds 40 --profile " +
                     dir.File("p.db") + " --trace " + trace);
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<nlohmann::json> lines = ReadTrace(trace);
  std::vector<nlohmann::json> states;
  for (const auto& line : lines) {
    if (line["kind"] == "state") states.push_back(line);
  }
  ASSERT_GE(states.size(), 5u);
  // One second of real time apart: 60 frames.
  EXPECT_EQ(states[1]["frame"].get<long long>() - states[0]["frame"].get<long long>(), 60);
  const nlohmann::json& first = states[0];
  EXPECT_EQ(first["name"], "battle");
  const nlohmann::json& payload = first["payload"];
  ASSERT_EQ(payload["view"].size(), 4u);
  ASSERT_EQ(payload["safe"].size(), 4u);
  // The safe area lies inside the view and is smaller than it: the HUD covers the rest.
  EXPECT_GE(payload["safe"][0].get<double>(), payload["view"][0].get<double>());
  EXPECT_LE(payload["safe"][3].get<double>(), payload["view"][3].get<double>());
  EXPECT_LT(payload["safe"][3].get<double>(), payload["view"][3].get<double>()) << "the top bar is HUD";
  ASSERT_EQ(payload["fighters"].size(), 2u);
  int players = 0;
  for (const nlohmann::json& fighter : payload["fighters"]) {
    players += fighter["side"] == "player";
    EXPECT_TRUE(fighter["side"] == "player" || fighter["side"] == "enemy");
    EXPECT_EQ(fighter["hp"], fighter["hpMax"]) << "fresh fighters";
    EXPECT_GT(fighter["head"][1].get<double>(), fighter["torso"][1].get<double>()) << "standing";
    EXPECT_TRUE(fighter["alive"]);
    EXPECT_EQ(fighter["hero"].get<std::string>().substr(0, 1), "C");
  }
  EXPECT_EQ(players, 1);
  EXPECT_EQ(Measure(lines).endLines, 1) << "one line when the fight ends";
}

struct FightCase {
  const char* name;
  const char* level;
  const char* size;
};

void PrintTo(const FightCase& c, std::ostream* os) { *os << c.level << " at " << c.size; }

class BattleFraming : public testing::TestWithParam<FightCase> {};

TEST_P(BattleFraming, KeepsThePlayerAndTheCurrentEnemyInTheSafeArea) {
  testsupport::TempDir dir;
  std::string trace = dir.File("t.jsonl");
  auto run =
      RunGame(std::string("--headless --scene Main --autoplay --seconds 150 --level ") + GetParam().level +
              " --size " + GetParam().size + " --profile " + dir.File("p.db") + " --trace " + trace);
  ASSERT_EQ(run.status, 0) << run.output;
  Framing f = Measure(ReadTrace(trace));
  ASSERT_GE(f.lines, 5);
  EXPECT_GE(f.framed * 100, f.lines * 95) << f.framed << " of " << f.lines << " state lines framed";
}

// A sample of maps, levels and screen shapes from 4:3 to 21:9.
INSTANTIATE_TEST_SUITE_P(Sample, BattleFraming,
                         testing::Values(FightCase{"Map1Level8Wide", "map1/Normal/8", "1280x720"},
                                         FightCase{"Map2Level15Phone", "map2/Normal/15", "2400x1080"},
                                         FightCase{"Map3Level8FourThirds", "map3/Normal/8", "1024x768"},
                                         FightCase{"Map5Level8Small", "map5/Normal/8", "800x480"},
                                         FightCase{"Map4Level15UltraWide", "map4/Normal/15", "2520x1080"}),
                         [](const testing::TestParamInfo<FightCase>& info) { return info.param.name; });

// Combat text in a real fight: every label stays inside the part of the screen the HUD leaves
// free, and no two labels overlap.
TEST(BattleCombatText, LabelsStayClearOfTheHudAndOfEachOther) {
  testsupport::TempDir dir;
  app::CommandLine options;
  options.headless = true;
  options.profilePath = dir.File("p.db");
  options.autoplay = true;
  options.scene = "Main";
  options.level = "map1/Normal/8";
  app::GameSession session;
  std::string error;
  ASSERT_TRUE(session.Start(options, error)) << error;
  int shownFrames = 0;
  const float tolerance = 0.35f;  // the camera may move after the labels' check in a frame
  for (int frame = 0; frame < 60 * 40; ++frame) {
    session.StepFrames(1);
    auto* effects = game::EffectManager::Instance();
    auto* camera = game::CameraControl::Instance();
    if (!effects || !camera) continue;
    game::WorldBox safe = camera->SafeWorld();
    std::vector<rf::Rect> boxes;
    for (const auto* pool : {&effects->textDame(), &effects->textHit()}) {
      for (const auto& t : *pool) {
        if (t && !t->IsFree()) boxes.push_back(t->Bounds());
      }
    }
    shownFrames += !boxes.empty();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const rf::Rect& b = boxes[i];
      EXPECT_GE(b.center.x - b.size.x / 2, safe.x0 - tolerance) << "frame " << frame;
      EXPECT_LE(b.center.x + b.size.x / 2, safe.x1 + tolerance) << "frame " << frame;
      EXPECT_GE(b.center.y - b.size.y / 2, safe.y0 - tolerance) << "frame " << frame;
      EXPECT_LE(b.center.y + b.size.y / 2, safe.y1 + tolerance) << "frame " << frame;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const rf::Rect& o = boxes[j];
        bool apart = std::abs(b.center.x - o.center.x) * 2 >= b.size.x + o.size.x ||
                     std::abs(b.center.y - o.center.y) * 2 >= b.size.y + o.size.y;
        EXPECT_TRUE(apart) << "frame " << frame;
      }
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(shownFrames, 60) << "the fight showed combat text";
  session.Stop();
}

}  // namespace
