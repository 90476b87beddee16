/*
 * Each frame this first tries to tap one of the listed buttons, then steers and fights through
 * simulated joystick axes and queued taps. The player, target and buttons come from the cached
 * lookups, while hazards and capsules are gathered here about once a second. Until the fight is
 * ready the stick simply points at the tutorial's marker; from then on the pilot, begun once,
 * decides steering, swings and items from the positions and health shares handed to it. The
 * simulated axes are cleared when the component is disabled or destroyed.
 */
#include "game/battle/AutoPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRouter.h"
#include "game/battle/CacheObject.h"
#include "game/battle/ItemManager.h"
#include "game/battle/TemScript.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/PropertisContact.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/LaunchOptions.h"
#include "game/skills/FinishingTapper.h"

namespace game {

void AutoPlay::Awake() {
  Owner()->AddComponent<FinishingTapper>();
  if (addSceneHelpers) addSceneHelpers(*Owner());
}

// A fighter whose status says bOver counts as no player, so Update stops steering and swinging for
// it while TapButtons goes on working.
rf::Object* AutoPlay::Player() const {
  rf::Object* player = lookups_.Player(Owner()->GetScene());
  if (!player) return nullptr;
  auto* status = player->GetComponent<StatusDz>();
  return status && status->bOver ? nullptr : player;
}

rf::Object* AutoPlay::SteeringTarget() const {
  if (BadLogic::bReady) {
    // With no fightTarget set there is nothing to steer at once the fight is ready; the callback
    // is also handed null when the player is out.
    return fightTarget ? fightTarget(Player()) : nullptr;
  }
  return lookups_.Target(Owner()->GetScene());
}

// The aim is raised by 0.8 and the result scaled to length 1: from (0, 0) to (3, 3.2) the
// difference is (3, 4), its length 5 and the deflection (0.6, 0.8).
rf::Vec2 AutoPlay::SteerToward(rf::Vec2 from, rf::Vec2 to) {
  rf::Vec2 d = to - from + rf::Vec2{0, 0.8f};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // When the raised aim falls on the fighter itself there is no direction to take, and dividing by
  // the length would give meaningless axes.
  if (length < 1e-3f) return {};
  return {d.x / length, d.y / length};
}

void AutoPlay::Start() {
  // A player who cannot watch videos says no to the revival instead of waiting on one.
  const std::string& ads = LaunchOptions::ads;
  videosPay_ = ads.empty() || ads == "complete";
  // Replacing the name in place keeps its rank among the taps. The same flag makes UseItems return
  // early, so item buttons are left alone too.
  if (!videosPay_) std::replace(taps.begin(), taps.end(), std::string("btnVideo"), std::string("btnSkip"));
}

void AutoPlay::Update() {
  TapButtons();
  rf::Object* player = Player();
  rf::Object* target = SteeringTarget();
  if (!player || !target || rf::Time::TimeScale() == 0) {
    // Overwrites the last frame's deflection while there is no one to steer, nothing to steer at,
    // or time is stopped.
    rf::Joystick::SetSimulatedAxes({});
    return;
  }
  rf::Vec2 from = player->Position();
  rf::Vec2 to = target->Position();
  if (!BadLogic::bReady) {
    rf::Joystick::SetSimulatedAxes(SteerToward(from, to));
    return;
  }
  // The fight: this run's player, drawn from the seed when the fight starts.
  if (!pilotReady_) {
    pilot_.Begin(BotStyle::Draw());
    pilotReady_ = true;
  }
  double now = rf::Time::RealTime();
  // Measured to the enemy before a capsule can replace the goal, so swings and item choices still
  // depend on the enemy while the fighter goes to fetch something.
  float distance = rf::Vec2::Distance(from, to);
  UseItems(now, player, target, distance);
  rf::Vec2 goal = to;
  if (rf::Object* capsule = CapsuleToFetch(from))
    goal = capsule->Position() - rf::Vec2{0, pilot_.Style().lift};
  rf::Joystick::SetSimulatedAxes(pilot_.Steer(now, from, goal, HazardPositions(now)));
  if (pilot_.WantsSwing(now, distance)) {
    for (rf::Button* b : lookups_.Buttons()) {
      if (b->Owner()->Name() == kSwingButton) Tap(b, kSwingFinger);
    }
  }
}

void AutoPlay::LookAround(double now) {
  // Hazards are built with the arena and capsules fall now and then: a look every second or
  // so finds the ones that came later.
  if (now < nextHazardLook_) return;
  nextHazardLook_ = now + 1.0;
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  std::vector<CacheObject*> found;
  scene->FindComponents(found);
  hazards_.clear();
  for (CacheObject* hazard : found) hazards_.emplace_back(hazard);
  std::vector<TemScript*> capsules;
  scene->FindComponents(capsules);
  capsules_.clear();
  for (TemScript* capsule : capsules) capsules_.emplace_back(capsule);
}

rf::Object* AutoPlay::CapsuleToFetch(rf::Vec2 from) {
  rf::Object* nearest = nullptr;
  // Starting from the range limit makes one comparison do both jobs: a capsule must be nearer than
  // 9 metres and nearer than the best so far. One at exactly 9 is ignored.
  float best = kFetchRange;
  for (const rf::Ref<TemScript>& capsule : capsules_) {
    if (!capsule || capsule->bPicked || !capsule->Owner()->ActiveInHierarchy()) continue;
    float d = rf::Vec2::Distance(from, capsule->Owner()->Position());
    if (d < best) {
      best = d;
      nearest = capsule->Owner();
    }
  }
  return nearest;
}

void AutoPlay::UseItems(double now, rf::Object* player, rf::Object* enemy, float distance) {
  ItemManager* items = ItemManager::instance();
  if (!videosPay_ || !items) return;
  auto offered = [items](int button) {
    rf::Button* b = items->btnItems[static_cast<size_t>(button)];
    return b && b->IsInteractable();
  };
  FightView view;
  view.distance = distance;
  auto share = [](rf::Object* fighter) {
    auto* health = fighter->GetComponent<HealthScript>();
    // A fighter without health data, or with a maximum of zero, counts as full, which also avoids
    // a division by zero.
    return health && health->maxHealth > 0 ? health->health / health->maxHealth : 1.0f;
  };
  view.health = share(player);
  view.enemyHealth = share(enemy);
  view.shieldUp = BadLogic::bShield;
  PropertisContact* contact = PropertisContact::Instance();
  view.strengthUp = contact && contact->bActived[3];
  view.healOffered = offered(ItemManager::kBtnHP);
  view.shieldOffered = offered(ItemManager::kBtnDEF);
  view.strengthOffered = offered(ItemManager::kBtnATK);
  int button = -1;
  switch (pilot_.WantsItem(now, view)) {
    case TypeItem::HEALTH:
      button = ItemManager::kBtnHP;
      break;
    case TypeItem::SHIELD:
      button = ItemManager::kBtnDEF;
      break;
    case TypeItem::STRENGTH:
      button = ItemManager::kBtnATK;
      break;
    default:
      break;
  }
  // The pilot asked for none of the three items this frame.
  if (button < 0) return;
  rf::Button* b = items->btnItems[static_cast<size_t>(button)];
  if (Tap(b, kItemFinger)) rf::Log::Info("AutoPlay taps " + b->Owner()->Name());
}

std::vector<rf::Vec2> AutoPlay::HazardPositions(double now) {
  LookAround(now);
  std::vector<rf::Vec2> positions;
  for (const rf::Ref<CacheObject>& hazard : hazards_) {
    // A hazard can disappear between two looks, so each kept reference is tested before use.
    if (hazard) positions.push_back(hazard->Owner()->Position());
  }
  return positions;
}

bool AutoPlay::Tap(rf::Button* button, int finger) {
  // A finger lands where the player sees the button: its centre, routed like every touch, so
  // whatever covers the button takes the tap instead and a dead button stays dead.
  if (!button->IsInteractable()) return false;
  rf::Vec2 at = button->Owner()->Position();
  rf::Component* handler = rf::UiRouter::HandlerAt(at);
  if (!handler || handler->Owner() != button->Owner()) return false;
  rf::Input::QueueTap(at, finger);
  return true;
}

// A trailing '*' is cut off and the rest must stand at the very start of the name: "btnStep*"
// matches "btnStep3" but not "mybtnStep3". Other patterns need the whole name to be equal.
bool AutoPlay::Matches(const std::string& name, const std::string& pattern) const {
  if (!pattern.empty() && pattern.back() == '*')
    return name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  return name == pattern;
}

void AutoPlay::TapButtons() {
  double now = rf::Time::RealTime();
  const std::vector<rf::Button*>& buttons = lookups_.Buttons();
  // The same list as last frame: every button in it was seen when the map says.
  if (lookups_.ButtonsTaken() != seenTaken_) {
    seenTaken_ = lookups_.ButtonsTaken();
    std::map<const rf::Button*, double> seen;
    for (rf::Button* b : buttons) {
      auto it = seenSince_.find(b);
      // Buttons still listed keep the time they were first seen. One missing from the new list
      // loses its entry, so if it returns its reading time starts over.
      seen[b] = it == seenSince_.end() ? now : it->second;
    }
    seenSince_ = std::move(seen);
  }
  if (buttons.empty()) return;
  // Leaves at least kReadSeconds between two taps made here, whichever buttons they hit. Swing and
  // item taps do not count.
  if (now - lastTap_ < kReadSeconds) return;

  auto tryTap = [&](const std::string& pattern) {
    for (rf::Button* b : buttons) {
      if (!Matches(b->Owner()->Name(), pattern)) continue;
      std::string name = b->Owner()->Name();
      auto longer = readSecondsOf.find(name);
      // The wait runs from when the button was first seen: "btnNext" first seen at 10.0 is tapped
      // no earlier than 12.5, a button without its own entry at 10.8.
      if (now - seenSince_[b] < (longer == readSecondsOf.end() ? kReadSeconds : longer->second)) continue;
      if (Tap(b, kTapFinger)) {
        rf::Log::Info("AutoPlay taps " + name);
        lastTap_ = now;
        lastProgress_ = now;
        return true;
      }
    }
    return false;
  };
  // The order of the patterns is their priority. One that matches nothing tappable gives way to
  // the next, and the first successful tap ends the frame's search.
  for (const std::string& pattern : taps) {
    if (tryTap(pattern)) return;
  }
  // Each successful tap moves lastProgress_, this one included, so a further try at skipping waits
  // the full time again.
  if (BadLogic::bTutorial && now - lastProgress_ > skipTutorialAfter) tryTap("btnSkipTutorial");
}

void AutoPlay::OnDisable() { rf::Joystick::ClearSimulatedAxes(); }
void AutoPlay::OnDestroy() { rf::Joystick::ClearSimulatedAxes(); }

}  // namespace game
