/*
 * Checks the smaller content records: their defaults, the reading of enumerations and fixed-size
 * lists, the random hero draw and the evaluation of curves. Input is built in place or written to
 * a temporary root, so no shipped file is involved. Unusable input must leave a default or
 * fallback and a log line, and loading goes on.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/AssetEnum.h"
#include "game/data/ConfigBase.h"
#include "game/data/ContentRecords.h"
#include "game/data/TryLevelData.h"
#include "game/data/WeaponData.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace game {
namespace {

// Draws run from 1 to 15 without the current hero. With 5 left out 14 numbers remain; 16 lies
// outside the range, so all 15 can come up. The fixed seed makes the run repeatable.
TEST(ContentRecordsTest, RandomCharIdNeverRepeatsTheCurrentHero) {
  rf::Random::Seed(20240611);
  std::set<int> seen;
  for (int draw = 0; draw < 3000; ++draw) {
    int id = TryLevelData::RandomCharID(5);
    ASSERT_NE(id, 5);
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 15);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 14u);  // every other hero number comes up
  seen.clear();
  for (int draw = 0; draw < 3000; ++draw) seen.insert(TryLevelData::RandomCharID(16));
  EXPECT_EQ(seen.size(), 15u);  // 16 and 17 are never drawn
  EXPECT_EQ(*seen.rbegin(), 15);
}

TEST(ContentRecordsTest, DefaultsOfNewRecords) {
  EXPECT_FLOAT_EQ(BodyConfig{}.dampingRatio, 0.1f);
  EXPECT_FLOAT_EQ(ObjectInfo{}.durationLife, 2.0f);
  EXPECT_EQ(ObjectStat{}.listInfo.size(), 4u);
  EXPECT_EQ(ModeWeaponDrop{}.mapWeaponDrop.size(), 5u);
  EXPECT_FALSE(WeaponData::bWeaponAvailaible);
  // These constants are checked while compiling, so a changed value breaks the build instead of
  // failing a run.
  static_assert(ConfigBase::forceOnHit == 3500.0f && ConfigBase::speedMove == 29.0f);
  static_assert(ConfigBase::durationShowTapToContinue == 0.86f);
}

TEST(ContentRecordsTest, EnumerationsReadByNameOrNumber) {
  rf::Asset asset = rf::Asset::Parse(
      R"({"a": "W3", "b": 4, "c": "w3", "d": 18, "e": 2.5, "f": "None", "g": 0})", "Enums.json");
  rf::AssetNode root = asset.Root();
  rf::LogCapture capture;
  EXPECT_EQ(GetEnum(root, "a", WeaponID::None), WeaponID::W3);
  EXPECT_EQ(GetEnum(root, "b", WeaponID::None), WeaponID::W4);
  // The fallback is W1 so that a None that was really read differs from a failed lookup.
  EXPECT_EQ(GetEnum(root, "f", WeaponID::W1), WeaponID::None);
  EXPECT_EQ(GetEnum(root, "absent", WeaponID::W2), WeaponID::W2);
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(GetEnum(root, "c", WeaponID::W1), WeaponID::W1);  // names are case-sensitive
  EXPECT_EQ(GetEnum(root, "d", WeaponID::W1), WeaponID::W1);
  EXPECT_EQ(GetEnum(root, "e", WeaponID::W1), WeaponID::W1);
  EXPECT_EQ(GetEnum(root, "g", MODE::Hard), MODE::Hard);  // MODE has no member 0
  EXPECT_EQ(capture.Lines().size(), 4u);
  EXPECT_EQ(capture.Count("asset \"Enums.json\": \"c\""), 1);
}

// Three entries are given where four are expected: those present are still read, and the fourth
// keeps its defaults.
TEST(ContentRecordsTest, FixedSizeListsOfAnotherLengthAreReported) {
  rf::test::TempResourceRoot root;
  root.Write("Object/ObjectConfig.json", R"({"list": [{"listInfo": [{"damageRate": 5}, {"damageRate": 6},
      {"damageRate": "x"}]}]})");
  rf::LogCapture capture;
  ObjectConfig config = ObjectConfig::Load();
  ASSERT_EQ(config.list.size(), 1u);
  EXPECT_EQ(config.list[0].listInfo[0].damageRate, 5);
  EXPECT_EQ(config.list[0].listInfo[1].damageRate, 6);
  EXPECT_EQ(config.list[0].listInfo[2].damageRate, 0);  // wrong kind: default
  EXPECT_EQ(config.list[0].listInfo[3].durationLife, 2);
  EXPECT_EQ(capture.Count("\"Object/ObjectConfig.json\": \"list[0].listInfo\" should be an array of 4"), 1);
  EXPECT_EQ(capture.Count("\"list[0].listInfo[2].damageRate\""), 1);
  EXPECT_EQ(capture.Lines().size(), 2u);
}

// Between two keys the value is interpolated: 0.25 is halfway to the key at 0.5 and gives half of
// 0.8, and 0.75 gives 0.8 plus half of 0.2. A curve without keys gives 0.
TEST(ContentRecordsTest, AnimationCurveIsPiecewiseLinearAndHeldAtTheEnds) {
  AnimationCurve curve{{{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.4f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.9f);
  EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace game
