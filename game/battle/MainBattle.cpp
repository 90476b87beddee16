/*
 * Sets up the campaign battle scene. Register gives the scene manager a build function and a list
 * of preload steps; Build then takes a level from the launch options, clears state left by an
 * earlier battle, and creates the battle services, the player's spawn point, the HUD, the doors
 * and the panel layer. Components find their partners through raw pointers that Build fills in
 * once both sides exist, so the order of its steps matters. The chosen level and the tutorial and
 * try flags are static and reach the scene from outside.
 */
#include "game/battle/MainBattle.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/ArenaWatch.h"
#include "game/battle/AutoPlay.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleStarted.h"
#include "game/battle/CampaignManager.h"
#include "game/battle/DoorFight.h"
#include "game/battle/EffectManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/INFOGAME.h"
#include "game/battle/ItemManager.h"
#include "game/battle/PlayerSpawn.h"
#include "game/battle/PracticeArena.h"
#include "game/battle/Qel.h"
#include "game/battle/ReadyManager.h"
#include "game/data/LevelData.h"
#include "game/economy/CharacterUI.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BattlePhase.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PropertisContact.h"
#include "game/services/QelRemote.h"
#include "game/shell/CacheScene.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/RequireService.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"
#include "game/skills/SlowmotionManager.h"
#include "game/weapons/FightServicesCheck.h"
#include "game/weapons/PlayerWeaponPick.h"
#include "game/weapons/WeaponManager.h"

