/*
 * Turns a component's flags into calls of its lifecycle hooks. DoAwake, DoEnable, DoDisable and
 * DoStart set their flag before the hook runs, so a second call, even from inside the hook, does
 * nothing. Changes are reported to StructureVersion, whose counters tell the frame loop when its
 * kept lists are stale.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/StructureVersion.h"

namespace rf {

Component::~Component() {
  life_->alive = false;
  destroyed_ = true;
  StructureVersion::NoteFree();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && !IsDestroyed() && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Switching on may bring something into a list of what is active and enabled.
  if (enabled) {
    StructureVersion::NoteActivation();
  } else {
    StructureVersion::Bump();
  }
  // Stamped after the notification above, so a pass that is already running sees a later value
  // than its own start and leaves this component to the next pass.
  if (enabled) eligibleSince_ = StructureVersion::Current();
  if (!owner_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    DoEnable();
  } else {
    DoDisable();
  }
}

void Component::SetFrameCallsNeeded(bool needed) {
  if (frameCallsNeeded_ == needed) return;
  frameCallsNeeded_ = needed;
  StructureVersion::BumpMembership();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // An inactive object runs no routines.
  if (!owner_ || !owner_->ActiveInHierarchy() || IsDestroyed()) return {};
  return RoutineRunner::Start(std::move(routine), this, life_);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Stop(handle); }
void Component::StopAllRoutines() { RoutineRunner::StopAllOf(this); }

void Component::DoAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::DoEnable() {
  if (enabledCalled_ || !enabled_ || IsDestroyed()) return;
  enabledCalled_ = true;
  OnEnable();
}

void Component::DoDisable() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  OnDisable();
}

void Component::DoStart() {
  if (started_) return;
  started_ = true;
  StructureVersion::Bump();
  Start();
}

void Component::DoDestroy() {
  if (IsDestroyed()) return;
  // The hooks run before the flags change, so OnDisable and OnDestroy still see a component that
  // is not destroyed.
  DoDisable();
  StopAllRoutines();
  // Components that never woke never see OnDestroy, as with an object that was never active.
  if (awoken_) OnDestroy();
  life_->alive = false;
  destroyed_ = true;
  StructureVersion::BumpMembership();
}

}  // namespace rf
