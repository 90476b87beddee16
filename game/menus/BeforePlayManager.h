#pragma once
// The pre-battle panel: the chosen stage with the stars already earned there, the four
// boosters (a stock per stat, refilled with gems or a rewarded video, armed one per stat for
// the coming battle) and the fight button, which spends 5 stamina and goes to the battle.
// Scene-wide `Instance`. Also creates the rating prompt for a player who has not rated yet
// when a level above 4 is about to be played.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class StarShape;

// The stock of one booster, "ATKnum" ... (never negative).
int BoosterStock(UPGRADE_TYPE type);
void SetBoosterStock(UPGRADE_TYPE type, int value);

// One booster slot.
class BeforeUP : public rf::Component {
 public:
  UPGRADE_TYPE type = UPGRADE_TYPE::ATK;
  int priceGem = 10;
  rf::Label* textGem = nullptr;
  rf::Label* txtNum = nullptr;
  rf::Object* rectBlock = nullptr;
  rf::Object* rectActive = nullptr;
  rf::Object* rectVideo = nullptr;
  rf::Object* rectGem = nullptr;
  rf::Button* btnClick = nullptr;   // refill
  rf::Button* btnActive = nullptr;  // arm
  bool bVideo = false;
  bool bActive = false;

  // Shown: the stock, the armed state and the refill face.
  void OnShow();
  void Click();
  void ClickUse();
  void CallBackDoneVideo();
  void SetTextNum(int number);

 private:
  void ChooseFace();
  void AddOne();
};

class BeforePlayUI : public rf::Component {
 public:
  AnimatorPopUpScript* animPop = nullptr;
  rf::Label* txtLevel = nullptr;
  rf::Label* txtStamina = nullptr;
  rf::Button* btnFight = nullptr;
  rf::Button* btnExit = nullptr;
  std::vector<StarShape*> Star;
  std::vector<BeforeUP*> slots;

  void Show();
  void Hide();
  void SetStar(int star);
  void ClickFight();
  void ClickExit();
};

class BeforePlayManager : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIBeforePlay";
  static constexpr const char* pathRateUS = "UI/UIRateUS";
  static inline rf::Ref<BeforePlayManager> Instance;

  BeforePlayUI* beforePlayUI = nullptr;
  rf::Object* rectUI = nullptr;  // where the panel and the rating prompt go

  // Opens the panel for LevelData::CurrentLevel (the level selection just chose it).
  static void ShowBeforePlay();
  void HideUIBeforePlay();
  void CreateRateUS();

  static void RegisterTemplate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  rf::Connection hideBeforePlay_;  // EconomyLinks::hideBeforePlay while the panel is up
};

}  // namespace game
