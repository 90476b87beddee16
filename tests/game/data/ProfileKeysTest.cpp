// The stored format of the profile: the exact key, type and value each accessor writes, that
// every write is saved, and what a fresh profile reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "game/data/AchievementData.h"
#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/MapData.h"
#include "game/data/OnceKey.h"
#include "game/data/SettingData.h"
#include "game/data/SurvivalData.h"
#include "game/data/TutorialData.h"
#include "game/data/VideoRewardData.h"
#include "game/data/VipMemberData.h"

namespace game {
namespace {

// Forwards to an in-memory store and remembers whether a write is still waiting for a save.
class SaveSpyStore final : public rf::PrefsStore {
 public:
  // Each spy owns a separate in-memory store, so nothing reaches disk and two spies never share
  // keys.
  SaveSpyStore() : inner_(rf::PrefsStore::OpenInMemory()) {}

  // Reads pass straight through with the caller's default and leave the flag alone, so only writes
  // can make a profile count as unsaved.
  int GetInt(std::string_view key, int defaultValue) override { return inner_->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override {
    return inner_->GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return inner_->GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
  // Every write forwards first and then raises the flag, even when the value equals the one
  // already stored. An accessor that rewrites the same number must therefore still save.
  void SetInt(std::string_view key, int value) override {
    inner_->SetInt(key, value);
    unsaved = true;
  }
  void SetFloat(std::string_view key, float value) override {
    inner_->SetFloat(key, value);
    unsaved = true;
  }
  void SetString(std::string_view key, std::string_view value) override {
    inner_->SetString(key, value);
    unsaved = true;
  }
  // Deleting counts as a write too, so code that clears the store through this method has to reset
  // the flag itself before it measures anything.
  void DeleteKey(std::string_view key) override {
    inner_->DeleteKey(key);
    unsaved = true;
  }
  // Nothing is forwarded; saving only lowers the flag. What counts is a save after the last write:
  // two writes followed by one save end clean, while write, save, write leaves the flag raised.
  void Save() override { unsaved = false; }
  // The entries come back by value, so a caller can delete keys while looping over the result.
  std::vector<rf::PrefEntry> All() override { return inner_->All(); }
  const std::string& Path() const override { return inner_->Path(); }

  // True from a write or delete until the next save. It is public so that a test can lower it
  // after its own setup and read it after the call under test.
  bool unsaved = false;

 private:
  std::unique_ptr<rf::PrefsStore> inner_;
};

// These words become part of the expected lines in the write cases, so changing one breaks every
// case with that type. A value outside the three enumerators falls out of the switch and yields
// "?", which shows up as a plain mismatch in the dump.
const char* TypeName(rf::PrefType type) {
  switch (type) {
    case rf::PrefType::Int:
      return "int";
    case rf::PrefType::Float:
      return "float";
    case rf::PrefType::String:
      return "string";
  }
  return "?";
}

// "KEY type VALUE" per stored key, sorted by key.
std::vector<std::string> Dump(rf::PrefsStore& store) {
  std::vector<std::string> lines;
  // No sorting happens here: the order is the one the store's listing gives. The expected lists
  // rely on it, with capitals ahead of small letters, as in CompleteTutorial_Start before
  // bStartTutorial.
  for (const rf::PrefEntry& entry : store.All()) {
    // The value is the store's own text for it, not the result of Text(). A float of 0.25 appears
    // here as "0.25", while Text(0.25f) gives "0.250000".
    lines.push_back(entry.key + " " + TypeName(entry.type) + " " + entry.text);
  }
  return lines;
}

// The overload follows the accessor's return type, so the expected text also pins that type: a
// flag reads back as "true", whereas an int accessor would give "1". A char pointer would convert
// to bool and come out as "true", so accessors that yield text are returned directly, without
// Text().
std::string Text(int value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "true" : "false"; }
// std::to_string prints six decimals, so 61.5f becomes "61.500000". Float expectations are built
// with this same function instead of a literal, which keeps both sides in one format.
std::string Text(float value) { return std::to_string(value); }

// Routes the static data accessors to a spy store by making it the current one for the length of a
// test. GoogleTest builds a new fixture object for each TEST_F, so every test starts with an empty
// profile.
class ProfileKeysTest : public testing::Test {
 protected:
  void SetUp() override {
    // The old store has to be remembered before the switch. Afterwards Current() would name store_
    // itself, and TearDown would leave the global pointing at a destroyed member.
    previous_ = &rf::Prefs::Current();
    rf::Prefs::SetCurrent(&store_);
  }
  // Runs while store_ is still alive, so the global never refers to a dead store between tests.
  void TearDown() override { rf::Prefs::SetCurrent(previous_); }

  SaveSpyStore store_;
  // Not owned; it is only held so that TearDown can put it back.
  rf::PrefsStore* previous_ = nullptr;
};

// One row of the write table: a call to make, what the profile must then hold, and how the value
// reads back. Every reader returns a string, which lets int, float, bool and text accessors share
// one table.
struct WriteCase {
  const char* name;
  std::function<void()> write;
  // Compared as an exact list, so an extra key fails just as a lost one does. The lines must stand
  // in the order Dump yields.
  std::vector<std::string> stored;  // the whole profile afterwards
  std::function<std::string()> read;
  // Need not mirror the argument of the write. SetbCompleteBuyHero(false) stores nothing and still
  // reads "true", and SetLevelReward stores 1 yet makes GetLevelReward read "false".
  std::string readBack;
};

// The version is part of the SyncData key, so the expectation follows the build instead of naming
// a version. It is a std::string so that it can be joined to the literals around it with +.
const std::string kVersion = RAGFIGHT_VERSION_TEXT;

// Keys are matched letter by letter, because a value saved under one key is not found under
// another: renaming CoinSpend, CurrnetLevel, SrazyHard or SurvivalDataCountVolyCC would make
// existing profiles read as defaults. The accessor's name is no guide to the key; GoldSpend is
// kept under CoinSpend and CountStatic under SurvivalDataCountVolyCC. A new accessor needs a row
// here and, if it has a default worth fixing, one in the defaults test.
std::vector<WriteCase> WriteCases() {
  using A = AchievementType;
  // Several setters write more than their own key. SetGoldSpend(300) also puts 300 in the
  // Generousity achievement value, and SetCurrentMode also marks that mode unlocked. Unlocking C4
  // on an empty profile sets its flag, brings CountHeroUnlock to 1 and the UnlockHero value to 1.
  // SetbStartTutorial(false) stores 1, the reverse of its argument, and the getter turns it back
  // to false. The OnceKey row checks the same key twice: the first check returns true and stores
  // 1, the second returns false.
  return {
      {"DayCount",
       [] { GameData::SetDayCount(4); },
       {"DayCount int 4"},
       [] { return Text(GameData::DayCount()); },
       "4"},
      {"UserVip",
       [] { GameData::SetUserVip(3); },
       {"UserVip int 3"},
       [] { return Text(GameData::UserVip()); },
       "3"},
      {"IndexAvatar",
       [] { GameData::SetIndexAvatar(5); },
       {"IndexAvatar int 5"},
       [] { return Text(GameData::IndexAvatar()); },
       "5"},
      {"PlayerLevel",
       [] { GameData::SetPlayerLevel(7); },
       {"PlayerLevel int 7"},
       [] { return Text(GameData::PlayerLevel()); },
       "7"},
      {"PlayerExp",
       [] { GameData::SetPlayerExp(120); },
       {"PlayerExp int 120"},
       [] { return Text(GameData::PlayerExp()); },
       "120"},
      {"Stamina",
       [] { GameData::SetStamina(42); },
       {"Stamina int 42"},
       [] { return Text(GameData::Stamina()); },
       "42"},
      {"GoldSpend",
       [] { GameData::SetGoldSpend(300); },
       {"AchievementData_GetCurrentTarget_Generousity int 300", "CoinSpend int 300"},
       [] { return Text(GameData::GoldSpend()); },
       "300"},
      {"GemSpend",
       [] { GameData::SetGemSpend(20); },
       {"AchievementData_GetCurrentTarget_RichMan int 20", "GemSpend int 20"},
       [] { return Text(GameData::GemSpend()); },
       "20"},
      {"CountVideoAllTime",
       [] { GameData::SetCountVideoAllTime(9); },
       {"AchievementData_GetCurrentTarget_SmartPeople int 9", "CountVideoAllTime int 9"},
       [] { return Text(GameData::CountVideoAllTime()); },
       "9"},
      {"CountHeroUnlock",
       [] { GameData::SetCountHeroUnlock(2); },
       {"AchievementData_GetCurrentTarget_UnlockHero int 2", "CountHeroUnlock int 2"},
       [] { return Text(GameData::CountHeroUnlock()); },
       "2"},
      {"TotalGem",
       [] { GameData::SetTotalGem(600); },
       {"TotalGemCount int 600"},
       [] { return Text(GameData::TotalGem()); },
       "600"},
      {"ProcessingLevel",
       [] { GameData::SetProcessingLevel(0.25f); },
       {"ProcessingLevel_Player float 0.25"},
       [] { return Text(GameData::ProcessingLevel()); },
       Text(0.25f)},
      {"LateVersion",
       [] { GameData::SetLateVersion("0.9"); },
       {"LateVersion string 0.9"},
       [] { return GameData::LateVersion(); },
       "0.9"},
      {"CheckUpdate",
       [] { GameData::SetCheckUpdate(true); },
       {"CheckUpdate_Qel int 1"},
       [] { return Text(GameData::CheckUpdate()); },
       "true"},
      {"RateUSNow",
       [] { GameData::SetRateUSNow(true); },
       {"RateUSNow int 1"},
       [] { return Text(GameData::RateUSNow()); },
       "true"},
      {"SyncData",
       [] { GameData::SetSyncData(true); },
       {"SyncDataQel" + kVersion + " int 1"},
       [] { return Text(GameData::SyncData()); },
       "true"},
      {"DayRewarded",
       [] { GameData::SetDayRewarded("day3", true); },
       {"DayRewarded_day3 int 1"},
       [] { return Text(GameData::GetDayRewarded("day3")); },
       "true"},
      {"BeforeUP",
       [] { GameData::SetBeforeUP(UPGRADE_TYPE::SPEED, true); },
       {"SPEEDBeforeUP int 1"},
       [] { return Text(GameData::GetBeforeUP(UPGRADE_TYPE::SPEED)); },
       "true"},
      {"CountVideoReward",
       [] { GameData::SetCountVideoReward(TypeReward::Gold, VideoType::GoldShop, 2); },
       {"GoldGoldShop_Count int 2"},
       [] { return Text(GameData::GetCountVideoReward(TypeReward::Gold, VideoType::GoldShop)); },
       "2"},
      {"RewardVideo",
       [] { GameData::SetRewardVideo(TypeReward::Stamina, VideoType::StaminaShop); },
       {"StaminaStaminaShop_RewardVideo int 1"},
       [] { return Text(GameData::GetRewardVideo(TypeReward::Stamina, VideoType::StaminaShop)); },
       "true"},
      {"CharacterUnlock",
       [] { CharacterData::SetCharacterUnlock("C4"); },
       {"AchievementData_GetCurrentTarget_UnlockHero int 1", "CharacterUnlock_C4 int 1",
        "CountHeroUnlock int 1"},
       [] { return Text(CharacterData::GetCharacterUnlock("C4")); },
       "true"},
      {"CharacterAvailaibleUnlock",
       [] { CharacterData::SetCharacterAvailaibleUnlock("C5", true); },
       {"CharacterAvailaibleUnlockC5 int 1"},
       [] { return Text(CharacterData::GetCharacterAvailaibleUnlock("C5")); },
       "true"},
      {"CurrentCharacterID",
       [] { CharacterData::SetCurrentCharacterID("C2"); },
       {"CurrentCharacterID string C2"},
       [] { return CharacterData::CurrentCharacterID(); },
       "C2"},
      {"CharacterLevel",
       [] { CharacterData::UpgradeCharacterLevel(CharacterID::C3, UPGRADE_TYPE::HP, 4); },
       {"CharacterLevel_C3_HP int 4"},
       [] { return Text(CharacterData::CharacterLevel(CharacterID::C3, UPGRADE_TYPE::HP)); },
       "4"},
      {"MaxLevelUnlock",
       [] { LevelData::SetMaxLevelUnlock("map2", MODE::Hard, 4); },
       {"MaxLevelUnlock_map2_Hard int 4"},
       [] { return Text(LevelData::GetMaxLevelUnlock("map2", MODE::Hard)); },
       "4"},
      {"ModeUnlocked",
       [] { LevelData::SetModeUnlocked("map3", MODE::Nightmare); },
       {"GetModeUnlocked_map3_Nightmare int 1"},
       [] { return Text(LevelData::GetModeUnlocked("map3", MODE::Nightmare)); },
       "true"},
      {"StarLevel",
       [] { LevelData::SetStarLevel("map1", MODE::SrazyHard, 7, 2); },
       {"AchievementData_GetCurrentTarget_Perfection13 int 2", "StarLevel_7_map1_SrazyHard int 2"},
       [] { return Text(LevelData::GetStarLevel("map1", MODE::SrazyHard, 7)); },
       "2"},
      {"CurrentMode",
       [] { LevelData::SetCurrentMode("map4", MODE::Hard); },
       {"CurrentMode_map4 string Hard", "GetModeUnlocked_map4_Hard int 1"},
       [] { return LevelData::GetCurrentMode("map4"); },
       "Hard"},
      {"FocusMap",
       [] { LevelData::SetFocusMap(2); },
       {"LevelData_FocusMap int 2"},
       [] { return Text(LevelData::FocusMap()); },
       "2"},
      {"KeyBool",
       [] { LevelData::SetKeyBool("Playmap1_Normal_3"); },
       {"Playmap1_Normal_3 int 1"},
       [] { return Text(LevelData::GetKeyBool("Playmap1_Normal_3")); },
       "true"},
      {"LevelReward",
       [] { LevelData::SetLevelReward("map1Normal_5"); },
       {"GetLevelReward_map1Normal_5 int 1"},
       [] { return Text(LevelData::GetLevelReward("map1Normal_5")); },
       "false"},
      {"VolumeMusic",
       [] { SettingData::SetVolumeMusic(30); },
       {"VolumeMusic int 30"},
       [] { return Text(SettingData::VolumeMusic()); },
       "30"},
      {"VolumeSound",
       [] { SettingData::SetVolumeSound(40); },
       {"VolumeSound int 40"},
       [] { return Text(SettingData::VolumeSound()); },
       "40"},
      {"OnMusic",
       [] { SettingData::SetOnMusic(false); },
       {"OnMusic int 0"},
       [] { return Text(SettingData::OnMusic()); },
       "false"},
      {"OnSound",
       [] { SettingData::SetOnSound(false); },
       {"OnSound int 0"},
       [] { return Text(SettingData::OnSound()); },
       "false"},
      {"OnVibrate",
       [] { SettingData::SetOnVibrate(false); },
       {"OnVibrate int 0"},
       [] { return Text(SettingData::OnVibrate()); },
       "false"},
      {"JoyLeft",
       [] { SettingData::SetJoyLeft(false); },
       {"JoyLeft int 0"},
       [] { return Text(SettingData::JoyLeft()); },
       "false"},
      {"StartGame",
       [] { SettingData::SetStartGame(true); },
       {"StartGame int 1"},
       [] { return Text(SettingData::StartGame()); },
       "true"},
      {"PlayerName",
       [] { SettingData::SetPlayerName("Kim"); },
       {"PlayerName string Kim"},
       [] { return SettingData::PlayerName(); },
       "Kim"},
      {"bStartTutorial",
       [] { TutorialData::SetbStartTutorial(false); },
       {"CompleteTutorial_Start int 1", "bStartTutorial int 1"},
       [] { return Text(TutorialData::bStartTutorial()); },
       "false"},
      {"bPowCompleted",
       [] { TutorialData::SetbPowCompleted(true); },
       {"CompleteTutorial_Pow int 1", "bPowCompleted int 1"},
       [] { return Text(TutorialData::bPowCompleted()); },
       "true"},
      {"bCompleteFight",
       [] { TutorialData::SetbCompleteFight(true); },
       {"CompleteTutorial_Fight int 1", "bCompleteFight int 1"},
       [] { return Text(TutorialData::bCompleteFight()); },
       "true"},
      {"bCompleteStar",
       [] { TutorialData::SetbCompleteStar(true); },
       {"CompleteTutorial_Star int 1", "bCompleteStar int 1"},
       [] { return Text(TutorialData::bCompleteStar()); },
       "true"},
      {"bCompleteUpgrade",
       [] { TutorialData::SetbCompleteUpgrade(true); },
       {"CompleteTutorial_Upgrade int 1", "bCompleteUpgrade int 1"},
       [] { return Text(TutorialData::bCompleteUpgrade()); },
       "true"},
      {"bCompleteAchievement",
       [] { TutorialData::SetbCompleteAchievement(true); },
       {"CompleteTutorial_Achievement int 1", "bCompleteAchievement int 1"},
       [] { return Text(TutorialData::bCompleteAchievement()); },
       "true"},
      {"bBuyHeroOnLose",
       [] { TutorialData::SetbBuyHeroOnLose(true); },
       {"CompleteTutorial_BuyHeroOnLose int 1", "bBuyHeroOnLose int 1"},
       [] { return Text(TutorialData::bBuyHeroOnLose()); },
       "true"},
      {"bCompleteBuyHero",
       [] { TutorialData::SetbCompleteBuyHero(false); },
       {},
       [] { return Text(TutorialData::bCompleteBuyHero()); },
       "true"},
      {"AchievementLevel",
       [] { AchievementData::SetCurrentLevel(A::Warrior, 2); },
       {"AchievementData_CurrnetLevel_Warrior int 2"},
       [] { return Text(AchievementData::GetCurrentLevel(A::Warrior)); },
       "2"},
      {"AchievementValue",
       [] { AchievementData::SetCurrentValue(A::Perfection, "23", 11); },
       {"AchievementData_GetCurrentTarget_Perfection23 int 11"},
       [] { return Text(AchievementData::GetCurrentValue(A::Perfection, "23")); },
       "11"},
      {"ClaimAchievement",
       [] { AchievementData::SetClaimAchievement("RichMan_1", true); },
       {"AchievementData_GetClaimAchievementRichMan_1 int 1"},
       [] { return Text(AchievementData::GetClaimAchievement("RichMan_1")); },
       "true"},
      {"VipRewarded",
       [] {
         // The day count is part of the flag's key: with 6 stored, the flag lands in
         // VipRewardedDay6. It has to be set first, or the key would be built from the count of an
         // empty profile.
         GameData::SetDayCount(6);
         VipMemberData::SetVipRewarded(true);
       },
       {"DayCount int 6", "VipRewardedDay6 int 1"},
       [] { return Text(VipMemberData::VipRewarded()); },
       "true"},
      {"VipUnlock",
       [] {
         // The same pattern with the VIP level: level 2 leads to the key VipUnlock2, so the level
         // must be in place before the flag is written.
         GameData::SetUserVip(2);
         VipMemberData::SetVipUnlock(true);
       },
       {"UserVip int 2", "VipUnlock2 int 1"},
       [] { return Text(VipMemberData::VipUnlock()); },
       "true"},
      {"CountVideo",
       [] { VideoRewardData::SetCountVideo(3); },
       {"VideoRewardData_CountVideo int 3"},
       [] { return Text(VideoRewardData::CountVideo()); },
       "3"},
      {"ResetVideo",
       [] {
         // A non-zero count goes in first, since a fresh profile already reads 0 and a reset that
         // did nothing would otherwise read back correctly.
         VideoRewardData::SetCountVideo(3);
         // Resetting writes 0 and keeps the key; the expected dump still lists it.
         VideoRewardData::ResetVideo();
       },
       {"VideoRewardData_CountVideo int 0"},
       [] { return Text(VideoRewardData::CountVideo()); },
       "0"},
      {"SurvivalModeUnlocked",
       [] { SurvivalData::SetModeUnlocked(true); },
       {"ModeUnlocked_Survival int 1"},
       [] { return Text(SurvivalData::ModeUnlocked()); },
       "true"},
      {"TimeHigh",
       [] { SurvivalData::SetTimeHigh(61.5f); },
       {"TimeHigh float 61.5"},
       [] { return Text(SurvivalData::TimeHigh()); },
       Text(61.5f)},
      {"TurnHigh",
       [] { SurvivalData::SetTurnHigh(8); },
       {"TurnHigh int 8"},
       [] { return Text(SurvivalData::TurnHigh()); },
       "8"},
      {"CountPlay",
       [] { SurvivalData::SetCountPlay(2); },
       {"SurvivalDataCountPlay int 2"},
       [] { return Text(SurvivalData::CountPlay()); },
       "2"},
      {"CountPlayVip",
       [] { SurvivalData::SetCountPlayVip(1); },
       {"SurvivalDataCountPlayVip int 1"},
       [] { return Text(SurvivalData::CountPlayVip()); },
       "1"},
      {"CountStatic",
       [] { SurvivalData::SetCountStatic(5); },
       {"SurvivalDataCountVolyCC int 5"},
       [] { return Text(SurvivalData::CountStatic()); },
       "5"},
      {"GemSkip",
       [] { SurvivalData::SetGemSkip(30); },
       {"SurvivalDataGemSkip int 30"},
       [] { return Text(SurvivalData::GemSkip()); },
       "30"},
      {"CoinLateTurn",
       [] { SurvivalData::SetCoinLateTurn(100); },
       {"CoinLateTurn int 100"},
       [] { return Text(SurvivalData::CoinLateTurn()); },
       "100"},
      {"UnlockMap",
       [] { MapData::UnlockMap("map2"); },
       {"map2_MapUnlocked int 1"},
       [] { return Text(MapData::MapUnlocked("map2")); },
       "true"},
      {"MaxLevelMap",
       [] { MapData::SetMaxLevelMap("map3", 9); },
       {"map3_MaxLevelMap int 9"},
       [] { return Text(MapData::MaxLevelMap("map3")); },
       "9"},
      {"OnceKey",
       [] { EXPECT_TRUE(OnceKey::Check("RateFirst")); },
       {"RateFirst int 1"},
       [] { return Text(OnceKey::Check("RateFirst")); },
       "false"},
  };
}

// Runs every row against one store, emptied between rows, and checks the save, the stored text and
// the read in that order.
TEST_F(ProfileKeysTest, EachAccessorWritesItsKeysAndSavesThem) {
  for (const WriteCase& c : WriteCases()) {
    // All rows fail on the same few source lines, so the trace is what tells them apart. It also
    // covers the expectation inside the OnceKey row's own write.
    SCOPED_TRACE(c.name);
    // Leftovers would change later rows: the CountHeroUnlock row leaves 2 behind, while the
    // CharacterUnlock row expects a count of 1 from an empty profile. The loop walks a returned
    // copy, so deleting does not disturb it.
    for (const rf::PrefEntry& entry : store_.All()) store_.DeleteKey(entry.key);
    // The deletes above raised the flag; without this, a setter that writes nothing, such as
    // SetbCompleteBuyHero(false), would be reported as unsaved.
    store_.unsaved = false;
    c.write();
    // Checked before anything is read, because a reader may itself write and save, as a OnceKey
    // check can, and that would hide a missing save in the setter.
    EXPECT_FALSE(store_.unsaved) << "a write was left unsaved";
    // Also taken before the read, so the dump holds only what the setter stored.
    EXPECT_EQ(Dump(store_), c.stored);
    EXPECT_EQ(c.read(), c.readBack);
  }
}

// Like WriteCase but with no write: the reader runs on a profile where nothing has been stored.
struct DefaultCase {
  const char* name;
  std::function<std::string()> read;
  std::string expected;
};

// Fixes what each accessor returns when its key is absent, and that asking does not create the
// key. Changing a default changes what existing players see for keys they have never written.
TEST_F(ProfileKeysTest, FreshProfileReadsTheDefaultsAndWritesNothing) {
  using A = AchievementType;
  // Defaults are not uniformly zero or false. Player level and avatar start at 1, both volumes at
  // 80 and LevelStar at 3. bCompleteStar and bCompleteBuyHero read true from the start, and
  // LevelReward reads true until its key is set.
  const DefaultCase cases[] = {
      {"PlayerName", [] { return SettingData::PlayerName(); }, "UserGuest"},
      {"StartGame", [] { return Text(SettingData::StartGame()); }, "false"},
      {"IndexAvatar", [] { return Text(GameData::IndexAvatar()); }, "1"},
      {"VolumeMusic", [] { return Text(SettingData::VolumeMusic()); }, "80"},
      {"VolumeSound", [] { return Text(SettingData::VolumeSound()); }, "80"},
      {"OnMusic", [] { return Text(SettingData::OnMusic()); }, "true"},
      {"OnSound", [] { return Text(SettingData::OnSound()); }, "true"},
      {"OnVibrate", [] { return Text(SettingData::OnVibrate()); }, "true"},
      {"JoyLeft", [] { return Text(SettingData::JoyLeft()); }, "true"},
      {"LateVersion", [] { return GameData::LateVersion(); }, ""},
      {"SyncData", [] { return Text(GameData::SyncData()); }, "false"},
      {"CheckUpdate", [] { return Text(GameData::CheckUpdate()); }, "false"},
      {"RateUSNow", [] { return Text(GameData::RateUSNow()); }, "false"},
      {"DayCount", [] { return Text(GameData::DayCount()); }, "0"},
      {"PlayerLevel", [] { return Text(GameData::PlayerLevel()); }, "1"},
      {"PlayerExp", [] { return Text(GameData::PlayerExp()); }, "0"},
      {"ProcessingLevel", [] { return Text(GameData::ProcessingLevel()); }, Text(0.0f)},
      {"UserVip", [] { return Text(GameData::UserVip()); }, "0"},
      {"TotalGem", [] { return Text(GameData::TotalGem()); }, "0"},
      {"Stamina", [] { return Text(GameData::Stamina()); }, "0"},
      {"GoldSpend", [] { return Text(GameData::GoldSpend()); }, "0"},
      {"GemSpend", [] { return Text(GameData::GemSpend()); }, "0"},
      {"CountVideoAllTime", [] { return Text(GameData::CountVideoAllTime()); }, "0"},
      {"CountHeroUnlock", [] { return Text(GameData::CountHeroUnlock()); }, "0"},
      {"CurrentCharacterID", [] { return CharacterData::CurrentCharacterID(); }, "None"},
      {"BeforeUP ATK", [] { return Text(GameData::GetBeforeUP(UPGRADE_TYPE::ATK)); }, "false"},
      {"DayRewarded", [] { return Text(GameData::GetDayRewarded("day1")); }, "false"},
      {"bStartTutorial", [] { return Text(TutorialData::bStartTutorial()); }, "true"},
      {"bPowCompleted", [] { return Text(TutorialData::bPowCompleted()); }, "false"},
      {"bCompleteFight", [] { return Text(TutorialData::bCompleteFight()); }, "false"},
      {"bCompleteStar", [] { return Text(TutorialData::bCompleteStar()); }, "true"},
      {"bCompleteUpgrade", [] { return Text(TutorialData::bCompleteUpgrade()); }, "false"},
      {"bCompleteAchievement", [] { return Text(TutorialData::bCompleteAchievement()); }, "false"},
      {"bBuyHeroOnLose", [] { return Text(TutorialData::bBuyHeroOnLose()); }, "false"},
      {"bCompleteBuyHero", [] { return Text(TutorialData::bCompleteBuyHero()); }, "true"},
      {"FocusMap", [] { return Text(LevelData::FocusMap()); }, "0"},
      {"LevelReward", [] { return Text(LevelData::GetLevelReward("map1Normal_1")); }, "true"},
      {"VipRewarded", [] { return Text(VipMemberData::VipRewarded()); }, "false"},
      {"VipUnlock", [] { return Text(VipMemberData::VipUnlock()); }, "false"},
      {"CountVideo", [] { return Text(VideoRewardData::CountVideo()); }, "0"},
      {"SurvivalModeUnlocked", [] { return Text(SurvivalData::ModeUnlocked()); }, "false"},
      {"TimeHigh", [] { return Text(SurvivalData::TimeHigh()); }, Text(0.0f)},
      {"TurnHigh", [] { return Text(SurvivalData::TurnHigh()); }, "0"},
      {"CountPlay", [] { return Text(SurvivalData::CountPlay()); }, "0"},
      {"CountPlayVip", [] { return Text(SurvivalData::CountPlayVip()); }, "0"},
      {"CountStatic", [] { return Text(SurvivalData::CountStatic()); }, "0"},
      {"GemSkip", [] { return Text(SurvivalData::GemSkip()); }, "0"},
      {"CoinLateTurn", [] { return Text(SurvivalData::CoinLateTurn()); }, "0"},
      {"MapUnlocked", [] { return Text(MapData::MapUnlocked("map1")); }, "false"},
      {"MaxLevelMap", [] { return Text(MapData::MaxLevelMap("map1")); }, "1"},
      {"LevelStar", [] { return Text(MapData::LevelStar("map1_1")); }, "3"},
      {"AchievementLevel", [] { return Text(AchievementData::GetCurrentLevel(A::Warrior)); }, "0"},
      {"Claim", [] { return Text(AchievementData::GetClaimAchievement("Warrior_0")); }, "false"},
  };
  // All readers share one untouched store, so a reader that stored something could also upset the
  // ones after it.
  for (const DefaultCase& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;

  // The current mode reads "Normal" although the unlock flag for Normal reads false, so on a new
  // profile the flag alone does not tell whether a map's current mode is Normal.
  for (const char* map : {"map1", "map2", "map3", "map4", "map5"}) {
    EXPECT_EQ(LevelData::GetCurrentMode(map), "Normal") << map;
    EXPECT_EQ(LevelData::GetMaxLevelUnlock(map, MODE::Normal), 0) << map;
    EXPECT_FALSE(LevelData::GetModeUnlocked(map, MODE::Normal)) << map;
    EXPECT_EQ(LevelData::GetStarLevel(map, MODE::Hard, 1), 0) << map;
  }
  // Two numberings meet here: the id text is looked up from 0 to 16, while the enum is cast from
  // hero + 1, so it runs from 1 to 17. Enum value 0 is not covered.
  for (int hero = 0; hero < 17; ++hero) {
    std::string id = CharacterData::IcharIDToString(hero);
    EXPECT_FALSE(CharacterData::GetCharacterUnlock(id)) << id;
    EXPECT_FALSE(CharacterData::GetCharacterAvailaibleUnlock(id)) << id;
    EXPECT_EQ(CharacterData::CharacterLevel(static_cast<CharacterID>(hero + 1), UPGRADE_TYPE::ATK), 0);
  }
  // Stands last so that it covers every read above. It looks at the contents instead of the
  // unsaved flag, because a getter that wrote and then saved would leave the flag lowered but the
  // key behind.
  EXPECT_TRUE(store_.All().empty()) << "reading a fresh profile must not write to it";
}

// "OnMusic", "OnSound", "OnVibrate" and "JoyLeft" are on only at exactly 1; other flags at any
// non-zero value.
TEST_F(ProfileKeysTest, FlagsReadTrueWhenNonZeroExceptTheOnSettings) {
  // 0 and 1 alone could not tell the two rules apart. 2 and -1 can: both are non-zero without
  // being 1, and -1 also rules out a test for greater than zero.
  for (int stored : {0, 1, 2, -1}) {
    SCOPED_TRACE(stored);
    // The numbers go straight to the keys, since the setters' bool arguments end up as 0 or 1 in
    // the store. Each round overwrites all six keys, so no clearing is needed in between.
    for (const char* key : {"OnMusic", "OnSound", "OnVibrate", "JoyLeft", "RateUSNow", "bCompleteFight"}) {
      rf::Prefs::SetInt(key, stored);
    }
    // With 2 stored, the four settings below read false although the key is present and non-zero;
    // their default of true applies only when the key is absent.
    EXPECT_EQ(SettingData::OnMusic(), stored == 1);
    EXPECT_EQ(SettingData::OnSound(), stored == 1);
    EXPECT_EQ(SettingData::OnVibrate(), stored == 1);
    EXPECT_EQ(SettingData::JoyLeft(), stored == 1);
    // With the same 2, these flags read true. Moving an accessor from one rule to the other would
    // change how such stored values read.
    EXPECT_EQ(GameData::RateUSNow(), stored != 0);
    EXPECT_EQ(TutorialData::bCompleteFight(), stored != 0);
  }
}

}  // namespace
}  // namespace game
