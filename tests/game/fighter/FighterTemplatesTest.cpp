// The fighter templates as content: every hero and enemy builds a whole, valid ragdoll; heroes
// look different and fight with different stats; broken content is reported, not fatal.
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/CharacterSex.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/StatusDz.h"
#include "tests/engine/content/TempResourceRoot.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::CharacterID;
using game::FighterTemplates;

// Adds nothing to the shared fixture. Most tests here build from templates or specs directly and
// need only the fresh engine and the registered fighters.
class FighterTemplatesTest : public FighterTest {};

TEST_F(FighterTemplatesTest, EveryHeroAndEnemyTemplateBuildsAWholeFighterWithoutComplaint) {
  rf::LogCapture quiet;  // the heroes' unlock notes are information, not complaints
  std::vector<std::string> complaints;
  // Everything logged above or beside Info is gathered as text, so a template that builds but
  // grumbles fails the test too.
  rf::Connection sink = rf::Log::AddSink([&](rf::LogLevel level, std::string_view text) {
    if (level != rf::LogLevel::Info) complaints.emplace_back(text);
  });
  // Casting 1 to 17 relies on the ids C1 to C17 having those very values. With three templates for
  // each id, the loop builds 51 fighters.
  for (int n = 1; n <= 17; ++n) {
    auto id = static_cast<CharacterID>(n);
    std::string hero = FighterTemplates::HeroTemplatePath(id);
    ASSERT_FALSE(hero.empty()) << "no resource name for C" << n;
    for (const std::string& path :
         {hero, FighterTemplates::EnemyTemplatePath(id), FighterTemplates::EnemyTemplatePath(id, true)}) {
      ASSERT_TRUE(rf::Templates::Exists(path)) << path;
      rf::Object* fighter = rf::Templates::InstantiateInScene(path, rf::SceneManager::Persistent());
      ASSERT_NE(fighter, nullptr) << path;
      EXPECT_TRUE(FighterTemplates::Validate(*fighter)) << path;
      EXPECT_EQ(fighter->GetComponent<game::CharacterConfig>()->characterID, id) << path;
      // The folder decides which side is expected: both the plain and the zombie enemy path start
      // with "EnemiesPrefabs/", the hero's does not.
      bool enemy = path.starts_with("EnemiesPrefabs/");
      EXPECT_EQ(fighter->GetComponent<game::StatusDz>()->classChar,
                enemy ? game::ClassChar::Enemy : game::ClassChar::Player);
      EXPECT_EQ(fighter->CompareTag("Player"), !enemy);
      std::vector<game::PartBody*> parts;
      fighter->GetComponentsInChildren<game::PartBody>(parts);
      EXPECT_EQ(parts.size(), 13u) << path;
      // No frame runs inside the loop, so the fighter is destroyed at once instead of piling up in
      // the persistent scene with the next ones.
      rf::Object::DestroyImmediate(fighter);
    }
  }
  // The sink writes into a local vector, so it is cut off before that vector is read and goes out
  // of scope.
  sink.Disconnect();
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty vector.
  EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(FighterTemplatesTest, HeroesDifferInLookAndInStats) {
  // Sets drop duplicates, so their sizes at the end count how many different looks, stats and
  // headgears there are.
  std::set<std::tuple<uint32_t, uint32_t, std::string, float, float>> looks;
  std::set<std::tuple<float, float, float, float>> stats;
  std::set<std::string> headgear;
  for (int n = 1; n <= 17; ++n) {
    auto id = static_cast<CharacterID>(n);
    const game::FighterLook& look = FighterTemplates::Spec(FighterTemplates::HeroTemplatePath(id)).look;
    // Packs the three channels into one number that can be ordered in a set: 255, 128, 0 becomes
    // 0xFF8000. Alpha is left out, so colours that differ only there count as equal.
    auto rgb = [](rf::Color c) { return static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b); };
    looks.insert({rgb(look.primary), rgb(look.skin), look.headgear, look.height, look.width});
    headgear.insert(look.headgear);
    const game::Character& hero = game::CharacterLibrary::Get(id);
    // The check has to stop the test here, since front() on an empty list is undefined behaviour.
    ASSERT_FALSE(hero.formats.empty());
    const game::CharacterFormat& f = hero.formats.front();
    stats.insert({f.ATK, f.DEF, f.HP, f.Speed});
  }
  // Looks must differ for all 17 heroes. Stats may coincide for a few, as 15 distinct sets are
  // enough, and headgear may be shared more freely.
  EXPECT_EQ(looks.size(), 17u) << "every hero looks different";
  EXPECT_GE(headgear.size(), 10u);
  EXPECT_GE(stats.size(), 15u);
  // An enemy looks like the hero it is, a zombie does not.
  const auto& hero = FighterTemplates::Spec(FighterTemplates::HeroTemplatePath(CharacterID::C7)).look;
  const auto& enemy = FighterTemplates::Spec(FighterTemplates::EnemyTemplatePath(CharacterID::C7)).look;
  const auto& zombie =
      FighterTemplates::Spec(FighterTemplates::EnemyTemplatePath(CharacterID::C7, true)).look;
  EXPECT_EQ(enemy.primary, hero.primary);
  EXPECT_EQ(enemy.headgear, hero.headgear);
  // Only the skin is required to differ. A zombie may keep the hero's clothes and headgear without
  // failing here.
  EXPECT_NE(zombie.skin, hero.skin);
}

