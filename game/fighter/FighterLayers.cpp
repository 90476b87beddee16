/*
 * Names the physics layers of a fight, limits two of them to a single partner each, and numbers
 * the fighters' collision groups.
 */
#include "game/fighter/FighterLayers.h"

#include "engine/physics/PhysicsLayers.h"

namespace game {
namespace {

int gFighterCount = 0;

void Only(int layer, int partner) {
  for (int other = 0; other < rf::PhysicsLayers::kCount; ++other) {
    bool ignore = other != partner;
    // Writes only the pairs that differ, so running Ensure again changes nothing.
    if (rf::PhysicsLayers::GetIgnoreLayerCollision(layer, other) != ignore) {
      rf::PhysicsLayers::SetIgnoreLayerCollision(layer, other, ignore);
    }
  }
}

}  // namespace

void FighterLayers::Ensure() {
  int ground = rf::PhysicsLayers::Define("Ground");
  int only = rf::PhysicsLayers::Define("OnlyGround");
  int hands = rf::PhysicsLayers::Define("WithDefault");
  int idle = rf::PhysicsLayers::Define("WeaponIdle");
  rf::PhysicsLayers::Define("WofP");
  rf::PhysicsLayers::Define("WofE");
  // A negative layer must not reach the collision settings, so one failed Define leaves them all
  // as they were.
  if (ground < 0 || only < 0 || hands < 0 || idle < 0) return;
  Only(only, ground);
  Only(hands, idle);
}

int FighterLayers::Ground() { return rf::PhysicsLayers::Define("Ground"); }
int FighterLayers::OnlyGround() { return rf::PhysicsLayers::Define("OnlyGround"); }
int FighterLayers::WithDefault() { return rf::PhysicsLayers::Define("WithDefault"); }

int FighterLayers::NextFighterGroup() {
  // Counts 1 to 30000 and wraps, so groups run from -2 to -30001 and then start at -2 again; 0 and
  // -1 are never returned.
  gFighterCount = gFighterCount % 30000 + 1;
  return -(gFighterCount + 1);
}

}  // namespace game
