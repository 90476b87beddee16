/*
 * Builds a self-contained sparring scene and then keeps it running. Build lays out the camera and
 * ground, adds the services, then the HUD and finally the fighters, and returns the director
 * component that holds references to them. From then on Update polls the fighters' status: a
 * dummy's fall is counted once, a delayed routine puts a replacement in the same slot, and the
 * enemy health bar follows the nearest dummy still fighting. SpawnFighter needs only a scene and a
 * template path, so the battle's player spawner uses it too.
 */
#include "game/battle/PracticeArena.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleHud.h"
#include "game/battle/CameraControl.h"
#include "game/battle/EffectManager.h"
#include "game/battle/MapArenasKit.h"
#include "game/battle/UIItem.h"
#include "game/data/CharacterData.h"
#include "game/data/SettingData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/ButtonSkill.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/FighterTemplates.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/JoystickSetting.h"
#include "game/fighter/LogicEnemy.h"
#include "game/fighter/PlayerManager.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/RequireService.h"
#include "game/shell/SceneName.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/weapons/FightServicesCheck.h"
#include "game/weapons/PlayerButtonConnect.h"
#include "game/weapons/PlayerWeaponPick.h"
#include "game/weapons/WeaponManager.h"

namespace game {
namespace {

// Multiplied by the dummies plus the hero: one dummy reserves room for 16 calls, and 21 dummies
// for 176, which covers the measured peak of 148.
constexpr size_t kShortRoutinesPerFighter = 8;

rf::ShapeRenderer* AddScenery(rf::Object* parent, const std::string& name, rf::ShapeKind kind,
                              rf::Vec2 position, rf::Vec2 size, rf::Color color, const char* layer,
                              int order) {
  return rf::AddShapeChild(parent, name, kind, position, size, color, layer, order);
}

}  // namespace

void PracticeArena::BuildFrame(rf::Scene& scene) {
  rf::Object* arena = scene.CreateObject("Arena");
  float floor = PracticeArena::kFloorTop;
  // Far scenery: a dusk sky band, hills and a moon.
  AddScenery(arena, "SkyGlow", rf::ShapeKind::Box, {0, floor + 9}, {90, 10}, rf::Color::Rgb(0x3d4f78),
             "Background", 0);
  AddScenery(arena, "Moon", rf::ShapeKind::Circle, {9, 8}, {3.2f, 3.2f}, rf::Color::Rgb(0xf3e9c6),
             "Background", 1);
  for (int i = 0; i < 7; ++i) {
    float x = -30 + 10 * static_cast<float>(i);
    // The factor (i * 3) % 4 runs 0, 3, 2, 1 and repeats, so the hills measure 14, 29, 24, 19, 14
    // and so on, uneven but the same in every run. Each centre is sunk below the floor by 0.3 of
    // its size.
    float s = 14 + 5 * static_cast<float>((i * 3) % 4);
    AddScenery(arena, "Hill" + std::to_string(i), rf::ShapeKind::Circle, {x, floor - s * 0.3f}, {s, s},
               rf::Color::Rgb(i % 2 ? 0x24324f : 0x2a3b5a), "Background", 2);
  }
  // The frame: floor, walls and ceiling.
  float w = PracticeArena::kHalfWidth;
  // The centre lies half the block's height of 20 below the floor line, so its top edge falls
  // exactly on kFloorTop. Change the height and the offset together.
  arena::Block(arena, "Ground", {0, floor - 10}, {2 * w + 8, 20}, rf::Color::Rgb(0x4a3b2c));
  AddScenery(arena, "Grass", rf::ShapeKind::Box, {0, floor - 0.15f}, {2 * w + 8, 0.3f},
             rf::Color::Rgb(0x5f8f3a), "Default", 1);
  // The walls are 2 thick and centred 1 outside the half width, which puts their inner faces at
  // -17 and 17.
  arena::Block(arena, "WallLeft", {-w - 1, 10}, {2, 60}, rf::Color::Rgb(0x3a3f4b));
  arena::Block(arena, "WallRight", {w + 1, 10}, {2, 60}, rf::Color::Rgb(0x3a3f4b));
  // Centred 1 above kCeiling with a height of 2, so the underside is at 13; the width of 38
  // reaches the outer faces of both walls.
  arena::Block(arena, "Ceiling", {0, PracticeArena::kCeiling + 1}, {2 * w + 4, 2}, rf::Color::Rgb(0x3a3f4b));
}

CharacterID PracticeArena::LaunchHero() {
  if (!LaunchOptions::hero.empty()) {
    // A name that parses to None is treated like an unknown one: it is logged and the profile
    // decides. C1 is the last resort when the profile's id does not parse either.
    if (auto id = EnumParse<CharacterID>(LaunchOptions::hero); id && *id != CharacterID::None) return *id;
    rf::Log::Warning("Practice: unknown hero \"" + LaunchOptions::hero + "\"; the profile's hero fights");
  }
  auto current = EnumParse<CharacterID>(CharacterData::CurrentCharacterID());
  return current && *current != CharacterID::None ? *current : CharacterID::C1;
}

void PracticeArena::Register() {
  rf::SceneDefinition definition;
  definition.name = kSceneName;
  definition.buildIndex = kBuildIndex;
  // The hero is picked when the scene is built, not when it is registered, so a later change of
  // the profile's hero is picked up by the next build.
  definition.build = [](rf::Scene& scene) {
    ArenaOptions options;
    options.hero = LaunchHero();
    Build(scene, options);
  };
  rf::SceneManager::Register(std::move(definition));
}

rf::Object* PracticeArena::SpawnFighter(rf::Scene& scene, const std::string& path, float x, float scale) {
  // Placed and scaled before it wakes, so its bodies and colliders are made at that size.
  rf::ConstructionScope wakeTogether;
  rf::Object* fighter = rf::Templates::InstantiateInScene(path, scene);
  if (!fighter) return nullptr;
  float standOffset = 3.4f;
  if (rf::Object* only = fighter->FindChild("onlyGround")) {
    auto* circle = only->GetComponent<rf::CircleCollider>();
    // Distance from the fighter's origin down to the lowest point of its ground circle. With the
    // child at y -3 and a radius of 0.4 it is 3.4; at scale 2 the fighter is then placed at -6 +
    // 6.8 + 0.02 = 0.82. The extra 0.02 leaves a small gap above the ground.
    standOffset = -(only->LocalPosition().y - (circle ? circle->Radius() : 0));
  }
  fighter->SetLocalScale({scale, scale});
  fighter->SetPosition({x, kFloorTop + standOffset * scale + 0.02f});
  return fighter;
}

PracticeArena* PracticeArena::Build(rf::Scene& scene, const ArenaOptions& options) {
  FighterLayers::Ensure();
  // Dummies stand still: no battle is on (a campaign battle before may have left it set).
  BadLogic::bReady = false;
  BattleHud::AddCamera(scene, kHalfWidth, kCeiling);
  BuildFrame(scene);
  rf::Object* services = scene.CreateObject("PracticeArena");
  services->AddComponent<LogicEnemy>();
  services->AddComponent<EffectManager>();
  auto* contact = services->AddComponent<PropertisContact>();
  services->AddComponent<WeaponManager>();
  services->AddComponent<PlayerWeaponPick>();
  FightServicesCheck::AddTo(*services, kSceneName, false);
  auto* director = services->AddComponent<PracticeArena>();
  director->options = options;
  // The item buttons drive this scene's switchboard, wired here rather than looked up per tap.
  director->contact_.Reset(RequireService(contact, kSceneName, "PropertisContact"));

  // Must follow the setting of contact_, because the item buttons copy that reference while the
  // HUD is built.
  if (options.hud) director->BuildHud(scene);

  std::string heroPath = FighterTemplates::HeroTemplatePath(options.hero);
  director->player.Reset(SpawnFighter(scene, heroPath, options.playerX));
  // An explicit position list sets the count and may give zero dummies; the plain number is raised
  // to at least 1.
  int count = options.enemyX ? static_cast<int>(options.enemyX->size()) : std::max(1, options.enemies);
  // In the default row dummy 0 stands at 7, dummy 1 at 4.4 and dummy 7 at -11.2; dummy 8 starts
  // over at 8.3, half a step beside dummy 0.
  for (int i = 0; i < count; ++i) {
    // Dummies stand in a row from the right; more than a few overlap in pairs, which keeps a
    // crowd on screen.
    float x = options.enemyX ? (*options.enemyX)[static_cast<size_t>(i)]
                             : 7 - 2.6f * static_cast<float>(i % 8) + (i >= 8 ? 1.3f : 0);
    // spawnX_, enemies and counted_ share one index per dummy. A spawn that fails still takes its
    // slot with an empty reference, so the later slots keep matching their positions.
    director->spawnX_.push_back(x);
    director->enemies.emplace_back(
        SpawnFighter(scene, FighterTemplates::EnemyTemplatePath(options.enemy), x));
  }
  director->counted_.assign(director->enemies.size(), false);
  // A brawl keeps a handful of short routines per fighter waiting at once (delayed calls, hit
  // flashes, fades: 148 at the peak of the step bench's 22-fighter fight), in frames the size
  // of a delayed call's: room for them before the first blow.
  TaskUtil::ReserveCalls(kShortRoutinesPerFighter * static_cast<size_t>(count + 1));
  return director;
}

void PracticeArena::BuildHud(rf::Scene& scene) {
  rf::Object* hud = scene.CreateObject("HUD");
  FighterControls controls = BattleHud::AddFighterControls(hud);
  joyLeft = controls.joyLeft;
  swingButton = controls.swingButton;
  HealthBarParts enemyBar;
  BattleHud::AddHealthBar(hud, "EnemyHealth", {420, 300}, rf::Color::Rgb(0xe53935), "Dummy", &enemyBar);
  enemyFill = enemyBar.fill;
  enemyLabel = enemyBar.text;
  enemyRatio = enemyBar.ratio;

  // Items to try, the side switch, a restart and the way out.
  struct Entry {
    const char* name;
    const char* caption;
    std::function<void()> action;
  };
  // Each item button keeps its own copy of the switchboard reference and tests it at the tap, so a
  // tap on an empty reference does nothing.
  std::vector<Entry> entries = {
      {"btnHeal", "Heal",
       [contact = contact_] {
         if (contact) contact->RestoreHealth();
       }},
      {"btnShield", "Shield",
       [contact = contact_] {
         if (contact) contact->ActiveShield();
       }},
      {"btnSpeed", "Speed",
       [contact = contact_] {
         if (contact) contact->UpSpeed();
       }},
      {"btnPower", "Power",
       [contact = contact_] {
         if (contact) contact->UpATK();
       }},
      {"btnSide", "Stick side",
       [] {
         SettingData::SetJoyLeft(!SettingData::JoyLeft());
         EventDispatcher::Post(EventID::ChangeSetting);
       }},
      {"btnRestart", "Restart", [] { rf::SceneManager::LoadScene(kSceneName); }},
      {"btnMenu", "Menu", [] { Manager::Instance()->LoadScene(SceneName::Menu, true); }},
  };
  // Seven buttons 128 apart run from -384 to 384, centred on the screen's middle; a width of 118
  // leaves gaps of 10. Adding an entry means shifting this start by 64 to stay centred.
  float x = -3 * 128.0f;
  for (const Entry& e : entries) {
    ui::AddButton(hud, e.name, e.caption, {x, 225}, {118, 46}, ui::Palette::kCalm, e.action);
    x += 128;
  }
  ui::AddLabel(hud, "Hint", "Drag the stick (or arrows / WASD) to fly into the dummy; Swing swings an arm",
               {0, -330}, 22, ui::Palette::kTextDim, false, 1200);
  // Placed once by hand, since the listener below hears only later changes. The side button posts
  // that event after flipping the setting, which moves the swing button without rebuilding the
  // HUD.
  PlaceButtons();
  onSetting_ = EventDispatcher::Listen(EventID::ChangeSetting, [this](const EventParam&) { PlaceButtons(); });
}

void PracticeArena::PlaceButtons() { BattleHud::PlaceSwingButton(swingButton); }

rf::Object* PracticeArena::CurrentEnemy() const {
  rf::Object* best = nullptr;
  float bestDistance = 1e9f;
  // While there is no hero, as between the removal of a fallen one and its replacement, distances
  // are measured from the world origin.
  rf::Vec2 from = player ? player->Position() : rf::Vec2{};
  for (const auto& enemy : enemies) {
    if (!enemy) continue;
    auto* status = enemy->GetComponent<StatusDz>();
    // Only a status that reports the fight as over rules a dummy out; one without a StatusDz still
    // counts as a candidate. On equal distances the earlier slot wins.
    if (status && status->bOver) continue;
    float d = rf::Vec2::Distance(enemy->Position(), from);
    if (d < bestDistance) {
      bestDistance = d;
      best = enemy.Get();
    }
  }
  return best;
}

void PracticeArena::Update() {
  // A fallen hero gets up again in a practice: a fresh one 3 s of real time later.
  if (options.respawn && player && !playerRespawning_) {
    auto* status = player->GetComponent<StatusDz>();
    if (status && status->bOver) {
      // Raised before the routine starts, because the fallen hero stays over for the whole wait
      // and every frame would otherwise start another respawn.
      playerRespawning_ = true;
      StartRoutine(RespawnPlayer());
    }
  }
  for (size_t i = 0; i < enemies.size(); ++i) {
    rf::Object* enemy = enemies[i].Get();
    auto* status = enemy ? enemy->GetComponent<StatusDz>() : nullptr;
    // A fallen dummy stays in its slot during the wait, so the flag is what keeps one fall from
    // adding a kill per frame. Without respawn the flag stays set for good.
    if (!status || !status->bOver || counted_[i]) continue;
    counted_[i] = true;
    ++kills;
    if (options.respawn) StartRoutine(Respawn(static_cast<int>(i)));
  }
  if (enemyFill) {
    rf::Object* enemy = CurrentEnemy();
    auto* health = enemy ? enemy->GetComponent<HealthScript>() : nullptr;
    // With no dummy left fighting, the bar and the percentage show zero and the label says so,
    // until a replacement arrives.
    enemyFill->fillAmount = health ? health->Ratio() : 0;
    if (enemyRatio) enemyRatio->text = ui::PercentText(health ? health->Ratio() : 0);
    if (enemyLabel)
      enemyLabel->text = health ? "Dummy " + HealthScript::NumberText(health->health) : "Dummy down";
  }
}

rf::Routine PracticeArena::RespawnPlayer() {
  co_await rf::WaitForSecondsRealtime{kRespawnSeconds};
  rf::Scene* scene = Owner()->GetScene();
  // The scene is asked for again after the wait; without one there is nowhere to spawn.
  if (!scene) co_return;
  if (rf::Object* old = player.Get()) rf::Object::Destroy(old);
  // Gone first, so the new hero's services (the weapon swing) are the scene's again.
  co_await rf::NextFrame{};
  player.Reset(SpawnFighter(*scene, FighterTemplates::HeroTemplatePath(options.hero), options.playerX));
  // Cleared only once the new hero is in place. If the spawn failed, player is empty and Update
  // makes no further attempt.
  playerRespawning_ = false;
}

rf::Routine PracticeArena::Respawn(int slot) {
  co_await rf::WaitForSecondsRealtime{kRespawnSeconds};
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) co_return;
  // The replacement uses the position stored for the slot, not the place where the old dummy fell.
  rf::Object* fresh = SpawnFighter(*scene, FighterTemplates::EnemyTemplatePath(options.enemy),
                                   spawnX_[static_cast<size_t>(slot)]);
  enemies[static_cast<size_t>(slot)].Reset(fresh);
  // Cleared together with the swap so that the new dummy's fall counts. Clearing it during the
  // wait would let Update count the old one again.
  counted_[static_cast<size_t>(slot)] = false;
}

}  // namespace game

namespace game {}  // namespace game