TEST_F(FighterTemplatesTest, ProportionsScaleTheBodyAndColoursReachTheSprites) {
  rf::Object* big = rf::Templates::InstantiateInScene(FighterTemplates::HeroTemplatePath(CharacterID::C15),
                                                      rf::SceneManager::Persistent());
  rf::Object* small = rf::Templates::InstantiateInScene(FighterTemplates::HeroTemplatePath(CharacterID::C6),
                                                        rf::SceneManager::Persistent());
  // Measures from the left foot up to the head in local coordinates, so the place where a fighter
  // stands in the scene doesn't enter into it.
  auto height = [](rf::Object* f) {
    return PartOf(f, game::BodyID::Head)->LocalPosition().y -
           PartOf(f, game::BodyID::FootL)->LocalPosition().y;
  };
  // A tenth of margin asks for a visible difference: if the small one spans 2.0, the big one must
  // span more than 2.2.
  EXPECT_GT(height(big), height(small) * 1.1f);
  EXPECT_EQ(On<game::PartBody>(big, game::BodyID::BodyT)->sprMain->color,
            FighterTemplates::Spec(FighterTemplates::HeroTemplatePath(CharacterID::C15)).look.primary);
}

TEST_F(FighterTemplatesTest, HeroResourceNamesComeFromTheResourceTable) {
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C5), "Bruiser");
  // A hero's path is built from its resource name, an enemy's from its id. Renaming a hero in the
  // table therefore moves the hero's template but not the enemy's.
  EXPECT_EQ(FighterTemplates::HeroTemplatePath(CharacterID::C17), "CharacterPrefabs/Phantom");
  EXPECT_EQ(FighterTemplates::EnemyTemplatePath(CharacterID::C12), "EnemiesPrefabs/C12_Enemy");
  EXPECT_EQ(FighterTemplates::EnemyTemplatePath(CharacterID::C3, true), "EnemiesPrefabs/C3_Enemy_Zombie");
  // An id without a table entry gives an empty name instead of failing, so callers have to check
  // for it.
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::None), "");
}

TEST_F(FighterTemplatesTest, EnemiesVoiceFollowsTheSexTable) {
  BuildArena(CharacterID::C5, CharacterID::C13);
  // The table is asked by the plain number, 13 for C13. This line alone would also pass with both
  // sides false, which is why the next one pins the value.
  EXPECT_EQ(Enemy()->GetComponent<game::CharacterConfig>()->bSexy, game::CharacterSex::Shared().Sex(13));
  EXPECT_TRUE(Enemy()->GetComponent<game::CharacterConfig>()->bSexy);
  EXPECT_FALSE(Player()->GetComponent<game::CharacterConfig>()->bSexy) << "C5 is male";
}

TEST_F(FighterTemplatesTest, AssemblyFaultsAreReportedWithTheObjectsName) {
  // The spec is taken by value, so the damage done below stays in this copy and doesn't reach the
  // one other tests read.
  game::FighterSpec spec = FighterTemplates::Spec(FighterTemplates::HeroTemplatePath(CharacterID::C1));
  spec.characterID = CharacterID::None;
  spec.parts[2].id = game::BodyID::None;
  // The part gets a name of its own because the report for a missing id quotes the name. Part 5
  // keeps its name, which is read back for the last check.
  spec.parts[2].name = "Mystery";
  spec.parts[5].type = game::BodyType::None;
  rf::LogCapture log;
  rf::Object* root = rf::SceneManager::Persistent().CreateObject("Broken");
  {
    // The inner block closes the scope before the log is counted, so reports made at its closing
    // are included.
    rf::ConstructionScope scope;
    FighterTemplates::Build(*root, spec);
  }
  EXPECT_EQ(log.Count("Attack CharacterID Broken"), 1);
  EXPECT_EQ(log.Count("Attack body ID Mystery"), 1);
  EXPECT_EQ(log.Count("Attack body Type " + spec.parts[5].name), 1);
}

