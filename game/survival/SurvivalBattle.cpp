/*
 * Registers the survival scene and assembles it from code whenever it is built. Build clears
 * static state first, then hangs the fight's components on one "Battle" object and joins them with
 * raw pointers: the manager and the spawner point at each other, the listener points at the
 * manager, and the HUD's labels are handed to the manager that writes them. Arena, HUD and pop-up
 * parent are separate objects. Because of this wiring a component has to be added before the line
 * that passes it on.
 */
#include "game/survival/SurvivalBattle.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsHealth.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/AutoPlay.h"
#include "game/battle/BattleHud.h"
#include "game/battle/EffectManager.h"
#include "game/battle/MapArenasKit.h"
#include "game/battle/PlayerSpawn.h"
#include "game/battle/PracticeArena.h"
#include "game/battle/ReadyManager.h"
#include "game/data/CharacterLibrary.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PropertisContact.h"
#include "game/menus/MenuCantro.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"
#include "game/skills/SlowmotionManager.h"
#include "game/survival/PitKeeper.h"
#include "game/survival/SurvivalBot.h"
#include "game/survival/SurvivalListener.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"
#include "game/survival/UIRevival.h"
#include "game/survival/UISurvivalWin.h"
#include "game/weapons/FightServicesCheck.h"
#include "game/weapons/PlayerWeaponPick.h"
#include "game/weapons/WeaponManager.h"

