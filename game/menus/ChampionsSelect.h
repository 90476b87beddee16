#pragma once
// The hero carousel of the menu's home page: the focused hero drawn large in its stance with
// its neighbours at the sides, its name, class, stars and stats, and what it takes to play it
// (ready, a price with the unlock button, or the daily-reward note), with a trial battle for a
// locked hero. Paging (arrows, a swipe, the keyboard's Left and Right) settles on a hero and
// chooses it: "CurrentCharacterID" names the focused hero, and the campaign entry falls back
// to the strongest owned hero when the focused one is locked. Scene-wide `instance`.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/menus/MenuLinks.h"

namespace rf {
class Button;
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class Character;
class HeroFigureView;
class SubPowCharacter;
class StarShape;

class ChampionsSelect : public rf::Component {
 public:
  static constexpr int kHeroes = 17;
  static constexpr float kUnlockedHeroIndex = 2;  // this one only comes from the daily rewards
  static inline rf::Ref<ChampionsSelect> instance;
  MenuLinks links;  // wired by the menu scene

  // Builds the carousel under `page`; pop-ups go under `hudParent`.
  static ChampionsSelect* Build(rf::Object* page, rf::Object* hudParent);

  int ID = 0;  // hero index shown
  int iCurrentCharIDFocus = 0;
  bool unlocked = false;
  bool bAvailaibleUnlock = false;
  int indexHeroBest = 0;
  float power = 0;
  rf::Object* HudParent = nullptr;
  bool carouselEnabled = true;

  HeroFigureView* figure = nullptr;
  HeroFigureView* figureLeft = nullptr;
  HeroFigureView* figureRight = nullptr;
  SubPowCharacter* skill = nullptr;  // the skill badge and its name bubble
  rf::Label* txtName = nullptr;
  rf::Label* txtClass = nullptr;
  rf::Label* TxtReady = nullptr;
  rf::Label* txtPrice = nullptr;
  rf::Label* txtPower = nullptr;
  std::vector<rf::Label*> statValues;
  std::vector<rf::Image*> statBars;
  std::vector<StarShape*> stars;
  rf::Button* btnUnlock = nullptr;
  rf::Button* btnTry = nullptr;
  rf::Button* btnUpgrade = nullptr;
  rf::Object* priceGroup = nullptr;
  rf::Object* lockBadge = nullptr;  // over a hero not owned yet

  // The carousel settled on a hero: it becomes the chosen one.
  void ChooseHero();
  void Unlock();
  void ClickTry();
  void ClickTry(int id);
  // The strongest owned hero becomes "CurrentHeroID" and the carousel goes to it.
  void GetHeroBest();
  // The focused hero, if owned, becomes "CurrentHeroID": true; false when it is locked.
  bool CheckHeroReady();
  void ScrollToCurrentHero();
  void ScrollTo(int index);
  void Next();
  void Previous();
  void Validate();
  void SetEnabled(bool enabled);

  // Owned per the hero rules (a hero of unlock type None counts, and is recorded, as owned).
  static bool Owned(int index);
  // (ATK + DEF + HP + SPD at the current levels) / 4.
  static float Power(int index);
  // The strongest owned hero; the lowest index wins ties.
  static int BestOwnedHero();
  // "CurrentCharacterID" as a hero index; an unknown id is logged and read as C1 (index 0).
  static int StoredHeroIndex();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show();
  const Character& Hero() const;
  // EconomyLinks::tryHero, followCardPage and showCardSelect while the carousel is up.
  rf::Connection tryHero_;
  rf::Connection followCardPage_;
  rf::Connection showCardSelect_;
};

}  // namespace game
