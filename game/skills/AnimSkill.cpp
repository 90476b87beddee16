/*
 * Carries its object through one timed strike. ActiveSkill stores the target, plans two waypoints
 * and schedules ExitSync; Update then turns the object towards quaNormal, moves it to targetBefore
 * and on to target, and strikes after a short delay there. ExitSync ends the skill and strikes
 * itself if Update has not, and bStruck keeps the two paths from both hitting.
 */
#include "game/skills/AnimSkill.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/fighter/RgContainer.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SkillBase.h"
#include "game/skills/SkillContainer.h"

namespace game {

void AnimSkill::Start() { quaNormal = 0; }

void AnimSkill::Plan(rf::Vec2 bottom, rf::Vec2 t) {
  target = bottom;
  // Too close on x, the landing point is pushed to kClearance from the target on the side it
  // already stands; an equal x goes to the right.
  if (std::abs(t.x - target.x) < kClearance) target.x = t.x + (target.x < t.x ? -kClearance : kClearance);
  targetBefore = target;
  target.y = yPos_Idle;
  // Clamped after the clearance step, so the arena limit wins over the distance to the target.
  target.x = std::clamp(target.x, -kLimitX, kLimitX);
  targetBefore.x = std::clamp(targetBefore.x, -kLimitX, kLimitX);
  targetBefore.y = yPos_Idle + rangeFix;
}

void AnimSkill::ActiveSkill(rf::Object* t) {
  tTarget.Reset(t);
  // Without a target the object's own position stands in, so Plan moves the landing point
  // kClearance to the right before clamping.
  rf::Vec2 at = t ? t->Position() : Owner()->Position();
  // The flip of the fighter itself is left out: a mirrored ragdoll would mirror its joints.
  if (CinematicLastHit* sequence = RequireService(cinematic.Get(), "AnimSkill", "CinematicLastHit"))
    sequence->isLeft = at.x <= Owner()->Position().x;
  Plan(Owner()->Position(), at);
  bSkillNow = true;
  bMove = false;
  bStruck = false;
  sinceDown_ = 0;
  if (auto* container = Owner()->GetComponent<RgContainer>()) container->ActiveSkill();
  // This delay runs in real time while sinceDown_ counts game time, so in slow motion ExitSync can
  // come first and deliver the strike.
  TaskUtil::Schedule(
      this, [this] { ExitSync(); }, kExitSeconds);
}

void AnimSkill::Update() {
  if (!bSkillNow) return;
  float dt = rf::Time::DeltaTime();
  float r = Owner()->Rotation();
  // The remainder gives the shorter signed turn, within -180 to 180: from 350 to 0 it is +10, not
  // -350.
  float delta = std::remainder(quaNormal - r, 360.0f);
  float turn = kTurnSpeed * dt;
  Owner()->SetRotation(std::abs(delta) <= turn ? quaNormal : r + (delta > 0 ? turn : -turn));
  if (!bMove) {
    bMove = SkillBase::MoveTowards(Owner(), targetBefore, kMoveSpeed);
    return;
  }
  if (!SkillBase::MoveTowards(Owner(), target, kMoveSpeed)) return;
  sinceDown_ += dt;
  if (!bStruck && sinceDown_ >= kStrikeDelay) {
    bStruck = true;
    CallSkill();
    EndSkill();
  }
}

void AnimSkill::CallSkill() {
  if (SkillContainer* skills = RequireService(container.Get(), "AnimSkill", "SkillContainer"))
    skills->Attack(tTarget.Get());
}

void AnimSkill::EndSkill() {}

void AnimSkill::ExitSync() {
  bSkillNow = false;
  // A strike the motion never reached (a target out of reach) still lands.
  if (!bStruck) {
    bStruck = true;
    CallSkill();
  }
}

}  // namespace game
