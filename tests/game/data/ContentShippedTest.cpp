// The content that ships with the game: every file loads without a logged fault and holds what
// the game relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"
#include "game/data/Character.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/CharacterSex.h"
#include "game/data/ContentRecords.h"
#include "game/data/GoldGemUpgradeData.h"

namespace game {
namespace {

// Hero numbers start at 1, so a caller with a zero-based index has to add 1 first.
std::string HeroId(int n) { return "C" + std::to_string(n); }

class ContentShippedTest : public ::testing::Test {
 protected:
  // Heroes cached by another test may come from a temporary root. An empty cache makes these tests
  // read the shipped files.
  void SetUp() override { CharacterLibrary::Clear(); }
  void TearDown() override { CharacterLibrary::Clear(); }
};

TEST_F(ContentShippedTest, EveryHeroValidatesWithSixteenRisingRowsAndAKnownUnlockKind) {
  for (int n = 1; n <= 17; ++n) {
    std::string id = HeroId(n);
    SCOPED_TRACE(id);
    // A new capture for each hero keeps the limit of one log line separate per hero.
    rf::LogCapture capture;
    Character hero = CharacterLibrary::Load(id);
    // The only line is the unlock kind (none for a hero whose kind the asset sets).
    for (const std::string& line : capture.Lines()) {
      EXPECT_TRUE(line == id + "_Free" || line == id + "_Gold" || line == id + "_Gem" ||
                  line == id + "_Video" || line == id + "_Facebook" || line == id + "_Twitter")
          << line;
    }
    EXPECT_LE(capture.Lines().size(), 1u);
    EXPECT_EQ(hero.characterID, static_cast<CharacterID>(n));
    ASSERT_EQ(hero.formats.size(), 16u);
    for (size_t level = 0; level < hero.formats.size(); ++level) {
      const CharacterFormat& row = hero.formats[level];
      // The row's own level number must equal its position, so a skipped, repeated or misplaced
      // level shows up here.
      EXPECT_EQ(row.ID, static_cast<int>(level));
      EXPECT_GT(row.Speed, 0.0f);
      // Row 0 has no row below it. Without this skip, level - 1 would wrap around to a huge index,
      // because size_t is unsigned.
      if (level == 0) continue;
      const CharacterFormat& below = hero.formats[level - 1];
      EXPECT_GT(row.ATK, below.ATK) << "level " << level;
      EXPECT_GT(row.DEF, below.DEF) << "level " << level;
      EXPECT_GT(row.HP, below.HP) << "level " << level;
      EXPECT_GT(row.Speed, below.Speed) << "level " << level;
    }
    EXPECT_NE(hero.type_Char, TYPE_CHAR::None);
    EXPECT_FALSE(hero.subPow.empty());
    EXPECT_GE(hero.star, 1.0f);
    EXPECT_LE(hero.star, 5.0f);
    // Doubling makes a half star whole, so the cast drops nothing: 3.5 gives 7 on both sides,
    // while 3.3 would give 6.6 against 6.
    EXPECT_EQ(hero.star * 2, static_cast<float>(static_cast<int>(hero.star * 2)));  // whole or half
    if (n == 1) {
      EXPECT_EQ(hero.TypeUnlock, TYPE_UNLOCK::None);  // the free starting hero
    } else {
      EXPECT_NE(hero.TypeUnlock, TYPE_UNLOCK::None) << "a paid hero would count as owned";
    }
    // These kinds take their value from the unlock table as a price or a count, so 0 would make no
    // sense for them. The share kinds carry no such value.
    bool priced = hero.TypeUnlock == TYPE_UNLOCK::Gold || hero.TypeUnlock == TYPE_UNLOCK::Gem ||
                  hero.TypeUnlock == TYPE_UNLOCK::VideoCount;
    if (priced) {
      EXPECT_GE(hero.ValueToUnlock, 1.0f);
    }
    if (hero.bLockHero) {
      EXPECT_FALSE(hero.textLock.empty());
    }
  }
}

TEST_F(ContentShippedTest, DailyRewardHeroIsNotForSale) {
  // C3 comes from the daily rewards only: locked until made available, and of a kind that
  // goes through the purchase check (a video or share hero would be handed out on a tap).
  const Character& hero = CharacterLibrary::Get(CharacterID::C3);
  EXPECT_TRUE(hero.bLockHero);
  EXPECT_TRUE(hero.TypeUnlock == TYPE_UNLOCK::Gold || hero.TypeUnlock == TYPE_UNLOCK::Gem);
}

// The set drops duplicates, so a size of 6 means that six different kinds occur among the 17
// heroes.
TEST_F(ContentShippedTest, RosterHasEveryUnlockKind) {
  std::set<TYPE_UNLOCK> kinds;
  for (int n = 1; n <= 17; ++n) {
    // The first Get of a hero may log its unlock kind. The capture takes that line and is not
    // examined.
    rf::LogCapture quiet;
    kinds.insert(CharacterLibrary::Get(static_cast<CharacterID>(n)).TypeUnlock);
  }
  EXPECT_EQ(kinds.size(), 6u);
}

// The table holds the opposite of bMale, so true stands for a hero who is not male. Sex takes the
// hero number from 1 to 17; 0 and 18 answer false and log a line instead of reading past the list.
TEST_F(ContentShippedTest, CharacterSexHasSeventeenEntriesMatchingTheHeroes) {
  rf::LogCapture capture;
  CharacterSex sex = CharacterSex::Load();
  ASSERT_EQ(sex.bCharacterSex.size(), 17u);
  for (int n = 1; n <= 17; ++n) {
    EXPECT_EQ(sex.Sex(n), !CharacterLibrary::Get(static_cast<CharacterID>(n)).bMale) << HeroId(n);
  }
  // The Get calls above may have logged unlock kinds, so the capture need not be empty. Only a
  // line containing "error" fails.
  for (const std::string& line : capture.Lines()) EXPECT_EQ(line.find("error"), std::string::npos);
  capture.Clear();
  EXPECT_FALSE(sex.Sex(0));
  EXPECT_FALSE(sex.Sex(18));
  EXPECT_EQ(capture.Count("CharacterSex has no entry for hero number"), 2);
}

// Each line is a hero id, an underscore and a name, and the order counts: line index 0 must begin
// with C1, index 16 with C17. Only the first underscore separates, so a name may contain others.
TEST_F(ContentShippedTest, HeroResourceTableNamesEveryHeroOnce) {
  rf::LogCapture capture;
  // A file that cannot be read becomes an empty text, which then fails the line count.
  std::string text = rf::Resources::LoadText("CharacterConfig/CharResources").value_or("");
  auto lines = rf::TextTable::SplitLines(text);
  ASSERT_EQ(lines.size(), 17u);
  std::set<std::string> names;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = rf::TextTable::Trim(lines[i]);
    size_t underscore = line.find('_');
    ASSERT_NE(underscore, std::string_view::npos) << line;
    EXPECT_EQ(line.substr(0, underscore), HeroId(static_cast<int>(i) + 1));
    std::string name(rf::TextTable::Trim(line.substr(underscore + 1)));
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find('/'), std::string::npos);
    // The second part of the result is false when the name is already in the set, so two heroes
    // cannot share one.
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_TRUE(capture.Lines().empty());
}

// The comparison is made twice, on the parsed records and on the asset text. The second also
// catches a difference in the written form alone, so an edit of the source texts or of ToAssetText
// requires a new asset.
TEST_F(ContentShippedTest, UpgradeAssetEqualsAFreshBuildOfItsTexts) {
  rf::LogCapture capture;
  GoldGemUpgradeData shipped = GoldGemUpgradeData::Load();
  GoldGemUpgradeData built;
  ASSERT_TRUE(built.LoadData("UpgradeData/Source"));
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_TRUE(shipped == built);
  EXPECT_EQ(rf::Resources::LoadAssetText(GoldGemUpgradeData::kAssetPath).value_or(""), built.ToAssetText())
      << "rebuild with tools/build_upgrade_data";
  for (size_t hero = 0; hero < shipped.container.size(); ++hero) {
    const auto& list = shipped.container[hero].listGoldGem;
    for (size_t level = 0; level < list.size(); ++level) {
      SCOPED_TRACE(HeroId(static_cast<int>(hero) + 1) + " level " + std::to_string(level));
      EXPECT_EQ(list[level].level, static_cast<int>(level));
      EXPECT_GE(list[level].gem, 2);  // below 2 the panel shows 1 whatever the discount
      // Costs must rise strictly from level to level in both currencies; level 0 has nothing to be
      // compared with.
      if (level > 0) {
        EXPECT_GT(list[level].gold, list[level - 1].gold);
        EXPECT_GT(list[level].gem, list[level - 1].gem);
      }
    }
  }
}

TEST_F(ContentShippedTest, TuningAssetsLoadCleanly) {
  rf::LogCapture capture;
  HitAnimConfig hit = HitAnimConfig::Load();
  ASSERT_GE(hit.curve.keys.size(), 2u);
  // The flash runs until the curve reaches 1: a curve that stays below never ends a flash.
  EXPECT_LT(hit.curve.Evaluate(0), 1.0f);
  // Evaluate holds the last value after the last key, so reaching 1 here means the curve also
  // stays at 1 at any later time.
  EXPECT_FLOAT_EQ(hit.curve.Evaluate(hit.curve.keys.back().time), 1.0f);
  EXPECT_GT(hit.speedMultiplier, 0.0f);
  EXPECT_GT(hit.colorHit.a, 0.0f);

  AutoAttackConfig attack = AutoAttackConfig::Load();
  for (float value : {attack.radiusCircle, attack.speedMultiplier, attack.delayAttack, attack.forceAttack,
                      attack.rangeAttack}) {
    EXPECT_GT(value, 0.0f);
  }
  std::set<std::string> names;
  for (int n = 1; n <= 5; ++n) {
    MapConfig map = MapConfig::Load(n);
    EXPECT_EQ(map.nameMap, "map" + std::to_string(n));
    EXPECT_FALSE(map.DisplayName.empty());
    EXPECT_FALSE(map.Sub.empty());
    EXPECT_TRUE(names.insert(map.DisplayName).second);
  }
  EXPECT_TRUE(capture.Lines().empty());
}

// The stat reader treats an empty line as a broken row, so a single trailing line feed would make
// Validate fail for that hero. An unreadable file becomes "" and fails as well. The test for empty
// has to come first, because back() on an empty string is undefined.
TEST_F(ContentShippedTest, HeroTextsHaveNoEmptyLineAndNoTrailingLineFeed) {
  for (int n = 1; n <= 17; ++n) {
    std::string text = rf::Resources::LoadText("CharacterConfig/" + HeroId(n)).value_or("");
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << HeroId(n);
    EXPECT_FALSE(text.empty() || text.back() == '\n' || text.back() == '\r') << HeroId(n);
  }
}

}  // namespace
}  // namespace game
