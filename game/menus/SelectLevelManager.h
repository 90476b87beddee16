#pragma once
// The level selection of the menu: the map cards (each painted as its arena), the mode tabs,
// and the fifteen level buttons of the map and mode with their stars, locks and the current
// level. Choosing an open level makes it the level of the next battle and opens the
// pre-battle panel. Back from a won battle it opens on the map and mode just played, shows
// the pop-up of a newly opened mode or map, and goes on to the furthest open level.
// Scene-wide `instance`; a second one removes itself.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/data/LEVEL.h"
#include "game/menus/MenuLinks.h"

namespace rf {
class Button;
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class PageReward;
class StarShape;

// One level button: its number, stars, lock and the glow of the current level.
struct LevelButton {
  int id = 0;  // 0-based
  bool unlock = false;
  bool current = false;
  int starNum = 0;
  rf::Button* btnLevel = nullptr;
  rf::Image* ImgBtn = nullptr;
  rf::Label* txtLevel = nullptr;
  rf::Object* lock = nullptr;
  rf::Object* glow = nullptr;
  std::vector<StarShape*> Star;
};

class SelectLevelManager : public rf::Component {
 public:
  static inline rf::Ref<SelectLevelManager> instance;

  MenuLinks links;  // wired by the menu scene
  // Builds the panel (hidden) under `parent`.
  static SelectLevelManager* Build(rf::Object* parent);

  int currentMap = 0;  // 0-based
  MODE currentMode = MODE::Normal;
  LEVEL curLEVEL;
  std::array<LevelButton, 15> levelButtons;
  std::vector<rf::Button*> modeButtons;
  std::vector<rf::Object*> mapCards;
  std::vector<rf::Image*> dots;
  rf::Label* txtMapName = nullptr;
  rf::Label* txtMapSub = nullptr;
  rf::Label* txtMapStars = nullptr;
  rf::Label* txtMapLocked = nullptr;
  rf::Button* btnPlayNext = nullptr;
  PageReward* pageReward = nullptr;  // the reward boxes of the page
  rf::Object* popupRoot = nullptr;   // the mode-unlock pop-up goes here
  bool started = false;

  // Chooses level `idLevel` (1-based) of the current map and mode.
  void ClickLevel(int idLevel);
  // Plays the furthest open level (the focused hero falls back to the strongest owned one).
  void Fight();
  void FightNext();
  void SetSttLevelAll();
  void ChangeMap(int map);
  void NextMap();
  void PrevMap();
  void SetMode(MODE mode);
  // The panel shows again (from the home page): the map and mode as stored.
  void OnShow();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void ShowUnlockMode();
};

}  // namespace game
