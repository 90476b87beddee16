/*
 * Runs the campaign's level panel, where the player picks a map, a mode and a level. The choice is
 * held in currentMap (from 0), currentMode and curLEVEL; every change of map or mode ends in
 * Refresh, which redraws the panel from the saved progress. A chosen level goes through
 * ClickLevel, which stores the record and opens the pre-battle panel. Build has to run first and
 * the scene has to set `links` afterwards. After a won battle, Start takes over the last level and
 * goes straight on to the next fight.
 */
#include "game/menus/SelectLevelManager.h"
#include "game/economy/LevelRewardManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Templates.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/StarShape.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelData.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/BeforePlayManager.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/LevelRules.h"
#include "game/menus/MainPanel.h"
#include "game/menus/MenuArt.h"
#include "game/menus/PageReward.h"
#include "game/menus/SwipePad.h"
#include "game/menus/UIUnlockMode.h"
#include "game/shell/CacheScene.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] { SelectLevelManager::instance.Reset(); }};
namespace {

// The tab index joins the modes, their colours and the modeButtons list, so the three keep the
// same order. A further mode needs an entry in both tables and a higher bound in the tab loop of
// Build.
constexpr MODE kModes[] = {MODE::Normal, MODE::Hard, MODE::SrazyHard, MODE::Nightmare};
constexpr rf::Color kModeColors[] = {rf::Color::Rgb(0x3d9b4f), rf::Color::Rgb(0xd08a1c),
                                     rf::Color::Rgb(0xc8432b), rf::Color::Rgb(0x7b3fb8)};
constexpr rf::Vec2 kCardSize{470, 270};
constexpr float kCardY = 95;
constexpr float kCardX = -340;

}  // namespace