namespace game {
namespace {

// The enemy's bar at the top right, and the queue's icons below it.
void BuildEnemyBar(rf::Object* hud, EnemyManager* enemies) {
  // AddHealthBar fills `bar` with the pieces it creates, and the enemy manager receives pointers
  // to them. The HUD objects must therefore live as long as the manager uses them.
  HealthBarParts bar;
  rf::Object* group =
      BattleHud::AddHealthBar(hud, "EnemyHealth", {420, 300}, rf::Color::Rgb(0xe53935), "Enemy", &bar);
  // A thin second bar under the main one: the enemy's health at a glance from the edge.
  rf::Image* trail = ui::AddImage(group, "Fill1", {0, -19}, {370, 5}, rf::Color::Rgb(0xff8a65), 2);
  trail->raycastTarget = false;
  enemies->imgFill = bar.fill;
  enemies->imgFill1 = trail;
  enemies->imgFillEffect = bar.flash;
  enemies->textHp = bar.text;
  enemies->textRatio = bar.ratio;
  rf::Object* status = hud->CreateChild("rectStatus");
  status->SetLocalPosition({420, 238});
  enemies->rectStatus = status;
}

}  // namespace

// Reads "mapN/MODE/L" in full or answers nullopt. "map2/Hard/7" has slashes at 4 and 9, which
// gives map "map2" with number 2, mode Hard and level 7.
std::optional<LEVEL> MainBattle::ParseLevel(std::string_view text) {
  size_t a = text.find('/');
  // A missing first slash makes `b` npos as well, so the one test below covers both slashes.
  size_t b = a == std::string_view::npos ? a : text.find('/', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  std::string_view map = text.substr(0, a);
  std::string_view mode = text.substr(a + 1, b - a - 1);
  std::string_view level = text.substr(b + 1);
  int mapNumber = 0;
  int levelNumber = 0;
  // Exactly four characters leave room for a single digit, which also makes reading index 3 below
  // valid.
  if (map.size() != 4 || map.substr(0, 3) != "map") return std::nullopt;
  if (std::from_chars(map.data() + 3, map.data() + 4, mapNumber).ec != std::errc() || mapNumber < 1 ||
      mapNumber > 5) {
    return std::nullopt;
  }
  auto parsedMode = EnumParse<MODE>(mode);
  // A mode name that parses but has the value 0 is refused like an unknown one.
  if (!parsedMode || EnumValue(*parsedMode) == 0) return std::nullopt;
  // The number must use up the rest of the text: "7x" stops early and is refused, and so is "7/1",
  // because a third slash stays in this part. An empty part fails with an error code.
  auto [end, ec] = std::from_chars(level.data(), level.data() + level.size(), levelNumber);
  if (ec != std::errc() || end != level.data() + level.size() || levelNumber < 1 ||
      levelNumber > LevelData::MaxLevelMap) {
    return std::nullopt;
  }
  return LEVEL{std::string(map), mapNumber, *parsedMode, levelNumber};
}

void MainBattle::ApplyLaunchLevel() {
  if (LaunchOptions::level.empty()) {
    // Started directly with nothing chosen: a new player's first fight is the tutorial's.
    if (!LevelData::CurrentLevel && ReadyManager::TutorialPending()) BadLogic::bTutorial = true;
    // With no launch level, a level chosen before the scene was opened stays as it is.
    return;
  }
  std::optional<LEVEL> level = ParseLevel(LaunchOptions::level);
  if (!level) {
    // A malformed option changes nothing: the current level and both flags keep their values.
    rf::Log::Error("Main: --level \"" + LaunchOptions::level + "\" is not mapN/MODE/L");
    return;
  }
  LevelData::CurrentLevel = *level;
  CacheScene::indexMap = level->iIDMap;
  // These flags are static and could still be set from an earlier fight; a level named at launch
  // is played as neither a tutorial nor a try.
  BadLogic::bTutorial = false;
  BadLogic::bTryLevel = false;
}

void MainBattle::Register() {
  rf::SceneDefinition definition;
  definition.name = std::string(SceneNameText(SceneName::Main));
  definition.buildIndex = static_cast<int>(SceneName::Main);
  definition.build = [](rf::Scene& scene) { Build(scene); };
  // While the loading bar runs: the fighters' definitions are read, a few heroes a frame.
  definition.preload = [] {
    constexpr int kHeroesPerStep = 3;
    std::vector<std::function<void()>> steps;
    for (int first = 1; first <= CharacterUI::kHeroes; first += kHeroesPerStep) {
      // `first` is captured by value because the steps run after this loop has ended. With 17
      // heroes the steps would start at 1, 4, 7, 10, 13 and 16, and the bound on `id` cuts the
      // last one to two heroes.
      steps.emplace_back([first] {
        for (int id = first; id < first + kHeroesPerStep && id <= CharacterUI::kHeroes; ++id) {
          auto hero = static_cast<CharacterID>(id);
          // Each hero is read in two forms, as the player's fighter and as an enemy; the results
          // are not used here, the calls are made for the loading they cause.
          FighterTemplates::Spec(FighterTemplates::HeroTemplatePath(hero));
          FighterTemplates::Spec(FighterTemplates::EnemyTemplatePath(hero, QelRemote::ShowZombie));
        }
      });
    }
    return steps;
  };
  rf::SceneManager::Register(std::move(definition));
}

void MainBattle::Build(rf::Scene& scene) {
  FighterLayers::Ensure();
  ApplyLaunchLevel();
  // Statics outlive a scene, so they are reset before any component of the new battle is added and
  // can read them.
  SlowmotionManager::ResetStatics();
  PlayerLogic::Reset();
  BadLogic::bReady = false;

  BattleHud::AddCamera(scene, PracticeArena::kHalfWidth, PracticeArena::kCeiling);

  // The battle's services, in the order they wake: the level is chosen before the map is drawn.
  rf::Object* battle = scene.CreateObject("Battle");
  battle->AddComponent<BattlePhase>();
  battle->AddComponent<ArenaWatch>();
  auto* logic = battle->AddComponent<LogicEnemy>();
  logic->ModeGame_ = ModeGame::Single;
  auto* spawner = battle->AddComponent<EnemySpawner>();
  for (rf::Vec2 p : kSpawnPoints) spawner->posStart.push_back(p);
  battle->AddComponent<BackgroundManager>();
  battle->AddComponent<SlowmotionManager>();
  battle->AddComponent<EffectManager>();
  battle->AddComponent<PropertisContact>();
  auto* weapons = battle->AddComponent<WeaponManager>();
  battle->AddComponent<PlayerWeaponPick>();
  FightServicesCheck::AddTo(*battle, SceneNameText(SceneName::Main), true);
  auto* enemies = battle->AddComponent<EnemyManager>();
  // The enemy logic is added before the enemy manager, so the two can be joined only now.
  logic->Wire(*enemies);
  auto* campaign = battle->AddComponent<CampaignManager>();
  auto* end = battle->AddComponent<INFOGAME>();
  battle->AddComponent<Qel>();
  auto* report = battle->AddComponent<BattleReport>();
  battle->AddComponent<BattleStarted>();
  // The spawner comes earlier than the weapon and enemy managers it uses, so its links are set
  // after all of them exist. A service inserted above needs its pointers filled here too.
  spawner->enemies = enemies;
  spawner->weapons = weapons;
  end->enemies = enemies;
  end->report = report;
  campaign->end = end;

  rf::Object* spawn = scene.CreateObject("PlayerSpawn");
  auto* playerSpawn = spawn->AddComponent<PlayerSpawn>();
  playerSpawn->posStart = {kPlayerX, PracticeArena::kFloorTop};

  // The HUD, then the doors over it, then the panel layer over everything.
  rf::Object* hud = scene.CreateObject("HUD");
  BattleHud::AddFighterControls(hud);
  BuildEnemyBar(hud, enemies);
  rf::Label* clock = ui::AddLabel(hud, "BattleClock", "00:00", {0, 318}, 34, ui::Palette::kText, true, 200);
  clock->outlineWidth = 2;
  // The slow-motion service was added long before the HUD, so it gets the clock label here, once
  // the label exists.
  battle->GetComponent<SlowmotionManager>()->textTime.Reset(clock);
  ItemManager::Create(scene, hud);
  // The first fight's lessons need the arena in view: its doors stand open.
  if (!ReadyManager::TutorialPending()) DoorFight::Create(scene.CreateObject("Doors"));
  rf::Object* ui = scene.CreateObject("UI");
  if (RequireService(parts.pauseControl ? &parts.pauseControl : nullptr, "Main",
                     "MainBattle::parts.pauseControl"))
    parts.pauseControl(hud, ui);
  end->rectHUD = ui;
  end->rectUI = ui;
  campaign->UI = ui;

  auto* ready = battle->AddComponent<ReadyManager>();
  ready->rectUI = ui;
  if (LaunchOptions::autoplay) {
    // The target is asked for on each call rather than stored, so autoplay follows the queue when
    // the current enemy changes. The captured manager sits on the same object as AutoPlay, and the
    // argument is ignored.
    battle->AddComponent<AutoPlay>()->fightTarget = [enemies](rf::Object*) {
      return enemies->CurrentEnemy();
    };
  }
}

}  // namespace game