namespace game {
namespace {

// Enemies are drawn on ten layers in turn, each above the one before, under the effects.
void EnsureEnemyLayers() {
  // "p10" is the last of the split layers, so finding it means an earlier build has already done
  // the work. The literal goes with kLayers = 10; change both together.
  if (rf::SortingLayers::Exists("p10")) return;
  std::vector<std::string> names;
  // The whole ordered list is rebuilt so that the new layers take the place of "p1" and their
  // neighbours keep their order: A, p1, B becomes A, p1 to p10, B. A list without "p1" comes out
  // unchanged.
  for (const std::string& name : rf::SortingLayers::Names()) {
    if (name == "p1") {
      for (int i = 1; i <= SurvivalManager::kLayers; ++i) names.push_back("p" + std::to_string(i));
    } else {
      names.push_back(name);
    }
  }
  rf::SortingLayers::SetNames(std::move(names));
}

// The survival pit: a night arena under a red moon, with stone pillars behind the fight and
// no hazards (ten enemies are danger enough). The gravity flips at y = 0: the ceiling is a floor.
void BuildArena(rf::Scene& scene) {
  rf::Object* pit = scene.CreateObject("SurvivalArena");
  arena::Sky(pit, rf::Color::Rgb(0x0b0d1f), rf::Color::Rgb(0x3a1d3d));
  arena::Shape(pit, "Moon", rf::ShapeKind::Circle, {-9, 7}, {4, 4}, rf::Color::Rgb(0xd9534f), "Background",
               1);
  arena::Shape(pit, "MoonGlow", rf::ShapeKind::Circle, {-9, 7}, {6, 6}, rf::Color{217, 83, 79, 50},
               "Background", 1);
  for (int i = 0; i < 7; ++i) {
    // Seven pillars at x = -15, -10 and so on up to 15, in two alternating shades. Caps and bases
    // lie 8.7 above and below the pillar centre at 3.5 (12.2 and -5.2) and use order 3, one more
    // than the shafts.
    float x = -15 + 5 * static_cast<float>(i);
    rf::Color stone = rf::Color::Rgb(i % 2 ? 0x2b2540 : 0x322b4a);
    arena::Shape(pit, "Pillar" + std::to_string(i), rf::ShapeKind::Box, {x, 3.5f}, {1.6f, 19}, stone,
                 "Background", 2);
    arena::Shape(pit, "PillarCap" + std::to_string(i), rf::ShapeKind::Box, {x, 12.2f}, {2.4f, 0.8f},
                 rf::Color::Rgb(0x463c63), "Background", 3);
    arena::Shape(pit, "PillarBase" + std::to_string(i), rf::ShapeKind::Box, {x, -5.2f}, {2.4f, 0.8f},
                 rf::Color::Rgb(0x463c63), "Background", 3);
  }
  // The line where the pull turns round.
  arena::Shape(pit, "GravityLine", rf::ShapeKind::Box, {0, 0}, {34, 0.08f}, rf::Color{255, 214, 102, 60},
               "Background", 4);
  // The first two colours repeat the ones given to the sky above, so a change of sky has to be
  // made in both places.
  arena::Palette palette{rf::Color::Rgb(0x0b0d1f), rf::Color::Rgb(0x3a1d3d), rf::Color::Rgb(0x2d2233),
                         rf::Color::Rgb(0xa37b45), rf::Color::Rgb(0x1c1726)};
  arena::Frame(pit, palette);
}

// Fills the manager's HUD pointers; the manager does not own the labels and rewrites their text as
// the run goes on. The starting texts agree with a fresh run: turn index 0 is shown as 1, and no
// enemy is alive yet.
void BuildHud(rf::Object* hud, SurvivalManager* manager) {
  HealthBarParts bar;
  BattleHud::AddHealthBar(hud, "EnemyHealth", {420, 300}, rf::Color::Rgb(0xe53935), "Enemy", &bar);
  manager->imgHp = bar.fill;
  manager->textHp = bar.text;
  manager->textRatio = bar.ratio;
  rf::Object* panel = hud->CreateChild("SurvivalInfo");
  panel->SetLocalPosition({420, 232});
  rf::Image* back = ui::PutImage(panel, {380, 64}, rf::Color{8, 12, 24, 170}, 14);
  back->raycastTarget = false;
  manager->textTurn =
      ui::AddLabel(panel, "textTurn", "Turn: 1", {-110, 0}, 30, ui::Palette::kGold, true, 160);
  manager->textCount = ui::AddLabel(panel, "textCount", "0/10", {30, 0}, 30, ui::Palette::kText, true, 110);
  manager->textCoin = ui::AddLabel(panel, "textCoin", "0", {130, 0}, 30, ui::Palette::kGold, true, 110);
  manager->textCountEnemy =
      ui::AddLabel(hud, "textCountEnemy", "Count: 0", {420, 186}, 24, ui::Palette::kTextDim, false, 380);
}

}  // namespace

void SurvivalBattle::Register() {
  UISurvivalWin::RegisterTemplate();
  UIRevival::RegisterTemplate();
  rf::SceneDefinition definition;
  definition.name = std::string(SceneNameText(SceneName::Survival));
  definition.buildIndex = static_cast<int>(SceneName::Survival);
  definition.build = [](rf::Scene& scene) { Build(scene); };
  // Loads nothing by itself: it returns 17 steps, one for each character id from 1 to 17. The id
  // is captured by value because the loop variable is gone when a step runs.
  definition.preload = [] {
    std::vector<std::function<void()>> steps;
    for (int id = 1; id <= 17; ++id)
      steps.emplace_back([id] { CharacterLibrary::Get(static_cast<CharacterID>(id)); });
    return steps;
  };
  rf::SceneManager::Register(std::move(definition));
}

void SurvivalBattle::Build(rf::Scene& scene) {
  FighterLayers::Ensure();
  // Has to happen before an enemy is drawn, since the manager hands out the names "p1" to "p10"
  // without checking that they exist.
  EnsureEnemyLayers();
  // Statics outlive a scene, so what an earlier fight left in them would still hold when this one
  // starts.
  SlowmotionManager::ResetStatics();
  PlayerLogic::Reset();
  BadLogic::bReady = false;
  BadLogic::bTutorial = false;
  BadLogic::bTryLevel = false;

  BattleHud::AddCamera(scene, PracticeArena::kHalfWidth, PracticeArena::kCeiling);
  // Anything this far outside the pit has been flung out by the physics, not by the fight.
  rf::PhysicsHealth::SetBounds({{0, 3.5f}, {80, 60}});

  rf::Object* battle = scene.CreateObject("Battle");
  auto* logic = battle->AddComponent<LogicEnemy>();
  logic->ModeGame_ = ModeGame::Survival;
  auto* manager = battle->AddComponent<SurvivalManager>();
  // Wire takes the manager by reference, so both components must have been created by now.
  logic->Wire(*manager);
  auto* spawn = battle->AddComponent<SurvivalSpawn>();
  for (rf::Vec2 p : kSpawnPoints) spawn->posStart.push_back(p);
  manager->survivalSpawn = spawn;
  // The link runs both ways: the manager reads the turn, the stats and the kill count from the
  // spawner. Both sit on the "Battle" object.
  spawn->survival = manager;
  BuildArena(scene);
  battle->AddComponent<SlowmotionManager>();
  battle->AddComponent<EffectManager>();
  battle->AddComponent<PropertisContact>();
  battle->AddComponent<WeaponManager>();
  battle->AddComponent<PlayerWeaponPick>();
  FightServicesCheck::AddTo(*battle, SceneNameText(SceneName::Survival), true);
  auto* listener = battle->AddComponent<SurvivalListener>();
  // The listener's Start asks for this reference, so it is set as soon as the component exists.
  listener->survival = manager;
  battle->AddComponent<PitKeeper>();

  rf::Object* spawnPoint = scene.CreateObject("PlayerSpawn");
  spawnPoint->AddComponent<PlayerSpawn>()->posStart = {kPlayerX, PracticeArena::kFloorTop};

  rf::Object* hud = scene.CreateObject("HUD");
  BattleHud::AddFighterControls(hud);
  BuildHud(hud, manager);
  rf::Label* clock = ui::AddLabel(hud, "BattleClock", "00:00", {0, 318}, 34, ui::Palette::kText, true, 200);
  clock->outlineWidth = 2;
  // The clock label is made with the HUD but belongs to the slow-motion component's display, which
  // is why the HUD is built after that component is added.
  battle->GetComponent<SlowmotionManager>()->textTime.Reset(clock);
  rf::Object* ui = scene.CreateObject("UI");
  MenuCantro::Create(hud, ui);
  manager->_UI = ui;
  // Despite its name, rectHUD receives the "UI" object and not the HUD, so the result screen opens
  // under the same parent as the revival offer.
  listener->rectHUD = ui;

  auto* ready = battle->AddComponent<ReadyManager>();
  ready->rectUI = ui;
  if (LaunchOptions::autoplay) {
    auto* bot = battle->AddComponent<AutoPlay>();
    // Gives the bot the nearest enemy to the player as its target, or none while there is no
    // player. The spawner is captured as a raw pointer, which holds as long as both stay on
    // "Battle".
    bot->fightTarget = [spawn](rf::Object* player) {
      return player ? spawn->NearestEnemy(player->Position()) : nullptr;
    };
    bot->addSceneHelpers = [](rf::Object& owner) { owner.AddComponent<SurvivalBot>(); };
  }
}

}  // namespace game