// Creates the panel's objects once and leaves the panel hidden. What depends on progress stays
// blank here and is filled in by Refresh. The click handlers keep the manager's pointer, which
// lives on the same root as the buttons.
SelectLevelManager* SelectLevelManager::Build(rf::Object* parent) {
  rf::Object* root = parent->CreateChild("PanelSelectLevel");
  auto* manager = root->AddComponent<SelectLevelManager>();
  ui::AddBackground(root, rf::Color::Rgb(0x1b2d52), rf::Color::Rgb(0x070b18));
  rf::Label* title =
      ui::AddLabel(root, "txtSelectLevel", "CAMPAIGN", {0, 300}, 54, ui::Palette::kGold, true, 600);
  title->outlineWidth = 3;
  rf::Anchor::PinNearest(title->Owner());
  rf::Button* back =
      ui::AddPressButton(root, "btnBackLevel", "BACK", {-540, 300}, {170, 64}, ui::Palette::kCalm, [manager] {
        // The link is read at the click and not here, because the scene sets `links` only after
        // Build has returned.
        if (MainPanel* panel = manager->links.Panel("SelectLevelManager")) panel->HideSelectLevel();
      });
  rf::Anchor::PinNearest(back->Owner());

  // The map card: the arena in miniature, its name, the stars of the mode, a lock while closed.
  for (int m = 0; m < LevelRules::kMaps; ++m) {
    // The map cards share one place and start hidden; Refresh switches on the one of the current
    // map. The miniature is numbered from 1, hence m + 1.
    rf::Object* card =
        menuart::AddMapMiniature(root, "MapCard" + std::to_string(m + 1), {kCardX, kCardY}, kCardSize, m + 1);
    card->GetComponent<rf::Image>()->borderWidth = 4;
    card->GetComponent<rf::Image>()->borderColor = ui::Palette::kPanelEdge;
    card->SetActive(false);
    manager->mapCards.push_back(card);
  }
  rf::Image* band = menuart::AddCard(root, "MapNameBand", {kCardX, -85}, {kCardSize.x, 78},
                                     rf::Color::Rgb(0x22365f), rf::Color::Rgb(0x111a33), 18);
  band->raycastTarget = false;
  manager->txtMapName =
      ui::AddLabel(root, "txtMapName", "", {kCardX, -70}, 36, ui::Palette::kText, true, 440);
  manager->txtMapName->outlineWidth = 2;
  manager->txtMapSub =
      ui::AddLabel(root, "txtMapSub", "", {kCardX, -103}, 20, ui::Palette::kTextDim, false, 440);
  manager->txtMapStars =
      ui::AddLabel(root, "txtMapStars", "", {kCardX + 160, kCardY + 108}, 26, ui::Palette::kGold, true, 160);
  manager->txtMapStars->outlineWidth = 2;
  manager->txtMapLocked =
      ui::AddLabel(root, "txtMapLocked", "", {kCardX, kCardY + 20}, 28, ui::Palette::kText, true, 420);
  manager->txtMapLocked->outlineWidth = 3;
  // The lock is a child of the label's object, so Refresh shows and hides the two with one call.
  menuart::AddLock(manager->txtMapLocked->Owner(), "MapLock", {0, 64}, 70);
  // A transparent image as large as the card gives the swipe its area. It is added after the cards
  // and lies over them.
  auto* pad = ui::AddImage(root, "MapSwipe", {kCardX, kCardY}, kCardSize, rf::Color{0, 0, 0, 0})
                  ->Owner()
                  ->AddComponent<SwipePad>();
  pad->onNext = [manager] { manager->NextMap(); };
  pad->onPrevious = [manager] { manager->PrevMap(); };
  ui::AddPressButton(root, "btnPrevMap", "<", {kCardX - 275, kCardY}, {60, 110}, ui::Palette::kCalm,
                     [manager] { manager->PrevMap(); });
  ui::AddPressButton(root, "btnNextMap", ">", {kCardX + 275, kCardY}, {60, 110}, ui::Palette::kCalm,
                     [manager] { manager->NextMap(); });
  for (int m = 0; m < LevelRules::kMaps; ++m) {
    // The dots begin at -400 and step by 30. Five of them are centred under the card at -340;
    // another number of maps needs another start.
    rf::Image* dot = ui::AddImage(root, "MapDot" + std::to_string(m + 1), {kCardX - 60 + 30.0f * m, -150},
                                  {16, 16}, ui::Palette::kTextDim);
    dot->shape = rf::ImageShape::Ellipse;
    dot->raycastTarget = false;
    manager->dots.push_back(dot);
  }

  // The mode tabs.
  for (int i = 0; i < 4; ++i) {
    MODE mode = kModes[i];
    // The tabs stand at -177, -59, 59 and 177 from the card's centre; 112 wide and 118 apart, they
    // leave gaps of 6. The handler captures its mode by value, as the loop variable is gone by the
    // time of a click.
    rf::Button* tab =
        ui::AddPressButton(root, "btnMode" + std::string(EnumName(mode)), LevelRules::ModeTitle(mode),
                           {kCardX - 177 + 118.0f * i, -210}, {112, 56}, kModeColors[i],
                           [manager, mode] { manager->SetMode(mode); });
    if (auto* caption = tab->Owner()->GetComponentInChildren<rf::Label>()) {
      caption->fontSize = 20;
      caption->shrinkToFit = true;
    }
    menuart::AddLock(tab->Owner(), "ModeLock", {44, 18}, 26);
    manager->modeButtons.push_back(tab);
  }

  // Fifteen level buttons, five by three.
  rf::Object* grid = menuart::AddCard(root, "LevelGrid", {300, 20}, {620, 470}, rf::Color::Rgb(0x22365f),
                                      rf::Color::Rgb(0x111a33), 26)
                         ->Owner();
  // Turns an id from 0 into its place on the grid: the remainder by 5 is the column, the whole
  // quotient the row. Id 0 lies at {-236, 140}, id 7 at {0, -5} and id 14 at {236, -150}.
  auto cell = [](int id) {
    return rf::Vec2{-236 + 118.0f * static_cast<float>(id % 5), 140 - 145.0f * static_cast<float>(id / 5)};
  };
  for (int id = 0; id < LevelRules::kLevels; ++id) {
    // The array and `id` count from 0, while the caption and ClickLevel count from 1.
    LevelButton& b = manager->levelButtons[static_cast<size_t>(id)];
    b.id = id;
    float x = cell(id).x;
    float y = cell(id).y;
    // The glow is created before its button and so lies behind it. At 126 against 104 it shows as
    // a rim of 11 on each side.
    rf::Image* glow = ui::AddImage(grid, "Glow" + std::to_string(id + 1), {x, y}, {126, 126},
                                   rf::Color{255, 214, 110, 110}, 32);
    glow->raycastTarget = false;
    b.glow = glow->Owner();
    b.btnLevel = ui::AddPressButton(grid, "btnLevel" + std::to_string(id + 1), "", {x, y}, {104, 104},
                                    ui::Palette::kCalm, [manager, id] { manager->ClickLevel(id + 1); });
    rf::Object* o = b.btnLevel->Owner();
    b.ImgBtn = o->GetComponent<rf::Image>();
    if (b.ImgBtn) {
      b.ImgBtn->gradient = true;
      b.ImgBtn->cornerRadius = 22;
    }
    b.txtLevel =
        ui::AddLabel(o, "txtLevel", std::to_string(id + 1), {0, 12}, 44, ui::Palette::kText, true, 100);
    b.txtLevel->outlineWidth = 3;
    b.Star = menuart::AddStars(o, "Star", {0, -32}, 3, 26, 28);
    b.lock = menuart::AddLock(o, "Lock", {0, -4}, 46);
  }
  // Each reward box stands on the way from its level to the next, in the free band above the
  // row, clear of the buttons (104 high in rows 145 apart).
  std::array<rf::Vec2, 3> boxAt{};
  for (size_t i = 0; i < boxAt.size(); ++i) {
    // Level 4 is id 3 at {118, 140} and the next is at {236, 140}, so the box stands at {177,
    // 211}. At 34 high it spans 194 to 228, above the buttons' top edge at 192 and below the
    // card's at 235. Only the first level's y is used, so a box must not belong to the last level
    // of a row.
    int id = LevelRewardManager::indexLevels[i] - 1;
    rf::Vec2 a = cell(id);
    rf::Vec2 b = cell(id + 1);
    boxAt[i] = {(a.x + b.x) * 0.5f, a.y + 71.0f};
  }
  manager->pageReward = PageReward::Build(grid, boxAt, {46, 34});
  // The quick way on: the furthest open level of the map and mode.
  manager->btnPlayNext = ui::AddPressButton(root, "btnPlayNext", "PLAY", {300, -270}, {360, 76},
                                            ui::Palette::kAction, [manager] { manager->Fight(); });
  manager->popupRoot = parent;
  root->SetActive(false);
  return manager;
}

