/*
 * Keeps the survival records, entry counts and prices in the profile, where each setter overwrites
 * and saves one key. UpgradeVip joins them to the membership tables by splitting the rank's
 * maximum into free and membership entries.
 */
#include "game/data/SurvivalData.h"

#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/ProfileIO.h"
#include "game/data/VipMemberData.h"

namespace game {
namespace {

constexpr int kFreeEntries = 3;

}  // namespace

// Either condition is enough, so clearing the flag does not close the mode once map1 has reached
// level 15.
bool SurvivalData::ModeUnlocked() {
  return profile::ReadFlag("ModeUnlocked_Survival") ||
         LevelData::GetMaxLevelUnlock("map1", MODE::Normal) >= 15;
}
void SurvivalData::SetModeUnlocked(bool value) { profile::WriteFlag("ModeUnlocked_Survival", value); }

float SurvivalData::TimeHigh() { return profile::ReadFloat("TimeHigh", 0); }
void SurvivalData::SetTimeHigh(float value) { profile::WriteFloat("TimeHigh", value); }
int SurvivalData::TurnHigh() { return profile::ReadInt("TurnHigh", 0); }
void SurvivalData::SetTurnHigh(int value) { profile::WriteInt("TurnHigh", value); }
int SurvivalData::CountPlay() { return profile::ReadInt("SurvivalDataCountPlay", 0); }
void SurvivalData::SetCountPlay(int value) { profile::WriteInt("SurvivalDataCountPlay", value); }
int SurvivalData::CountPlayVip() { return profile::ReadInt("SurvivalDataCountPlayVip", 0); }
void SurvivalData::SetCountPlayVip(int value) { profile::WriteInt("SurvivalDataCountPlayVip", value); }
int SurvivalData::CountStatic() { return profile::ReadInt("SurvivalDataCountVolyCC", 0); }
void SurvivalData::SetCountStatic(int value) { profile::WriteInt("SurvivalDataCountVolyCC", value); }
int SurvivalData::GemSkip() { return profile::ReadInt("SurvivalDataGemSkip", 0); }
void SurvivalData::SetGemSkip(int value) { profile::WriteInt("SurvivalDataGemSkip", value); }
int SurvivalData::CoinLateTurn() { return profile::ReadInt("CoinLateTurn", 0); }
void SurvivalData::SetCoinLateTurn(int value) { profile::WriteInt("CoinLateTurn", value); }

// Overwrites what is left of both counts and does not touch CountStatic. Rank 3 has a maximum of
// 7, giving 4 membership and 3 free entries; rank 0 gives 0 and 3. A rank maximum below
// kFreeEntries would store a negative count.
void SurvivalData::UpgradeVip() {
  int rank = VipMemberData::RankIndex(GameData::UserVip());
  SetCountPlayVip(VipMemberData::MaxCountPlaySurvaival[rank] - kFreeEntries);
  SetCountPlay(kFreeEntries);
}

}  // namespace game