TEST_F(FighterTemplatesTest, BrokenTemplateFilesAreReportedAndStillGiveAFighter) {
  rf::test::TempResourceRoot root;
  // One file carries several faults at once: an unknown id, a colour that can't be read, a height
  // out of range and a base whose only part has an unknown id. Each must be handled without hiding
  // the others.
  root.Write(
      "CharacterPrefabs/Odd.json",
      R"({"characterID": "C99", "look": {"primary": "crimson", "height": 9}, "base": "CharacterPrefabs/OddBase"})");
  root.Write("CharacterPrefabs/OddBase.json",
             R"({"parts": [{"name": "Nose", "id": "Nose", "type": "Defence"}]})");
  // Clearing first makes the templates come from the temporary folder and not from what earlier
  // reads left in the cache.
  game::FighterTemplates::ClearCache();
  rf::LogCapture log;
  // This is a reference and not a copy, so the cache is cleared only after its last use at the end
  // of the test.
  const game::FighterSpec& spec = FighterTemplates::Spec("CharacterPrefabs/Odd");
  EXPECT_EQ(spec.characterID, CharacterID::None);
  // The 9 from the file is cut to the upper limit of 2 and not replaced by a default.
  EXPECT_EQ(spec.look.height, 2.0f) << "kept within sane proportions";
  EXPECT_TRUE(log.Contains("CharacterPrefabs/Odd.json")) << "the file is named";
  EXPECT_TRUE(log.Contains("look.primary"));
  // The fault sits in the base file but still comes up while the derived spec is read.
  EXPECT_TRUE(log.Contains("parts[0].id"));
  rf::Object* fighter = rf::SceneManager::Persistent().CreateObject("Odd");
  {
    rf::ConstructionScope scope;
    FighterTemplates::Build(*fighter, spec);
  }
  // The part with the bad id stays in the spec, so Build meets it and reports it a second time by
  // its name.
  EXPECT_TRUE(log.Contains("Attack body ID Nose"));
  Frames(2);  // it lives through frames without crashing
  // Leaves no content of the temporary folder behind in the cache for the tests that follow.
  game::FighterTemplates::ClearCache();
}

// The hero table and the base the specs share are read once for every hero that asks, and
// afresh once the cache is cleared (a new resource folder, changed files).
TEST_F(FighterTemplatesTest, TheHeroTableAndTheSharedBaseAreReadAgainOnlyAfterClearCache) {
  rf::test::TempResourceRoot root;
  // The second C5 line tests duplicates. The C6 line has blanks around the id and the name and a
  // carriage return at its end, all of which must be trimmed away.
  root.Write("CharacterConfig/CharResources.txt", "C5_Alpha\nC5_Beta\n C6 _ Gamma \r\n");
  const char* base = R"({"parts": [{"name": "Head", "id": "Head"}]})";
  root.Write("CharacterPrefabs/Shared.json", base);
  for (const char* hero : {"One", "Two"}) {
    root.Write(std::string("CharacterPrefabs/") + hero + ".json", R"({"base": "CharacterPrefabs/Shared"})");
  }
  game::FighterTemplates::ClearCache();
  rf::LogCapture log;
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C5), "Alpha") << "the first line of an id counts";
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C6), "Gamma");
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C7), "");
  EXPECT_EQ(FighterTemplates::Spec("CharacterPrefabs/One").parts.size(), 1u);

  // The files change on disk but the cache is left alone, so the next two checks must still see
  // the old content.
  root.Write("CharacterConfig/CharResources.txt", "C5_Delta\n");
  root.Write("CharacterPrefabs/Shared.json",
             R"({"parts": [{"name": "Head", "id": "Head"}, {"name": "BodyT", "id": "BodyT"}]})");
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C5), "Alpha");
  // "Two" is asked for here for the first time, after the base file grew to two parts, and still
  // gets one. So the base itself is cached, and not only finished specs.
  EXPECT_EQ(FighterTemplates::Spec("CharacterPrefabs/Two").parts.size(), 1u);
  game::FighterTemplates::ClearCache();
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C5), "Delta");
  // The new table has no C6 line. An empty answer shows that the old table was dropped as a whole
  // and not merged with the new one.
  EXPECT_EQ(FighterTemplates::HeroResourceName(CharacterID::C6), "");
  EXPECT_EQ(FighterTemplates::Spec("CharacterPrefabs/Two").parts.size(), 2u);
  game::FighterTemplates::ClearCache();
}

}  // namespace
}  // namespace fighter_test