void SelectLevelManager::Awake() {
  // A second panel removes its whole object and returns before the selection is announced, so the
  // first one stays in charge.
  if (instance && instance.Get() != this) {
    rf::Object::Destroy(Owner());
    return;
  }
  instance.Reset(this);
  LevelRules::OnSelectionCreated();
}

void SelectLevelManager::OnDestroy() {
  // Only the registered panel clears the handle; a duplicate that is destroyed leaves the first
  // one's handle alone.
  if (instance.Get() == this) instance.Reset();
}

void SelectLevelManager::Start() {
  // There are two ways in. After a won battle the last level brings back its map and mode;
  // otherwise the panel opens at the player's furthest place, with level 1 as the record until a
  // level is chosen.
  bool next = BadLogic::bNext && LevelData::CurrentLevel;
  if (next) {
    curLEVEL = *LevelData::CurrentLevel;
    // The record counts maps from 1 and the panel from 0: map 3 becomes index 2. The clamp keeps a
    // number outside the range from indexing past the map cards.
    currentMap = std::clamp(curLEVEL.iIDMap - 1, 0, LevelRules::kMaps - 1);
    currentMode = curLEVEL.Mode;
  } else {
    if (ChampionsSelect* heroes = links.Heroes("SelectLevelManager"); heroes && !heroes->CheckHeroReady())
      heroes->GetHeroBest();
    currentMap = LevelRules::FocusMap();
    currentMode = LevelRules::CurrentMode(LevelRules::MapId(currentMap));
    curLEVEL = LevelRules::Record(currentMap, currentMode, 1);
  }
  if (BadLogic::bTutorialFight) TutorialLevel::Create(Owner());
  SetSttLevelAll();
  started = true;
  if (next) {
    // Cleared as soon as the return is taken over, since OnShow does nothing while the flag is
    // set.
    BadLogic::bNext = false;
    FightNext();
    // Over the pre-battle panel that FightNext opened, so the news is seen first.
    if (LevelData::BUnlockNewMode) {
      // The flag is cleared before the pop-up is shown, so the news comes up once.
      LevelData::BUnlockNewMode = false;
      ShowUnlockMode();
    }
  }
}

void SelectLevelManager::OnShow() {
  if (BadLogic::bNext) return;  // Start does the return from a won battle
  // Each showing starts afresh from the focus map and its current mode, so a map the player had
  // only leafed to is not kept.
  if (ChampionsSelect* heroes = links.Heroes("SelectLevelManager"); heroes && !heroes->CheckHeroReady())
    heroes->GetHeroBest();
  currentMap = LevelRules::FocusMap();
  currentMode = LevelRules::CurrentMode(LevelRules::MapId(currentMap));
  curLEVEL = LevelRules::Record(currentMap, currentMode, 1);
  SetSttLevelAll();
}

