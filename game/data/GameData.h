#pragma once
// The player's profile at large: currencies spent, membership, stamina, player level, daily
// bookkeeping, boosters and rewarded-video counters. Every call reads or writes the store at
// once; every write is saved.
#include <string>
#include <string_view>

#include "game/data/Enums.h"

namespace game {

class GameData {
 public:
  // Stamina one campaign battle costs.
  static constexpr int PriceStamina = 5;

  // "DayCount": distinct calendar days on which the game was started (1 on the first day).
  static int DayCount();
  static void SetDayCount(int value);
  // "UserVip": membership rank 0 … 5.
  static int UserVip();
  static void SetUserVip(int value);
  static int IndexAvatar();
  static void SetIndexAvatar(int value);
  static int PlayerLevel();
  static void SetPlayerLevel(int value);
  static int PlayerExp();
  static void SetPlayerExp(int value);
  static int Stamina();
  static void SetStamina(int value);
  // "CoinSpend"; the setter also sets the Generousity achievement progress.
  static int GoldSpend();
  static void SetGoldSpend(int value);
  // "GemSpend"; the setter also sets the RichMan achievement progress.
  static int GemSpend();
  static void SetGemSpend(int value);
  // The setter also sets the SmartPeople achievement progress.
  static int CountVideoAllTime();
  static void SetCountVideoAllTime(int value);
  // The setter also sets the UnlockHero achievement progress.
  static int CountHeroUnlock();
  static void SetCountHeroUnlock(int value);
  // "TotalGemCount": gems credited with the membership flag.
  static int TotalGem();
  static void SetTotalGem(int value);
  // "ProcessingLevel_Player": progress 0 … 1 through the current player level.
  static float ProcessingLevel();
  static void SetProcessingLevel(float value);
  // The application version recorded at the first launch.
  static std::string LateVersion();
  static void SetLateVersion(std::string_view value);
  // "CheckUpdate_Qel".
  static bool CheckUpdate();
  static void SetCheckUpdate(bool value);
  static bool RateUSNow();
  static void SetRateUSNow(bool value);
  // "SyncDataQel" + the running application's version text.
  static bool SyncData();
  static void SetSyncData(bool value);
  // First-use latch of the stamina clock: true once per installation.
  static bool StaminaStart();

  // `day` is "day" + the day number; the key is "DayRewarded_" + day.
  static bool GetDayRewarded(std::string_view day);
  static void SetDayRewarded(std::string_view day, bool rewarded);

  // Pre-battle booster of one stat, active for the coming battle.
  static bool GetBeforeUP(UPGRADE_TYPE type);
  static void SetBeforeUP(UPGRADE_TYPE type, bool value);
  // Clears the four booster flags (ATK, DEF, SPEED, HP).
  static void Reset();

  static int GetCountVideoReward(TypeReward typeReward, VideoType videoType);
  static void SetCountVideoReward(TypeReward typeReward, VideoType videoType, int newCount);
  static bool GetRewardVideo(TypeReward typeReward, VideoType videoType);
  // Marks that reward button used up for today.
  static void SetRewardVideo(TypeReward typeReward, VideoType videoType);
  // The day roll's reset of the shop's video buttons.
  static void ResetAllRewardVideo();
};

}  // namespace game
