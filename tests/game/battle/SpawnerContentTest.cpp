// The shipped campaign levels: all 300 records load, equal a fresh build of their texts, and
// make a campaign whose difficulty rises with the level, the map and the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "game/battle/Spawner.h"
#include "game/data/Character.h"
#include "game/data/Enums.h"

namespace game {
namespace {

// Walks the shipped records by map, mode and level and holds them to rules of consistency, size
// and rising difficulty. The first test rebuilds each record from its texts and compares the
// result with the stored asset as text; the others load stored records and judge their numbers.
// MapId turns a map number into the id that the paths and Load expect, so 3 becomes "map3". Stats
// are compared with each other or with wide bounds instead of exact values, so balance can change
// as long as the order holds and the assets are rebuilt along with the texts.
std::string MapId(int map) { return "map" + std::to_string(map); }

// Sums the whole queue, so a level can grow by sending more enemies as well as tougher ones. A
// record without stats totals 0.
float TotalHp(const Spawner& record) {
  float total = 0.0f;
  for (const CharacterFormat& f : record.enemisFormat) total += f.HP;
  return total;
}

TEST(SpawnerContentTest, ShippedRecordsEqualAFreshBuildOfTheirTexts) {
  for (int map = 1; map <= Spawner::kMaps; ++map) {
    for (MODE mode : Spawner::kModes) {
      for (int level = 1; level <= Spawner::kLevels; ++level) {
        std::string path = Spawner::AssetPath(MapId(map), mode, level);
        SCOPED_TRACE(path);
        // A new capture for each record, so a logged line counts against the path in the trace.
        rf::LogCapture log;
        Spawner built = Spawner::Authored(map, mode, level);
        EXPECT_TRUE(built.LoadData());
        // The comparison is of the full text, so a change to a source text or to the format of
        // ToAssetText needs the assets written again. A missing asset becomes an empty string and
        // fails as a mismatch.
        EXPECT_EQ(rf::Resources::LoadAssetText(path).value_or(""), built.ToAssetText());
        // The streamed message is evaluated only when the check fails, and then there is at least
        // one line to index.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
      }
    }
  }
}

TEST(SpawnerContentTest, EveryLevelHasAQueueOfOneToFiveArmedOrBareHandedHeroes) {
  for (int map = 1; map <= Spawner::kMaps; ++map) {
    for (MODE mode : Spawner::kModes) {
      for (int level = 1; level <= Spawner::kLevels; ++level) {
        SCOPED_TRACE(Spawner::AssetPath(MapId(map), mode, level));
        rf::LogCapture log;
        Spawner record = Spawner::Load(MapId(map), mode, level);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(record.levelID, static_cast<LEVELID>(level));
        EXPECT_EQ(record.mode, mode);
        EXPECT_EQ(record._idMap, map);
        const LevelConfig& config = record.levelConfig;
        EXPECT_EQ(config.state, std::to_string(map) + "-" + std::to_string(level));
        ASSERT_GE(config.listEnemy.size(), 1u);
        ASSERT_LE(config.listEnemy.size(), 5u);
        // Load cuts a count that exceeds the queue and logs it; shipped records must be exact, so
        // that nothing needs correcting.
        EXPECT_EQ(config.numberEnemy, static_cast<int>(config.listEnemy.size()));
        EXPECT_EQ(config.list_weaponID.size(), config.listEnemy.size());
        ASSERT_EQ(record.enemisFormat.size(), config.listEnemy.size());
        // A set drops repeats: a queue of C1, C2, C1 would leave 2 heroes against 3 entries.
        std::set<std::string> heroes(config.listEnemy.begin(), config.listEnemy.end());
        EXPECT_EQ(heroes.size(), config.listEnemy.size());  // no hero twice in a queue
        for (const std::string& id : config.listEnemy) {
          // "None" is a name of the enum too, so a successful parse alone does not prove a hero.
          std::optional<CharacterID> hero = EnumParse<CharacterID>(id);
          EXPECT_TRUE(hero && *hero != CharacterID::None) << id;
          // The id also picks the prefab: C3 needs the asset EnemiesPrefabs/C3_Enemy.json.
          EXPECT_TRUE(rf::Resources::Exists("EnemiesPrefabs/" + id + "_Enemy", "json")) << id;
        }
        for (const CharacterFormat& f : record.enemisFormat) {
          EXPECT_GT(f.ATK, 0.0f);
          EXPECT_GT(f.DEF, 0.0f);
          EXPECT_GT(f.HP, 0.0f);
          EXPECT_GT(f.Speed, 0.5f);
          EXPECT_LT(f.Speed, 2.0f);
        }
      }
    }
  }
}

TEST(SpawnerContentTest, LaterModesSendTheSameQueueWithEnemiesThatLastLonger) {
  // The hero brings more upgrades to a later mode, so its enemies need not hit harder; they
  // take longer to bring down, so the fights of the hard modes are the long ones.
  for (int map = 1; map <= Spawner::kMaps; ++map) {
    for (int level = 1; level <= Spawner::kLevels; ++level) {
      // Each mode is compared with the one before it, so three strict steps order all four. The
      // order of kModes is therefore part of the rule.
      for (size_t m = 1; m < 4; ++m) {
        Spawner easier = Spawner::Load(MapId(map), Spawner::kModes[m - 1], level);
        Spawner harder = Spawner::Load(MapId(map), Spawner::kModes[m], level);
        SCOPED_TRACE(Spawner::AssetPath(MapId(map), Spawner::kModes[m], level));
        // Stats are compared by index below, which means something only if both queues name the
        // same heroes in the same order.
        ASSERT_EQ(harder.levelConfig.listEnemy, easier.levelConfig.listEnemy);
        ASSERT_EQ(harder.levelConfig.list_weaponID, easier.levelConfig.list_weaponID);
        ASSERT_EQ(harder.enemisFormat.size(), easier.enemisFormat.size());
        for (size_t i = 0; i < harder.enemisFormat.size(); ++i) {
          EXPECT_GT(harder.enemisFormat[i].DEF, easier.enemisFormat[i].DEF);
          EXPECT_GT(harder.enemisFormat[i].HP, easier.enemisFormat[i].HP);
          EXPECT_GT(harder.enemisFormat[i].Speed, easier.enemisFormat[i].Speed);
        }
      }
    }
  }
}

TEST(SpawnerContentTest, QueuesGrowFightsLengthenAndLevel15EndsWithABoss) {
  for (MODE mode : Spawner::kModes) {
    for (int map = 1; map <= Spawner::kMaps; ++map) {
      // Starts again for each map, so a new map may open with fewer armed enemies than the last
      // one ended with.
      int armedBefore = 0;
      for (int level = 1; level <= Spawner::kLevels; ++level) {
        Spawner record = Spawner::Load(MapId(map), mode, level);
        SCOPED_TRACE(Spawner::AssetPath(MapId(map), mode, level));
        ASSERT_FALSE(record.enemisFormat.empty());
        // Armed means the entries that are not None: five enemies with two None count as 3.
        int armed = static_cast<int>(record.levelConfig.list_weaponID.size()) -
                    static_cast<int>(std::count(record.levelConfig.list_weaponID.begin(),
                                                record.levelConfig.list_weaponID.end(), WeaponID::None));
        if (level > 1) {
          // This record passed the check for empty stats on the previous pass of the loop, so its
          // first entry can be read.
          Spawner before = Spawner::Load(MapId(map), mode, level - 1);
          EXPECT_GE(record.levelConfig.numberEnemy, before.levelConfig.numberEnemy) << "queues never shrink";
          // No later enemy is quicker to bring down; attack may fall as health rises.
          EXPECT_GE(record.enemisFormat[0].HP, before.enemisFormat[0].HP);
          EXPECT_GE(record.enemisFormat[0].DEF, before.enemisFormat[0].DEF);
          EXPECT_GE(record.enemisFormat[0].Speed, before.enemisFormat[0].Speed);
          // Strictly more, although the first enemy's stats may stay equal: each level has to add
          // health somewhere in its queue.
          EXPECT_GT(TotalHp(record), TotalHp(before));
          // The boss level is exempt and may have fewer armed enemies than level 14.
          if (level < 15) {
            EXPECT_GE(armed, armedBefore);
          }
        }
        armedBefore = armed;
      }
      // The last level's queue holds several times the health of the first's.
      EXPECT_GT(TotalHp(Spawner::Load(MapId(map), mode, 15)), 3 * TotalHp(Spawner::Load(MapId(map), mode, 1)))
          << MapId(map) << " " << EnumName(mode);
      // The boss: last in the queue, armed, clearly the strongest of the map in this mode.
      Spawner finale = Spawner::Load(MapId(map), mode, 15);
      // Level 14 stands for the rest of the map in this comparison. If its toughest enemy had 1000
      // health, the boss would need more than 1500.
      Spawner level14 = Spawner::Load(MapId(map), mode, 14);
      const CharacterFormat& boss = finale.enemisFormat.back();
      EXPECT_NE(finale.levelConfig.list_weaponID.back(), WeaponID::None);
      for (const CharacterFormat& other : level14.enemisFormat) {
        EXPECT_GT(boss.ATK, other.ATK);
        EXPECT_GT(boss.HP, 1.5f * other.HP);
      }
    }
  }
  // Early levels are fought bare-handed; the last map arms everyone.
  EXPECT_EQ(Spawner::Load("map1", MODE::Normal, 1).levelConfig.list_weaponID[0], WeaponID::None);
  // The loop runs over a member of a temporary record. Naming the member directly keeps the whole
  // record alive until the loop ends; a getter returning a reference would not, before C++23.
  for (WeaponID weapon : Spawner::Load("map5", MODE::Normal, 14).levelConfig.list_weaponID) {
    EXPECT_NE(weapon, WeaponID::None);
  }
}

TEST(SpawnerContentTest, TheFirstFightIsOneBareHandedEnemyWeakerThanAFreshHero) {
  // The fight that teaches the moves: a new player's hero (C1, no upgrades) outclasses it.
  Spawner first = Spawner::Load("map1", MODE::Normal, 1);
  ASSERT_EQ(first.levelConfig.numberEnemy, 1);
  ASSERT_EQ(first.enemisFormat.size(), 1u);
  EXPECT_EQ(first.levelConfig.list_weaponID[0], WeaponID::None);
  Character hero;
  hero.name = "C1";
  // The hero's stats come from its own config text, so the comparison follows any change to them.
  ASSERT_TRUE(hero.Validate(rf::Resources::LoadText("CharacterConfig/C1").value_or(""), "C1.txt", "", ""));
  ASSERT_FALSE(hero.formats.empty());
  EXPECT_LT(first.enemisFormat[0].ATK, hero.formats[0].ATK);
  EXPECT_LT(first.enemisFormat[0].HP, hero.formats[0].HP);
}

TEST(SpawnerContentTest, EachMapHasItsOwnCastAndEveryWeaponIsUsed) {
  // These two sets gather over all the maps, while the cast below starts empty for each map.
  std::set<WeaponID> weapons;
  std::set<std::string> everyone;
  for (int map = 1; map <= Spawner::kMaps; ++map) {
    std::set<std::string> cast;
    for (int level = 1; level <= Spawner::kLevels; ++level) {
      // Normal is enough here, since another test requires the later modes to keep the same queues
      // and weapons.
      Spawner record = Spawner::Load(MapId(map), MODE::Normal, level);
      cast.insert(record.levelConfig.listEnemy.begin(), record.levelConfig.listEnemy.end());
      weapons.insert(record.levelConfig.list_weaponID.begin(), record.levelConfig.list_weaponID.end());
    }
    EXPECT_GE(cast.size(), 6u) << MapId(map);
    everyone.insert(cast.begin(), cast.end());
  }
  // An exact count: bringing a hero into the campaign or dropping one means changing this number.
  EXPECT_EQ(everyone.size(), 17u);
  // Bare-handed enemies put None into the set, where it would count as an eighteenth weapon.
  weapons.erase(WeaponID::None);
  EXPECT_EQ(weapons.size(), 17u);
}

}  // namespace
}  // namespace game