void SelectLevelManager::ShowUnlockMode() {
  // The pop-up goes to the panel's parent, beside the panel rather than inside it. The panel
  // itself serves only if no parent was set.
  rf::Object* parent = popupRoot ? popupRoot : Owner();
  rf::Object* popup = rf::Templates::Instantiate(UIUnlockMode::kTemplatePath, parent);
  if (!popup) return;
  popup->SetName("UIUnlockMode");
  if (auto* unlock = popup->GetComponent<UIUnlockMode>()) unlock->Setup(LevelData::sub1, LevelData::sub2);
}

void SelectLevelManager::ChangeMap(int map) {
  // Wraps round at both ends. In C++ the remainder of a negative number is negative, so the map
  // count is added before the second remainder: with five maps, -1 gives -1, then 4, and stepping
  // back from the first map lands on the last.
  currentMap = ((map % LevelRules::kMaps) + LevelRules::kMaps) % LevelRules::kMaps;
  // The mode belongs to the map: the new map brings its own current mode instead of keeping the
  // tab chosen before.
  currentMode = LevelRules::CurrentMode(LevelRules::MapId(currentMap));
  curLEVEL = LevelRules::Record(currentMap, currentMode, 1);
  SetSttLevelAll();
}

void SelectLevelManager::NextMap() { ChangeMap(currentMap + 1); }

void SelectLevelManager::PrevMap() { ChangeMap(currentMap - 1); }

void SelectLevelManager::SetMode(MODE mode) {
  // The current mode and a mode still closed on this map change nothing, so the panel is not
  // redrawn for them.
  if (mode == currentMode || !LevelRules::ModeOpen(LevelRules::MapId(currentMap), mode)) return;
  currentMode = mode;
  // Only the mode of the record changes here; ClickLevel fetches the full record for the chosen
  // level.
  curLEVEL.Mode = mode;
  SetSttLevelAll();
}

void SelectLevelManager::SetSttLevelAll() { Refresh(); }

