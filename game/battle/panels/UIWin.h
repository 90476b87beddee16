#pragma once
// The win panel (template "UI/UIWin"): stars, gold and experience of the battle, replay and
// next, and the video extras (300 gold, one more star, double gold).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class CountUpText;
class PickStar;
class UIDoubleCoin;
struct LEVEL;

class UIWin : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIWin";
  static constexpr const char* kTutorialStarPath = "Tutorial/UITutorialStar";
  static constexpr float kBannerDelay = 0.15f;
  static constexpr float kStarGap = 0.3f;   // seconds between two landing stars
  static constexpr float kBoxDelay = 1.2f;  // real seconds from the opening to a level reward box
  static void RegisterTemplate();

  rf::Button* btnReplay = nullptr;
  rf::Button* btnNext = nullptr;
  rf::Button* btnCoinVideo = nullptr;
  rf::Button* btnStarVideo = nullptr;
  std::array<PickStar*, 3> pickStars{};
  rf::Label* textCoin = nullptr;
  rf::Label* textExp = nullptr;
  rf::Label* textCoinVip = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  std::vector<rf::Object*> rectsBlock;
  int numStar = 1;
  bool bTutorial = false;
  UIDoubleCoin* tDoubleCoin = nullptr;
  int CoinReward = 0;
  int CoinDouble = 0;
  int tempCoin = 0;
  rf::Object* skeletonGraphicWin = nullptr;  // the win banner with its stars
  rf::Label* txtWin = nullptr;
  rf::Object* animAddstar = nullptr;  // the hint over the star-video button
  rf::Object* content = nullptr;      // where the double-gold offer goes
  // The banner's animation: "star" + n while the stars land, then "duy_tri" + n looping.
  std::string bannerAnimation;
  bool bannerLoop = false;
  // The gold line after doubling, with the colour marks of the original text; the label
  // shows it without them.
  std::string coinRichText;

  // Called right after creation: pays the gold (with the membership bonus) and the experience.
  void SetUp(int numberStar, int coinReward, int expReward);
  void ClickReplay();
  void ClickNext();
  void ClickGetCoinVideo();
  void VideoAddStar();
  void AddStar();
  void CallbackDoubleCoin();
  void CreateDoubleCoin();
  void OnShowStar();
  void ShowBlockButton();
  void HideBlockButton();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnOpen();
  void ShowBanner();
  void PlayBanner(const std::string& animation, bool loop);
  void RefreshStarVideo();
  LEVEL BattleLevel() const;

  std::array<CountUpText*, 3> counters_{};  // gold, bonus, experience
  bool paid_ = false;
  bool leaving_ = false;
  float pulse_ = 0;
};

}  // namespace game
