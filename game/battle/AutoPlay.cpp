#include "game/battle/AutoPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/battle/EnemyManager.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/PlayerButtonConnect.h"
#include "game/fighter/StatusDz.h"
#include "game/skills/FinishingTapper.h"
#include "game/survival/SurvivalBot.h"
#include "game/survival/SurvivalManager.h"
#include "game/survival/SurvivalSpawn.h"

namespace game {

void AutoPlay::Awake() {
  Owner()->AddComponent<FinishingTapper>();
  if (BadLogic::bSurvival) Owner()->AddComponent<SurvivalBot>();
}

rf::Object* AutoPlay::Player() const {
  rf::Scene* scene = Owner()->GetScene();
  rf::Object* player = scene ? scene->FindWithTag("Player") : nullptr;
  if (!player) return nullptr;
  auto* status = player->GetComponent<StatusDz>();
  return status && status->bOver ? nullptr : player;
}

rf::Object* AutoPlay::SteeringTarget() const {
  if (BadLogic::bReady) {
    if (SurvivalManager* survival = SurvivalManager::Instance(); survival && survival->survivalSpawn) {
      rf::Object* player = Player();
      return player ? survival->survivalSpawn->NearestEnemy(player->Position()) : nullptr;
    }
    if (EnemyManager* enemies = EnemyManager::Instance()) return enemies->CurrentEnemy();
    return nullptr;
  }
  rf::Scene* scene = Owner()->GetScene();
  return scene ? scene->FindObject("MyTarget") : nullptr;
}

rf::Vec2 AutoPlay::SteerToward(rf::Vec2 from, rf::Vec2 to) {
  rf::Vec2 d = to - from + rf::Vec2{0, 0.8f};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length < 1e-3f) return {};
  return {d.x / length, d.y / length};
}

void AutoPlay::Update() {
  TapButtons();
  rf::Object* player = Player();
  rf::Object* target = SteeringTarget();
  if (!player || !target || rf::Time::TimeScale() == 0) {
    rf::Joystick::SetSimulatedAxes({});
    return;
  }
  rf::Vec2 from = player->Position();
  rf::Vec2 to = target->Position();
  rf::Joystick::SetSimulatedAxes(SteerToward(from, to));
  if (BadLogic::bReady && rf::Vec2::Distance(from, to) < kSwingRange) {
    rf::Scene* scene = Owner()->GetScene();
    std::vector<PlayerButtonConnect*> connects;
    if (scene) scene->FindComponents(connects);
    for (PlayerButtonConnect* connect : connects) connect->ClickAttackWeapon();
  }
}

bool AutoPlay::Matches(const std::string& name, const std::string& pattern) const {
  if (!pattern.empty() && pattern.back() == '*')
    return name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  return name == pattern;
}

void AutoPlay::TapButtons() {
  double now = rf::Time::RealTime();
  std::vector<rf::Button*> buttons;
  for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) scene->FindComponents(buttons);
  std::map<const rf::Button*, double> seen;
  for (rf::Button* b : buttons) {
    auto it = seenSince_.find(b);
    seen[b] = it == seenSince_.end() ? now : it->second;
  }
  seenSince_ = std::move(seen);
  if (buttons.empty()) return;
  if (now - lastTap_ < kReadSeconds) return;

  auto tryTap = [&](const std::string& pattern) {
    for (rf::Button* b : buttons) {
      if (!Matches(b->Owner()->Name(), pattern)) continue;
      std::string name = b->Owner()->Name();
      auto longer = readSecondsOf.find(name);
      if (now - seenSince_[b] < (longer == readSecondsOf.end() ? kReadSeconds : longer->second)) continue;
      if (b->Click()) {
        rf::Log::Info("AutoPlay taps " + name);
        lastTap_ = now;
        lastProgress_ = now;
        return true;
      }
    }
    return false;
  };
  for (const std::string& pattern : taps) {
    if (tryTap(pattern)) return;
  }
  if (BadLogic::bTutorial && now - lastProgress_ > skipTutorialAfter) tryTap("btnSkipTutorial");
}

void AutoPlay::OnDisable() { rf::Joystick::ClearSimulatedAxes(); }
void AutoPlay::OnDestroy() { rf::Joystick::ClearSimulatedAxes(); }

}  // namespace game
