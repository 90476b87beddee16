/*
 * Checks how a hero is built from a stat table and an unlock table, how its stats are read by
 * upgrade level, and how the library loads and caches heroes. Validate and Get are first fed
 * literal strings, then stored profile levels pick the rows through CurrentFormat, and last
 * CharacterLibrary reads files from a temporary resource root. Log output is part of what is
 * tested, so captures are compared by content and by number of lines. The current Prefs store and
 * the library cache are shared state, which the two fixtures set up and clear around their tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/Character.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "tests/engine/content/TempResourceRoot.h"

namespace game {
namespace {

// Three rows, upgrade levels 0..2.
constexpr const char* kThreeRows = "0\t60\t10\t550\t1\n1\t65\t10.5\t585\t1,02\n2\t70\t11\t620\t1,04";

// Validate works from the name: it picks the line of the unlock table and the resulting
// characterID, so a test needs to set nothing else to choose a hero.
Character NamedHero(const char* name) {
  Character hero;
  hero.name = name;
  return hero;
}

// The third field decides the kind: 0, F, T and V are markers, a number is a gold price, and #
// passes on to the fourth field, which holds a gem price. The video count stands in the fifth
// field. Fields are trimmed, so " 3000 " and "3000\r" both give 3000. With # in both price fields
// the earlier kind and price stay and nothing is logged.
TEST(ContentCharacterTest, UnlockKindsByColumnTwo) {
  struct Case {
    const char* line;  // the C5 line of the unlock table
    TYPE_UNLOCK kind;
    float value;
    const char* logLine;  // "" = none
  };
  // The hero starts as a gem hero priced 77, so "unchanged" is visible.
  const Case cases[] = {
      {"C5\tnote\t0\t#\t#", TYPE_UNLOCK::Gem, 77, "C5_Free"},
      {"C5\tnote\tF\t#\t#", TYPE_UNLOCK::ShareFacebook, 77, "C5_Facebook"},
      {"C5\tnote\tT", TYPE_UNLOCK::ShareTwitter, 77, "C5_Twitter"},
      {"C5\tnote\tV\t#\t 8 ", TYPE_UNLOCK::VideoCount, 8, "C5_Video"},
      {"C5\tnote\t#\t#\t#", TYPE_UNLOCK::Gem, 77, ""},
      {"C5\tnote\t #\t#", TYPE_UNLOCK::Gem, 77, ""},
      {"C5\tnote\t#\t 150\t#", TYPE_UNLOCK::Gem, 150, "C5_Gem"},
      {"C5\tnote\t 3000 \t#\t#", TYPE_UNLOCK::Gold, 3000, "C5_Gold"},
      {"C5\tnote\t3000\r", TYPE_UNLOCK::Gold, 3000, "C5_Gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Character hero = NamedHero("C5");
    hero.TypeUnlock = TYPE_UNLOCK::Gem;
    hero.ValueToUnlock = 77;
    // Lines of other heroes (C15 shares the prefix) come first; only the first C5 line counts.
    std::string table = std::string("C15\tnote\t0\t#\t#\nC1\tnote\tF\n") + c.line + "\nC5\tnote\t999";
    rf::LogCapture capture;
    EXPECT_TRUE(hero.Validate(kThreeRows, "C5.txt", table, "UnlockConfig.txt"));
    EXPECT_EQ(hero.TypeUnlock, c.kind);
    EXPECT_FLOAT_EQ(hero.ValueToUnlock, c.value);
    // For "" the first character is the terminator, so a case without a log line takes the else
    // branch.
    if (*c.logLine) {
      EXPECT_EQ(capture.Lines(), std::vector<std::string>{c.logLine});
    } else {
      EXPECT_TRUE(capture.Lines().empty());
    }
  }
}

// The four lines have a word as gold price, a word as gem price, a video marker without its count,
// and nothing after the hero id. Kind and price must stay at Gem and 77, which also shows that the
// kind is not changed before the price has parsed. The return value of Validate is not checked
// here.
TEST(ContentCharacterTest, UnlockPriceThatDoesNotParseKeepsTheHeroAndNamesTheLine) {
  const char* lines[] = {"C5\tnote\tgold\t#", "C5\tnote\t#\tmany", "C5\tnote\tV\t#", "C5"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    Character hero = NamedHero("C5");
    hero.TypeUnlock = TYPE_UNLOCK::Gem;
    hero.ValueToUnlock = 77;
    rf::LogCapture capture;
    // The bad line comes after one for C1, so the logged number must count the lines of the whole
    // table from 1 and give 2.
    hero.Validate(kThreeRows, "C5.txt", std::string("C1\t\t0\n") + line, "UnlockConfig.txt");
    EXPECT_EQ(hero.TypeUnlock, TYPE_UNLOCK::Gem);
    EXPECT_FLOAT_EQ(hero.ValueToUnlock, 77);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("\"UnlockConfig.txt\" line 2"), std::string::npos)
        << capture.Lines()[0];
  }
}

// The columns are level, ATK, DEF, HP and speed. Speed is written with a decimal comma, so "1,02"
// becomes 1.02, while DEF uses a point. An empty unlock table is accepted without a log line.
TEST(ContentCharacterTest, StatTableRowsBecomeFormatsByLevel) {
  Character hero = NamedHero("C7");
  rf::LogCapture capture;
  ASSERT_TRUE(hero.Validate(kThreeRows, "C7.txt", "", "UnlockConfig.txt"));
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(hero.characterID, CharacterID::C7);
  ASSERT_EQ(hero.formats.size(), 3u);
  EXPECT_EQ(hero.formats[1].ID, 1);
  EXPECT_FLOAT_EQ(hero.formats[1].ATK, 65);
  EXPECT_FLOAT_EQ(hero.formats[1].DEF, 10.5f);
  EXPECT_FLOAT_EQ(hero.formats[2].HP, 620);
  EXPECT_FLOAT_EQ(hero.formats[0].Speed, 1.0f);
  EXPECT_FLOAT_EQ(hero.formats[1].Speed, 1.02f);
  // Validating again replaces the table instead of appending to it.
  ASSERT_TRUE(hero.Validate("0\t1\t2\t3\t4", "C7.txt", "", "UnlockConfig.txt"));
  EXPECT_EQ(hero.formats.size(), 1u);
}

// Rows are read in order and the first bad one ends the reading, but the rows before it stay in
// formats. A line feed after the third row opens a fourth, empty line, hence badLine 4 and
// rowsKept 3.
TEST(ContentCharacterTest, BrokenStatRowLogsFileAndLineAndStopsThere) {
  struct Case {
    std::string text;
    int badLine;
    size_t rowsKept;
  };
  // The cases append to this text with +, which needs a std::string on one side.
  const std::string good = kThreeRows;
  const Case cases[] = {
      {good + "\n", 4, 3},                                  // trailing line feed
      {"0\t60\t10\t550\t1\n\n2\t70\t11\t620\t1,04", 2, 1},  // empty line
      {"0\t60\tabc\t550\t1", 1, 0},                         // DEF not a number
      {"0\t60\t10\t550", 1, 0},                             // speed column missing
      {"0\t60\t10\t550\t1.5", 1, 0},                        // speed with a point
      {"0\t60\t10,5\t550\t1", 1, 0},                        // only speed takes a comma
      {"0\t60\t10\t550\t1\nx\t65\t10\t585\t1", 2, 1},       // level not a whole number
      {"", 1, 0},                                           // empty text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Character hero = NamedHero("C5");
    rf::LogCapture capture;
    // The unlock line offers C5 for 500 gold, so a TypeUnlock still at None below can only mean
    // that this line was never applied.
    EXPECT_FALSE(hero.Validate(c.text, "CharacterConfig/C5.txt", "C5\tnote\t500", "UnlockConfig.txt"));
    EXPECT_EQ(hero.formats.size(), c.rowsKept);
    // The id is set even when Validate returns false, so a hero with a broken table can still be
    // identified.
    EXPECT_EQ(hero.characterID, CharacterID::C5);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("\"CharacterConfig/C5.txt\" line " + std::to_string(c.badLine) + ":"),
              std::string::npos)
        << capture.Lines()[0];
    // The validation ended at the bad row: the unlock table was not applied.
    EXPECT_EQ(hero.TypeUnlock, TYPE_UNLOCK::None);
    // Reading the hero afterwards is safe, whatever is left of its table.
    EXPECT_GE(hero.Get(UPGRADE_TYPE::HP, 2).Value, 0.0f);
  }
}

// The names stand for the enumeration's own None, numbers on both sides of the range, the wrong
// case and no name. Each is refused with one log line, and formats stays empty although kThreeRows
// itself is valid.
TEST(ContentCharacterTest, DefinitionNotNamedAfterAHeroIsNotValidated) {
  for (const char* name : {"None", "C0", "C18", "c5", ""}) {
    SCOPED_TRACE(name);
    Character hero = NamedHero(name);
    rf::LogCapture capture;
    EXPECT_FALSE(hero.Validate(kThreeRows, "x.txt", "", "u.txt"));
    EXPECT_EQ(hero.characterID, CharacterID::None);
    EXPECT_TRUE(hero.formats.empty());
    EXPECT_EQ(capture.Lines().size(), 1u);
  }
}

// Both types are read by UPGRADE_TYPE, but CharacterFormat answers with a bare number and
// CharacterStat with a level and a value. None and a number outside the enumeration give zeros
// instead of failing.
TEST(ContentCharacterTest, StatAccessByUpgradeType) {
  CharacterFormat row{3, 11, 22, 33, 1.5f};
  // Each stat gets its own level and value, so a lookup that picked the wrong field would show in
  // both.
  CharacterStat stat;
  stat.ATK = {1, 11};
  stat.DEF = {2, 22};
  stat.HP = {3, 33};
  stat.SPD = {4, 1.5f};
  struct Case {
    UPGRADE_TYPE type;
    float value;
    int level;
  };
  const Case cases[] = {{UPGRADE_TYPE::ATK, 11, 1}, {UPGRADE_TYPE::DEF, 22, 2},
                        {UPGRADE_TYPE::HP, 33, 3},  {UPGRADE_TYPE::SPEED, 1.5f, 4},
                        {UPGRADE_TYPE::None, 0, 0}, {static_cast<UPGRADE_TYPE>(9), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_FLOAT_EQ(row.GetValue(c.type), c.value);
    EXPECT_FLOAT_EQ(stat.GetValue(c.type).Value, c.value);
    EXPECT_EQ(stat.GetValue(c.type).currentLevel, c.level);
  }
}

// The table holds levels 0 to 2, so level 20 reads row 2 (ATK 70) and level -3 reads row 0 (HP
// 550). The returned currentLevel is the clamped level, while the log names the requested one.
TEST(ContentCharacterTest, LevelOutsideTheTableIsClampedAndLogged) {
  Character hero = NamedHero("C5");
  ASSERT_TRUE(hero.Validate(kThreeRows, "C5.txt", "", "u.txt"));
  rf::LogCapture capture;
  Stat inside = hero.Get(UPGRADE_TYPE::ATK, 1);
  EXPECT_EQ(inside.currentLevel, 1);
  EXPECT_FLOAT_EQ(inside.Value, 65);
  EXPECT_TRUE(capture.Lines().empty());

  Stat high = hero.Get(UPGRADE_TYPE::ATK, 20);
  EXPECT_EQ(high.currentLevel, 2);
  EXPECT_FLOAT_EQ(high.Value, 70);
  Stat low = hero.Get(UPGRADE_TYPE::HP, -3);
  EXPECT_EQ(low.currentLevel, 0);
  EXPECT_FLOAT_EQ(low.Value, 550);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_NE(capture.Lines()[0].find("hero C5: upgrade level 20 of ATK"), std::string::npos);

  // Without rows there is nothing to clamp to, so Get answers 0 and logs the missing table instead
  // of a level.
  Character empty = NamedHero("C6");
  capture.Clear();
  EXPECT_FLOAT_EQ(empty.Get(UPGRADE_TYPE::DEF, 0).Value, 0);
  EXPECT_EQ(capture.Count("hero C6 has no stat table"), 1);
}

// The stored upgrade levels of the profile pick the rows.
class ContentCharacterProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = rf::PrefsStore::OpenInMemory();
    rf::Prefs::SetCurrent(store_.get());
  }
  // TearDown runs before store_ is destroyed, so the current store is unset while the object still
  // exists.
  void TearDown() override { rf::Prefs::SetCurrent(nullptr); }
  std::unique_ptr<rf::PrefsStore> store_;
};

// On an empty profile the upgrades leave DEF at 2 and SPEED at 1, so DEF comes from row 2 (11) and
// SPEED from row 1 (1.02). ATK and HP have no stored level and use row 0. The upgrade of C6 must
// not show in C5.
TEST_F(ContentCharacterProfileTest, CurrentFormatReadsTheStoredLevels) {
  Character hero = NamedHero("C5");
  ASSERT_TRUE(hero.Validate(kThreeRows, "C5.txt", "", "u.txt"));
  CharacterData::UpgradeCharacterLevel(CharacterID::C5, UPGRADE_TYPE::DEF, 2);
  CharacterData::UpgradeCharacterLevel(CharacterID::C5, UPGRADE_TYPE::SPEED, 1);
  CharacterData::UpgradeCharacterLevel(CharacterID::C6, UPGRADE_TYPE::ATK, 2);  // another hero
  CharacterStat stat = hero.CurrentFormat();
  EXPECT_EQ(stat.ATK.currentLevel, 0);
  EXPECT_FLOAT_EQ(stat.ATK.Value, 60);
  EXPECT_EQ(stat.DEF.currentLevel, 2);
  EXPECT_FLOAT_EQ(stat.DEF.Value, 11);
  EXPECT_FLOAT_EQ(stat.HP.Value, 550);
  EXPECT_EQ(stat.SPD.currentLevel, 1);
  EXPECT_FLOAT_EQ(stat.SPD.Value, 1.02f);
  // Without a level argument Get uses the stored level, so it agrees with CurrentFormat.
  EXPECT_FLOAT_EQ(hero.Get(UPGRADE_TYPE::DEF).Value, 11);
  EXPECT_FLOAT_EQ(hero.Get(UPGRADE_TYPE::None).Value, 0);
}

// Level 99 is stored as it is and only clamped on reading, to row 2 with HP 620. The log line
// therefore names 99.
TEST_F(ContentCharacterProfileTest, StoredLevelPastTheTableDoesNotCrash) {
  Character hero = NamedHero("C5");
  ASSERT_TRUE(hero.Validate(kThreeRows, "C5.txt", "", "u.txt"));
  CharacterData::UpgradeCharacterLevel(CharacterID::C5, UPGRADE_TYPE::HP, 99);
  rf::LogCapture capture;
  EXPECT_FLOAT_EQ(hero.CurrentFormat().HP.Value, 620);
  EXPECT_EQ(capture.Count("upgrade level 99 of HP"), 1);
}

// The library cache is static and outlives a single test. Clearing it on both sides keeps a hero
// built from one temporary root from reaching a test that writes other files.
class ContentCharacterLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { CharacterLibrary::Clear(); }
  void TearDown() override { CharacterLibrary::Clear(); }
};

TEST_F(ContentCharacterLibraryTest, LoadsAssetAndBothTablesOnceAndCachesThem) {
  rf::test::TempResourceRoot root;
  root.Write("CharacterConfig/C5.json", R"({"bMale": true, "weaponID": "W3", "textLock": "later",
      "bLockHero": true, "subPow": "Axe Throw", "star": 3.5, "type_Char": "Tanker"})");
  root.Write("CharacterConfig/C5.txt", kThreeRows);
  // The asset above names no unlock kind, so Gem and 120 can only come from the fourth field of
  // the C5 line here.
  root.Write("CharacterConfig/UnlockConfig.txt", "C1\tFree\t0\t#\t#\nC5\tGem\t#\t120\t#");
  rf::LogCapture capture;
  // The pointer refers to the cached definition, which is why its address can be compared with the
  // result of Get below.
  const Character* hero = CharacterLibrary::Find("C5");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{"C5_Gem"});
  EXPECT_EQ(hero->name, "C5");
  EXPECT_EQ(hero->characterID, CharacterID::C5);
  EXPECT_TRUE(hero->bMale);
  EXPECT_EQ(hero->weaponID, WeaponID::W3);
  EXPECT_EQ(hero->textLock, "later");
  EXPECT_TRUE(hero->bLockHero);
  EXPECT_EQ(hero->subPow, "Axe Throw");
  EXPECT_FLOAT_EQ(hero->star, 3.5f);
  EXPECT_EQ(hero->type_Char, TYPE_CHAR::Tanker);
  EXPECT_EQ(hero->TypeUnlock, TYPE_UNLOCK::Gem);
  EXPECT_FLOAT_EQ(hero->ValueToUnlock, 120);
  EXPECT_EQ(hero->formats.size(), 3u);
  // Cached: the same definition, built once (no second unlock log line).
  EXPECT_EQ(&CharacterLibrary::Get(CharacterID::C5), hero);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(ContentCharacterLibraryTest, MissingOrBrokenFilesGiveDefaultsWithoutCrashing) {
  rf::test::TempResourceRoot root;
  // "tru" is not valid JSON, so the asset's fields keep their defaults, while the stat and unlock
  // tables are read independently of it.
  root.Write("CharacterConfig/C8.json", "{\"bMale\": tru}");
  root.Write("CharacterConfig/C8.txt", kThreeRows);
  root.Write("CharacterConfig/UnlockConfig.txt", "C8\tGold\t900");
  rf::LogCapture capture;
  const Character& broken = CharacterLibrary::Get(CharacterID::C8);
  EXPECT_EQ(capture.Count("asset \"CharacterConfig/C8.json\" is malformed at line 1"), 1);
  EXPECT_FALSE(broken.bMale);
  EXPECT_FLOAT_EQ(broken.star, 1.5f);
  EXPECT_EQ(broken.formats.size(), 3u);  // the texts still apply
  EXPECT_EQ(broken.TypeUnlock, TYPE_UNLOCK::Gold);

  capture.Clear();
  // C9 also has no line in UnlockConfig.txt, but that is not logged: the two lines come from the
  // files that could not be found.
  const Character& missing = CharacterLibrary::Get(CharacterID::C9);
  EXPECT_EQ(missing.characterID, CharacterID::C9);
  EXPECT_TRUE(missing.formats.empty());
  EXPECT_EQ(capture.Count("not found"), 2);  // C9.json and C9.txt, one line each
  EXPECT_EQ(capture.Lines().size(), 2u);

  capture.Clear();
  // Find can answer nullptr for a name that is no hero, but Get returns a reference and so needs a
  // hero to refer to, one whose id is None. The three calls leave three log lines.
  EXPECT_EQ(CharacterLibrary::Find("C18"), nullptr);
  EXPECT_EQ(CharacterLibrary::Find("None"), nullptr);
  EXPECT_EQ(CharacterLibrary::Get(CharacterID::None).characterID, CharacterID::None);
  EXPECT_EQ(capture.Lines().size(), 3u);
}

}  // namespace
}  // namespace game
