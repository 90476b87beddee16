#pragma once
// The daily reward screen (the additive scene "DailyReward"): the seven days of the login
// week with today's reward to claim once, the video that doubles it (before or after the
// claim), and the hint of what the next membership rank would add.
//
// Login day d (the game clock's "DayCount") uses week table 1 on days 1-7, 2 on days 8-14, 3
// on days 15-21 and 4 on every later day. A claim pays the day's amount, once more when the
// double was taken, plus the membership bonus shown beside it; doubling after the claim pays
// the amount once more. A day claimed stays claimed: a clock set back finds the day of the
// highest "DayCount" again, already paid.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/data/RewardTables.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class ButtonGetReward;

class DailyManager : public rf::Component {
 public:
  static constexpr const char* kSceneName = "DailyReward";
  static constexpr const char* kDayButtonPrefix = "btnDay";  // btnDay1 ... btnDay7
  static constexpr const char* kDoubleButton = "btnX2RW";
  static constexpr const char* kExitButton = "btnExitDaily";
  static constexpr float kClaimDelay = 0.25f;  // real seconds from the press to the payout
  static constexpr const char* kDailyHero = "C3";

  struct WeekDay {
    int n = 0;        // week index 0 ... 3
    int dayReal = 1;  // day within the week 1 ... 7
  };
  static WeekDay WeekAndDay(int d);
  // "to increase reward's value 2 times" for the rank above `rank`; "" at the top rank.
  static std::string VipHint(int rank);
  // "X2" + d: the double of login day d was taken.
  static bool DoubleTaken(int d);
  static bool TodayClaimed();

  int countDay = 1;
  bool bRewarded = false;
  bool getX2 = false;
  int n = 0;
  int dayReal = 1;
  DailyConfig dailyConfig;
  std::array<ButtonGetReward*, 7> btnsReward{};
  rf::Button* btnX2RW = nullptr;
  rf::Object* animbtn = nullptr;  // the double button's attention glow
  AnimatorPopUpScript* uiReward = nullptr;
  rf::Label* textStatus = nullptr;  // what the last video or claim did
  rf::Label* textVipHint = nullptr;
  rf::Object* vipHint = nullptr;
  rf::Object* heroParent = nullptr;  // where the hero presentation goes

  void OnReward();
  void AddReward();
  void VideoX2();
  void SetX2();
  void UnlockCharacter();
  void ShowCharacter();
  void ClickExit();
  void CallExit();
  void ExitScene();

 protected:
  void Start() override;
  void Update() override;

 private:
  const Daily& Today() const { return dailyConfig.listDaily[static_cast<size_t>(dayReal - 1)]; }
  void RefreshDoubleButton();
  void Say(const std::string& text);

  bool claimPending_ = false;
  bool leaving_ = false;
  float glow_ = 0;
};

// Builds the "DailyReward" scene and registers it.
void RegisterDailyRewardScene();

}  // namespace game
