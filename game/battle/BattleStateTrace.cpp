/*
 * Turns the fight into one JSON line for the trace. Update counts real time and calls WriteNow
 * once a period has passed, and the listener set up in Start calls it when the fight ends. Both
 * paths build the line in Payload, which reads the camera's boxes and then each HealthScript in
 * the scene, while IdOf keeps a fighter's id the same from line to line.
 */
#include "game/battle/BattleStateTrace.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "game/battle/CameraControl.h"
#include "game/battle/FighterPoints.h"
#include "game/data/Enums.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/StatusDz.h"
#include "game/shell/EventDispatcher.h"

namespace game {
namespace {

std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(v));
  // "-0.000" reads oddly in a tool's table.
  std::string text = buffer;
  // A small negative such as -0.0004 rounds to this text.
  if (text == "-0.000") text = "0.000";
  return text;
}

std::string Point(rf::Vec2 p) { return "[" + Number(p.x) + "," + Number(p.y) + "]"; }

std::string Box(const WorldBox& b) {
  return "[" + Number(b.x0) + "," + Number(b.y0) + "," + Number(b.x1) + "," + Number(b.y1) + "]";
}

}  // namespace

void BattleStateTrace::Start() {
  // The listener holds a Ref rather than a bare `this`, so an event that arrives after this
  // component is gone finds it empty and returns.
  rf::Ref<BattleStateTrace> self(this);
  onEnd_ = EventDispatcher::Listen(EventID::OnEndGame, [self](const EventParam&) {
    if (!self || self->ended_) return;
    self->ended_ = true;
    self->WriteNow();
  });
}

void BattleStateTrace::Update() {
  if (!rf::Trace::IsOpen()) return;
  sinceLast_ += rf::Time::UnscaledDeltaTime();
  // A small tolerance so that sixty frames of 1/60 s make one second.
  if (sinceLast_ + 1e-9 < kPeriodSeconds) return;
  // Taking off one period instead of zeroing keeps the remainder, so lines do not drift: 1.01
  // leaves 0.01. After a 2.5 s frame 1.5 is left, and the next frame writes again.
  sinceLast_ -= kPeriodSeconds;
  WriteNow();
}

// Ids run f1, f2 and so on in the order fighters are first seen. The returned reference points
// into `known_`, and a later call that adds a fighter can invalidate it, so copy the text at once.
const std::string& BattleStateTrace::IdOf(rf::Object* root) {
  for (const Known& k : known_) {
    if (k.root.Get() == root) return k.id;
  }
  known_.push_back({rf::Ref<rf::Object>(root), "f" + std::to_string(nextId_++)});
  return known_.back().id;
}

std::string BattleStateTrace::Payload() {
  WorldBox view{}, safe{};
  if (CameraControl* control = CameraControl::Instance()) {
    view = control->ViewWorld();
    safe = control->SafeWorld();
  } else if (rf::Camera* camera = rf::Camera::Main()) {
    rf::Vec2 c = camera->Owner()->Position();
    rf::Vec2 h = camera->HalfExtents();
    // Without a CameraControl no safe part is known, so both boxes are the whole view: centre (2,
    // 1) with half extents (8, 4.5) gives [-6, -3.5, 10, 5.5].
    view = safe = {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
  }
  std::string fighters;
  std::vector<HealthScript*> healths;
  if (rf::Scene* scene = Owner()->GetScene()) scene->FindComponents(healths);
  for (HealthScript* health : healths) {
    rf::Object* root = health->Owner();
    auto* status = root->GetComponent<StatusDz>();
    auto* config = root->GetComponent<CharacterConfig>();
    FighterPoints points;
    PointsOfFighter(root, points);
    // StatusDz decides the side when present; `classChar` is only the fallback.
    bool player = status ? status->IsPlayer() : health->classChar == ClassChar::Player;
    bool alive = !health->death && !(status && status->bOver);
    if (!fighters.empty()) fighters += ",";
    fighters += "{\"id\":\"" + IdOf(root) + "\",\"hero\":\"" +
                std::string(config ? EnumName(config->characterID) : "") + "\",\"side\":\"" +
                (player ? "player" : "enemy") + "\",\"hp\":" + Number(health->health) +
                ",\"hpMax\":" + Number(health->maxHealth) + ",\"head\":" + Point(points.head) +
                ",\"torso\":" + Point(points.torso) + ",\"alive\":" + (alive ? "true" : "false") + "}";
  }
  // Held: the game stands still (the pause panel, a sponsor card, the revival offer), so what
  // the camera shows then is covered and frozen, not part of the fight's framing.
  bool held = rf::Time::TimeScale() == 0;
  return "{\"view\":" + Box(view) + ",\"safe\":" + Box(safe) + ",\"fighters\":[" + fighters +
         "],\"held\":" + (held ? "true" : "false") + "}";
}

void BattleStateTrace::WriteNow() {
  // Checked here too, because the end-of-fight listener does not pass through Update's check.
  if (!rf::Trace::IsOpen()) return;
  rf::Trace::State("battle", Payload());
}

}  // namespace game