// Redraws the panel from the current map and mode alone, with nothing carried over from the last
// drawing, so it can follow any change. It is more than drawing: reward boxes that are due open in
// here, which can pay out.
void SelectLevelManager::Refresh() {
  std::string idMap = LevelRules::MapId(currentMap);
  for (size_t m = 0; m < mapCards.size(); ++m) mapCards[m]->SetActive(static_cast<int>(m) == currentMap);
  for (size_t m = 0; m < dots.size(); ++m) {
    bool on = static_cast<int>(m) == currentMap;
    dots[m]->color = on ? ui::Palette::kGold : rf::Color{90, 100, 124, 255};
    dots[m]->size = on ? rf::Vec2{20, 20} : rf::Vec2{14, 14};
  }
  MapConfig config = MapConfig::Load(currentMap + 1);
  // A map without a display name shows its id, so the band is not left blank.
  txtMapName->text = config.DisplayName.empty() ? idMap : config.DisplayName;
  txtMapSub->text = config.Sub;
  // Holds one state per level button, in the same order; the loop over the buttons below indexes
  // it by id. Fifteen levels with three stars each make the 45 in the text.
  auto page = LevelRules::Page(idMap, currentMode);
  int stars = 0;
  for (const LevelButtonState& s : page) stars += s.stars;
  txtMapStars->text = std::to_string(stars) + " / 45";
  // A highest level of 0 means the mode is closed here. The lock text, the play button and its
  // caption follow from this one value.
  bool open = LevelRules::MaxLevel(idMap, currentMode) > 0;
  txtMapLocked->Owner()->SetActive(!open);
  // currentMap counts from 0, which makes it the number of the map before: index 2 is the third
  // map and asks for a win on map 2.
  txtMapLocked->text = currentMode == MODE::Normal ? "Win map " + std::to_string(currentMap) + " to open"
                                                   : "Finish the mode before to open";
  for (size_t i = 0; i < modeButtons.size(); ++i) {
    MODE mode = kModes[i];
    bool modeOpen = LevelRules::ModeOpen(idMap, mode);
    rf::Button* tab = modeButtons[i];
    tab->interactable = modeOpen;  // the current one stays lit; choosing it again changes nothing
    if (auto* image = tab->Owner()->GetComponent<rf::Image>()) {
      // A closed mode gives up its own colour for the locked one. The current tab is then
      // lightened by a quarter and framed, whichever base it has.
      rf::Color base = modeOpen ? kModeColors[i] : menuart::Colors::kLocked;
      image->color = mode == currentMode ? rf::Color::Lerp(base, rf::Color::Rgb(0xffffff), 0.25f) : base;
      image->borderWidth = mode == currentMode ? 4 : 0;
      image->borderColor = ui::Palette::kText;
    }
    if (rf::Object* lock = tab->Owner()->FindChild("ModeLock")) lock->SetActive(!modeOpen);
  }
  if (auto* caption = btnPlayNext->Owner()->GetComponentInChildren<rf::Label>())
    caption->text =
        open ? "PLAY LEVEL " + std::to_string(LevelRules::FurthestLevel(idMap, currentMode)) : "LOCKED";
  btnPlayNext->interactable = open;
  for (size_t id = 0; id < levelButtons.size(); ++id) {
    LevelButton& b = levelButtons[id];
    const LevelButtonState& s = page[id];
    b.unlock = s.unlocked;
    b.current = s.current;
    b.starNum = s.stars;
    b.btnLevel->interactable = s.unlocked;
    if (b.ImgBtn) {
      // Locked is tested before current, here and for the lower shade, so a locked level is drawn
      // as locked whatever else its state says.
      b.ImgBtn->color = !s.unlocked ? menuart::Colors::kLocked
                        : s.current ? rf::Color::Rgb(0xf0a53a)
                                    : rf::Color::Rgb(0x4f8fe0);
      b.ImgBtn->gradientBottom = !s.unlocked ? menuart::Colors::kLockedBottom
                                 : s.current ? rf::Color::Rgb(0xb3561c)
                                             : rf::Color::Rgb(0x23457f);
    }
    b.glow->SetActive(s.current);
    b.lock->SetActive(!s.unlocked);
    // On a locked level the number and the stars make way for the lock, which stands in the same
    // spot.
    b.txtLevel->Owner()->SetActive(s.unlocked);
    for (StarShape* star : b.Star) star->Owner()->SetActive(s.unlocked);
    menuart::SetStars(b.Star, s.stars);
  }
  // Reward boxes of levels passed earlier that have not opened yet open over the page.
  LevelRewardManager::OpenDueBoxes(idMap, currentMode, LevelRules::MaxLevel(idMap, currentMode) - 1,
                                   Owner()->Parent());
  // The boxes are drawn after the due ones have opened, so a box claimed a moment ago already
  // shows as open. The call above gets the highest open level less one, the last level passed:
  // with level 5 open, that is 4.
  if (pageReward) pageReward->SetUp(idMap, currentMode, LevelRules::MaxLevel(idMap, currentMode));
}

void SelectLevelManager::ClickLevel(int idLevel) {
  std::string idMap = LevelRules::MapId(currentMap);
  // A closed mode has a highest level of 0, so every number is turned away here. FightNext relies
  // on this check too, as it passes its level on without testing the mode.
  if (idLevel < 1 || idLevel > LevelRules::MaxLevel(idMap, currentMode)) return;  // a locked level
  curLEVEL = LevelRules::Record(currentMap, currentMode, idLevel);
  // The map number and the level record are stored before the pre-battle panel opens, so the panel
  // finds the new choice. indexMap counts from 1 like the record, while SetFocusMap below takes
  // the index from 0.
  CacheScene::indexMap = curLEVEL.iIDMap;
  LevelData::CurrentLevel = curLEVEL;
  BeforePlayManager::ShowBeforePlay();
  LevelData::SetFocusMap(currentMap);
  if (BadLogic::bTutorialFight) {
    // Cleared at the first level chosen, so the walk-through step is taken once.
    BadLogic::bTutorialFight = false;
    TutorialLevel::ClickSelectLevel();
  }
}

// The play button's way in: it settles the hero first, then takes the same path as a click on the
// furthest open level.
void SelectLevelManager::Fight() {
  if (ChampionsSelect* heroes = links.Heroes("SelectLevelManager"); heroes && !heroes->CheckHeroReady())
    heroes->GetHeroBest();
  ClickLevel(LevelRules::FurthestLevel(LevelRules::MapId(currentMap), currentMode));
}

// The way on after a won battle: the hero list is moved to the current hero, without the readiness
// check that Fight makes, and the furthest level is opened.
void SelectLevelManager::FightNext() {
  if (ChampionsSelect* heroes = links.Heroes("SelectLevelManager")) heroes->ScrollToCurrentHero();
  ClickLevel(LevelRules::FurthestLevel(LevelRules::MapId(currentMap), currentMode));
}

}  // namespace game
