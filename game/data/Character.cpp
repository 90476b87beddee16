/*
 * Builds a hero definition and answers stat queries from it. ReadAsset fills the authored fields
 * first; Validate then takes the id from the name, parses the stat table and lets the hero's
 * unlock line override the authored unlock kind and price. The order matters, because a later
 * ReadAsset could overwrite what the unlock table set. Stat queries combine the rows in formats
 * with upgrade levels that CharacterData reads from the profile, so the definition itself holds no
 * player progress.
 */
#include "game/data/Character.h"

#include <algorithm>
#include <optional>

#include "engine/content/AssetReader.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"
#include "game/data/AssetEnum.h"
#include "game/data/CharacterData.h"

namespace game {

using rf::TextTable;

Stat CharacterStat::GetValue(UPGRADE_TYPE UT) const {
  switch (UT) {
    case UPGRADE_TYPE::ATK:
      return ATK;
    case UPGRADE_TYPE::DEF:
      return DEF;
    case UPGRADE_TYPE::HP:
      return HP;
    case UPGRADE_TYPE::SPEED:
      return SPD;
    default:
      return Stat{};
  }
}

float CharacterFormat::GetValue(UPGRADE_TYPE UT) const {
  switch (UT) {
    case UPGRADE_TYPE::ATK:
      return ATK;
    case UPGRADE_TYPE::DEF:
      return DEF;
    case UPGRADE_TYPE::HP:
      return HP;
    case UPGRADE_TYPE::SPEED:
      return Speed;
    default:
      return 0.0f;
  }
}

// Each Get looks its level up in the profile again, so a result kept across an upgrade still shows
// the old numbers.
CharacterStat Character::CurrentFormat() const {
  CharacterStat stat;
  stat.ATK = Get(UPGRADE_TYPE::ATK);
  stat.DEF = Get(UPGRADE_TYPE::DEF);
  stat.HP = Get(UPGRADE_TYPE::HP);
  stat.SPD = Get(UPGRADE_TYPE::SPEED);
  return stat;
}

Stat Character::Get(UPGRADE_TYPE UT) const { return Get(UT, CharacterData::CharacterLevel(characterID, UT)); }

// Rows are found by position and the level number written in the row is not consulted, so a table
// has to list its levels from 0 upward without gaps.
Stat Character::Get(UPGRADE_TYPE UT, int level) const {
  // The upgrade panel never stores a level past the table, but a hand-edited profile or a
  // shorter table can: read the nearest row instead of indexing out of the table.
  if (formats.empty()) {
    rf::Log::Error("hero " + name + " has no stat table; " + std::string(EnumName(UT)) + " at level " +
                   std::to_string(level) + " reads 0");
    // Leaving here keeps last from becoming -1 below, which would give std::clamp a lower bound
    // above its upper one.
    return Stat{0, 0.0f};
  }
  int last = static_cast<int>(formats.size()) - 1;
  if (level < 0 || level > last) {
    // With three rows last is 2, so level 5 becomes 2 and level -1 becomes 0.
    int nearest = std::clamp(level, 0, last);
    rf::Log::Error("hero " + name + ": upgrade level " + std::to_string(level) + " of " +
                   std::string(EnumName(UT)) + " is outside its stat table (levels 0.." +
                   std::to_string(last) + "), using level " + std::to_string(nearest));
    level = nearest;
  }
  return Stat{level, formats[static_cast<size_t>(level)].GetValue(UT)};
}

void Character::ReadAsset(const rf::AssetNode& root) {
  bMale = root.GetBool("bMale", bMale);
  weaponID = GetEnum(root, "weaponID", weaponID);
  textLock = root.GetString("textLock", textLock);
  bLockHero = root.GetBool("bLockHero", bLockHero);
  subPow = root.GetString("subPow", subPow);
  star = root.GetFloat("star", star);
  type_Char = GetEnum(root, "type_Char", type_Char);
  TypeUnlock = GetEnum(root, "TypeUnlock", TypeUnlock);
  ValueToUnlock = root.GetFloat("ValueToUnlock", ValueToUnlock);
}

bool Character::Validate(std::string_view levelText, std::string_view levelFile, std::string_view unlockText,
                         std::string_view unlockFile) {
  std::optional<CharacterID> id = EnumParse<CharacterID>(name);
  if (!id || *id == CharacterID::None) {
    rf::Log::Error("hero definition \"" + name + "\" is not named after a hero id");
    return false;
  }
  // Set before the stat table is parsed, so a hero with a broken table still looks up upgrade
  // levels under its own id.
  characterID = *id;
  if (!ParseFormats(levelText, levelFile)) return false;
  ApplyUnlockTable(unlockText, unlockFile);
  return true;
}

bool Character::ParseFormats(std::string_view levelText, std::string_view levelFile) {
  // Without this a second Validate would append its rows after the old ones, and the old rows
  // would still answer the queries.
  formats.clear();
  int lineNumber = 0;
  // Every piece counts, the last one included: a trailing line feed is an empty row, which
  // is reported like any other row that does not parse.
  for (std::string_view line : TextTable::SplitLines(levelText)) {
    ++lineNumber;
    std::vector<std::string_view> fields = TextTable::SplitFields(line);
    std::optional<int> id = TextTable::ParseInt(TextTable::Field(fields, 0));
    std::optional<float> atk = TextTable::ParseFloat(TextTable::Field(fields, 1));
    std::optional<float> def = TextTable::ParseFloat(TextTable::Field(fields, 2));
    std::optional<float> hp = TextTable::ParseFloat(TextTable::Field(fields, 3));
    std::optional<float> speed = TextTable::ParseDecimalComma(TextTable::Field(fields, 4));
    // The optionals are tested for presence, so a value of 0 is accepted. Columns after the fifth
    // are ignored.
    if (fields.size() < 5 || !id || !atk || !def || !hp || !speed) {
      rf::Log::Error("hero stat table \"" + std::string(levelFile) + "\" line " + std::to_string(lineNumber) +
                     ": expected level, ATK, DEF, HP and speed separated by tabs; keeping the " +
                     std::to_string(formats.size()) + " rows above it");
      return false;
    }
    formats.push_back(CharacterFormat{*id, *atk, *def, *hp, *speed});
  }
  return true;
}

// The first line whose first column equals the hero's name wins, and later duplicates are not
// read. With no such line the unlock fields stay as the asset set them. Skipped lines are counted
// too, so the number in a log message matches the file.
void Character::ApplyUnlockTable(std::string_view unlockText, std::string_view unlockFile) {
  int lineNumber = 0;
  for (std::string_view line : TextTable::SplitLines(unlockText)) {
    ++lineNumber;
    std::vector<std::string_view> fields = TextTable::SplitFields(line);
    if (TextTable::Field(fields, 0) != name) continue;
    ApplyUnlockLine(fields, unlockFile, lineNumber);
    return;
  }
}

// Column 2 selects the kind, column 3 holds the gem price and column 4 the video count. Numbers
// are parsed before any field changes, so kind and value change together or not at all. For
// example, "#" followed by "300" gives Gem with 300, while "5000" in column 2 gives Gold with
// 5000.
void Character::ApplyUnlockLine(const std::vector<std::string_view>& fields, std::string_view unlockFile,
                                int lineNumber) {
  std::string_view kind = TextTable::Field(fields, 2);
  // A count or price that does not parse keeps the hero as it was.
  auto number = [&](size_t column) -> std::optional<int> {
    std::optional<int> value = TextTable::ParseInt(TextTable::Field(fields, column));
    if (!value) {
      rf::Log::Error("hero unlock table \"" + std::string(unlockFile) + "\" line " +
                     std::to_string(lineNumber) + ": column " + std::to_string(column) + " of " + name +
                     " is not a whole number");
    }
    return value;
  };
  // Tested ahead of the last branch, which would take "0" as a gold price. This case only logs and
  // leaves both unlock fields alone.
  if (kind == "0") {
    rf::Log::Info(name + "_Free");
  } else if (kind == "F") {
    // Sharing needs no amount, so ValueToUnlock keeps its earlier value here and for Twitter.
    TypeUnlock = TYPE_UNLOCK::ShareFacebook;
    rf::Log::Info(name + "_Facebook");
  } else if (kind == "T") {
    TypeUnlock = TYPE_UNLOCK::ShareTwitter;
    rf::Log::Info(name + "_Twitter");
  } else if (kind == "V") {
    if (std::optional<int> videos = number(4)) {
      TypeUnlock = TYPE_UNLOCK::VideoCount;
      ValueToUnlock = static_cast<float>(*videos);
      rf::Log::Info(name + "_Video");
    }
  } else if (kind == "#") {
    // "#" in both columns: the unlock kind stays as the asset set it.
    if (TextTable::Field(fields, 3) == "#") return;
    if (std::optional<int> gems = number(3)) {
      TypeUnlock = TYPE_UNLOCK::Gem;
      ValueToUnlock = static_cast<float>(*gems);
      rf::Log::Info(name + "_Gem");
    }
  } else {
    // Any other text is the gold price itself.
    if (std::optional<int> gold = number(2)) {
      TypeUnlock = TYPE_UNLOCK::Gold;
      // A float holds whole numbers exactly up to 16,777,216; larger prices may be rounded.
      ValueToUnlock = static_cast<float>(*gold);
      rf::Log::Info(name + "_Gold");
    }
  }
}

}  // namespace game
