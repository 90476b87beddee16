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
  EXPECT_EQ(Target_Reward{}.typeReward, TypeReward::Gem);
  EXPECT_EQ(DailyConfig{}.listDaily.size(), 7u);
  EXPECT_EQ(ObjectStat{}.listInfo.size(), 4u);
  EXPECT_EQ(ModeWeaponDrop{}.mapWeaponDrop.size(), 5u);
  EXPECT_FALSE(WeaponData::bWeaponAvailaible);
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

TEST(ContentRecordsTest, LevelRewardsByZeroBasedIndexes) {
  rf::test::TempResourceRoot root;
  root.Write("LevelReward/LevelRewardData.json", R"({"mapReward": [
      {"modeRewards": [{"levelRewards": [{"typeReward": "Gold", "ValueReward": 100},
                                         {"typeReward": "Gem", "ValueReward": 5},
                                         {"typeReward": "Stamina", "ValueReward": 10}]},
                       {}, {}, {"levelRewards": [{}, {}, {"typeReward": "Exp", "ValueReward": 70}]}]},
      {"modeRewards": [{}, {}, {}, {}]}]})");
  rf::LogCapture capture;
  LevelRewardData data = LevelRewardData::Load();
  EXPECT_TRUE(capture.Lines().empty());
  ASSERT_EQ(data.mapReward.size(), 2u);
  LevelReward gem = data.GetCurrentReward(0, 0, 1);
  EXPECT_EQ(gem.typeReward, TypeReward::Gem);
  EXPECT_EQ(gem.ValueReward, 5);
  EXPECT_EQ(data.GetCurrentReward(0, 3, 2).ValueReward, 70);
  EXPECT_EQ(data.GetCurrentReward(1, 2, 0).typeReward, TypeReward::None);
  for (auto [map, mode, box] : {std::tuple{2, 0, 0}, {0, 4, 0}, {0, 0, 3}, {-1, 0, 0}}) {
    EXPECT_EQ(data.GetCurrentReward(map, mode, box).ValueReward, 0);
  }
  EXPECT_EQ(capture.Count("LevelRewardData has no reward"), 4);
}

TEST(ContentRecordsTest, FixedSizeListsOfAnotherLengthAreReported) {
  rf::test::TempResourceRoot root;
  root.Write("DailyReward/W2.json", R"({"listDaily": [{"typeReward": "Gold", "ValueReward": 50},
      {"typeReward": "Hero", "ValueReward": 1}, {"typeReward": "Gemm", "ValueReward": 3}]})");
  rf::LogCapture capture;
  DailyConfig week = DailyConfig::Load(2);
  EXPECT_EQ(week.listDaily[0].ValueReward, 50);
  EXPECT_EQ(week.listDaily[1].typeReward, TypeReward::Hero);
  EXPECT_EQ(week.listDaily[2].typeReward, TypeReward::None);  // unknown name: default
  EXPECT_EQ(week.listDaily[2].ValueReward, 3);
  EXPECT_EQ(week.listDaily[6].ValueReward, 0);
  EXPECT_EQ(capture.Count("\"DailyReward/W2.json\": \"listDaily\" should be an array of 7"), 1);
  EXPECT_EQ(capture.Count("\"listDaily[2].typeReward\""), 1);
  EXPECT_EQ(capture.Lines().size(), 2u);
}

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
