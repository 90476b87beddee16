/*
 * Reads and writes the player's profile values under fixed or composed text keys. No value is
 * cached here, so a getter goes to the store on each call and a setter replaces the whole value;
 * adding to a counter means reading it, adding and setting the sum. Four of the setters also pass
 * the new total to AchievementData before storing it, which ties those achievements to the
 * counters. The booster flags and video counters use keys composed from enumeration names, and
 * both groups have a reset that lists its keys explicitly.
 */
#include "game/data/GameData.h"

#include "engine/platform/AppInfo.h"

#include "game/data/AchievementData.h"
#include "game/data/ProfileIO.h"

namespace game {
namespace {

using profile::Key;

// Joins the three parts without a separator: Gold, GoldShop and "_Count" give
// "GoldGoldShop_Count". The type None still adds its name, so the gem button's flag is
// "GemNone_RewardVideo".
std::string VideoKey(TypeReward typeReward, VideoType videoType, std::string_view suffix) {
  return Key(EnumName(typeReward), EnumName(videoType), suffix);
}

}  // namespace

int GameData::DayCount() { return profile::ReadInt("DayCount", 0); }
void GameData::SetDayCount(int value) { profile::WriteInt("DayCount", value); }
int GameData::UserVip() { return profile::ReadInt("UserVip", 0); }
void GameData::SetUserVip(int value) { profile::WriteInt("UserVip", value); }
// Avatar and player level start at 1 when nothing is stored, unlike the counters, which start at
// 0.
int GameData::IndexAvatar() { return profile::ReadInt("IndexAvatar", 1); }
void GameData::SetIndexAvatar(int value) { profile::WriteInt("IndexAvatar", value); }
int GameData::PlayerLevel() { return profile::ReadInt("PlayerLevel", 1); }
void GameData::SetPlayerLevel(int value) { profile::WriteInt("PlayerLevel", value); }
int GameData::PlayerExp() { return profile::ReadCount("PlayerExp", 0); }
void GameData::SetPlayerExp(int value) { profile::WriteInt("PlayerExp", value); }
int GameData::Stamina() { return profile::ReadCount("Stamina", 0); }
void GameData::SetStamina(int value) { profile::WriteInt("Stamina", value); }

// The key says Coin where the method says Gold; renaming the key would lose the totals already
// stored under it.
int GameData::GoldSpend() { return profile::ReadInt("CoinSpend", 0); }
// `value` is the new running total, not the amount just spent, and the achievement receives that
// same total. Writing the "CoinSpend" key directly would leave the achievement behind.
void GameData::SetGoldSpend(int value) {
  AchievementData::SetCurrentValue(AchievementType::Generousity, "", value);
  profile::WriteInt("CoinSpend", value);
}
int GameData::GemSpend() { return profile::ReadInt("GemSpend", 0); }
void GameData::SetGemSpend(int value) {
  AchievementData::SetCurrentValue(AchievementType::RichMan, "", value);
  profile::WriteInt("GemSpend", value);
}
// This lifetime total is separate from the per-button counts, and ResetAllRewardVideo leaves it
// alone.
int GameData::CountVideoAllTime() { return profile::ReadInt("CountVideoAllTime", 0); }
void GameData::SetCountVideoAllTime(int value) {
  AchievementData::SetCurrentValue(AchievementType::SmartPeople, "", value);
  profile::WriteInt("CountVideoAllTime", value);
}
int GameData::CountHeroUnlock() { return profile::ReadInt("CountHeroUnlock", 0); }
void GameData::SetCountHeroUnlock(int value) {
  AchievementData::SetCurrentValue(AchievementType::UnlockHero, "", value);
  profile::WriteInt("CountHeroUnlock", value);
}
int GameData::TotalGem() { return profile::ReadInt("TotalGemCount", 0); }
void GameData::SetTotalGem(int value) { profile::WriteInt("TotalGemCount", value); }

float GameData::ProcessingLevel() { return profile::ReadFloat("ProcessingLevel_Player", 0); }
void GameData::SetProcessingLevel(float value) { profile::WriteFloat("ProcessingLevel_Player", value); }

std::string GameData::LateVersion() { return profile::ReadString("LateVersion", ""); }
void GameData::SetLateVersion(std::string_view value) { profile::WriteString("LateVersion", value); }

bool GameData::CheckUpdate() { return profile::ReadFlag("CheckUpdate_Qel"); }
void GameData::SetCheckUpdate(bool value) { profile::WriteFlag("CheckUpdate_Qel", value); }
bool GameData::RateUSNow() { return profile::ReadFlag("RateUSNow"); }
void GameData::SetRateUSNow(bool value) { profile::WriteFlag("RateUSNow", value); }
// The build's version text is the running application's version.
bool GameData::SyncData() { return profile::ReadFlag(Key("SyncDataQel", rf::AppInfo::Version())); }
// The version is part of the key, so a flag set under one application version is not found by the
// next one, which starts with its own.
void GameData::SetSyncData(bool value) {
  profile::WriteFlag(Key("SyncDataQel", rf::AppInfo::Version()), value);
}
// The call itself uses up the latch, so ask once and keep the answer if it is needed again.
bool GameData::StaminaStart() { return profile::FirstRead("StaminaStart"); }

bool GameData::GetDayRewarded(std::string_view day) { return profile::ReadFlag(Key("DayRewarded_", day)); }
void GameData::SetDayRewarded(std::string_view day, bool rewarded) {
  profile::WriteFlag(Key("DayRewarded_", day), rewarded);
}

// The stat name comes first in the key: ATK gives "ATKBeforeUP".
bool GameData::GetBeforeUP(UPGRADE_TYPE type) { return profile::ReadFlag(Key(EnumName(type), "BeforeUP")); }
void GameData::SetBeforeUP(UPGRADE_TYPE type, bool value) {
  profile::WriteFlag(Key(EnumName(type), "BeforeUP"), value);
}
// UPGRADE_TYPE::None is not in the list, and a stat added to the enumeration has to be added here
// too, or its booster would carry over into later battles.
void GameData::Reset() {
  for (UPGRADE_TYPE type : {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::SPEED, UPGRADE_TYPE::HP}) {
    SetBeforeUP(type, false);
  }
}

int GameData::GetCountVideoReward(TypeReward typeReward, VideoType videoType) {
  return profile::ReadInt(VideoKey(typeReward, videoType, "_Count"), 0);
}
void GameData::SetCountVideoReward(TypeReward typeReward, VideoType videoType, int newCount) {
  profile::WriteInt(VideoKey(typeReward, videoType, "_Count"), newCount);
}
bool GameData::GetRewardVideo(TypeReward typeReward, VideoType videoType) {
  return profile::ReadFlag(VideoKey(typeReward, videoType, "_RewardVideo"));
}
// Can only set the flag; clearing it is left to ResetAllRewardVideo. The stored integer 1 is what
// GetRewardVideo reads back as a flag.
void GameData::SetRewardVideo(TypeReward typeReward, VideoType videoType) {
  profile::WriteInt(VideoKey(typeReward, videoType, "_RewardVideo"), 1);
}
// Nothing enumerates the pairs of reward and video type, so a new button must have its keys added
// here to become available again after a day roll.
void GameData::ResetAllRewardVideo() {
  // The shop's buttons: gold and stamina count their videos; the gem button of type None
  // allows one a day and only ever sets its flag, while the gem counter lives under GoldShop.
  rf::Prefs::SetInt(VideoKey(TypeReward::Gold, VideoType::GoldShop, "_RewardVideo"), 0);
  rf::Prefs::SetInt(VideoKey(TypeReward::Gold, VideoType::GoldShop, "_Count"), 0);
  rf::Prefs::SetInt(VideoKey(TypeReward::Stamina, VideoType::StaminaShop, "_RewardVideo"), 0);
  rf::Prefs::SetInt(VideoKey(TypeReward::Stamina, VideoType::StaminaShop, "_Count"), 0);
  rf::Prefs::SetInt(VideoKey(TypeReward::Gem, VideoType::None, "_RewardVideo"), 0);
  rf::Prefs::SetInt(VideoKey(TypeReward::Gem, VideoType::GoldShop, "_Count"), 0);
  // The lines above go straight to Prefs instead of the profile helpers, so this one Save covers
  // all six values.
  rf::Prefs::Save();
}

}  // namespace game
