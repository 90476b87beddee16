/*
 * Gives the finishing skills their common steps. Start hands the container a callback to Attack,
 * and the helpers then reach the target, the finishing sequence and the fighter through that
 * container, so it must be wired before Start runs. Land reports the blow to the sequence, while
 * the shake and the sound are skipped when their service is absent.
 */
#include "game/skills/SkillBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/fighter/FightServices.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/skills/AudioPowManager.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SkillArt.h"
#include "game/skills/SkillContainer.h"

namespace game {

void SkillBase::Start() {
  if (SkillContainer* maker = RequireService(container.Get(), "SkillBase", "SkillContainer"))
    maker->RegisterSkill([this] { Attack(); });
}

bool SkillBase::MoveTowards(rf::Object* mover, rf::Vec2 to, float speed) {
  rf::Vec2 from = mover->Position();
  rf::Vec2 d = to - from;
  float distance = std::sqrt(d.x * d.x + d.y * d.y);
  float step = speed * rf::Time::DeltaTime();
  // Snapping to the goal when the step would reach it prevents overshooting, and the zero test
  // keeps the division below from dividing by zero. At speed 40 and a 0.02 second frame the step
  // is 0.8 units.
  if (distance <= step || distance == 0) {
    mover->SetPosition(to);
    return true;
  }
  mover->SetPosition(from + d * (step / distance));
  return false;
}

float SkillBase::PointAlong(rf::Vec2 direction) {
  // Swapping and negating the arguments measures the angle from straight down: (0, -1) gives 0 and
  // (1, 0) gives 90.
  return std::atan2(direction.x, -direction.y) * 180.0f / 3.14159265f;
}

rf::Object* SkillBase::Target() const { return container ? container->target.Get() : nullptr; }

rf::Vec2 SkillBase::TargetPosition() const {
  rf::Object* t = Target();
  // Without a target the skill's own position stands in, so a routine can still run to its end.
  return t ? t->Position() : Owner()->Position();
}

CinematicLastHit* SkillBase::Cinematic() const { return container ? container->cinematic.Get() : nullptr; }

rf::Object* SkillBase::Fighter() const {
  CinematicLastHit* cinematic = Cinematic();
  return cinematic ? cinematic->Owner() : nullptr;
}

void SkillBase::Land() {
  ++hits;
  rf::Log::Info("Skill hit " + Owner()->Name());
  if (CinematicLastHit* cinematic = RequireService(Cinematic(), "SkillBase", "CinematicLastHit"))
    cinematic->BreakBody();
}

void SkillBase::Shake() const {
  // Optional like every fight service: a bare arena has no camera to shake.
  if (FightCamera* camera = FightCamera::Current()) camera->ShakeCamera();
}

void SkillBase::Sound(const std::string& name) const {
  // Optional: a hero without a sound table has no skill player.
  if (AudioPowManager* audio = AudioPowManager::Instance()) audio->Play(name);
}

void SkillBase::SlowMotionLater(bool realTime) {
  auto post = [] { EventDispatcher::Post(EventID::SlowMotion, EventParam(kSkillSlowMotion)); };
  if (realTime) {
    TaskUtil::Schedule(this, post, kSlowMotionDelay);
  } else {
    TaskUtil::ScheduleWithTimeScale(this, post, kSlowMotionDelay);
  }
}

void SkillBase::Flash(rf::Vec2 at, rf::Color inner, rf::Color outer, float size) {
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  rf::Object* flash = scene->CreateObject(Owner()->Name() + "Hit");
  flash->SetPosition(at);
  auto* art = flash->AddComponent<SkillArt>();
  art->look = SkillLook::Blast;
  art->main = inner;
  art->accent = outer;
  art->size = size;
  // The flash may be gone before the timer fires, so the callback holds a Ref and tests it. The
  // 0.6 seconds outlast the 0.5 second fade of the Blast look.
  rf::Ref<rf::Object> self(flash);
  TaskUtil::ScheduleWithTimeScale(
      art,
      [self] {
        if (self) rf::Object::Destroy(self.Get());
      },
      0.6f);
}

}  // namespace game
