#pragma once
// The physics layers of a fight and who meets whom. A fighter's own parts never touch (each
// fighter has a negative collision group of its own); on top of that:
//   "Ground"      arena floor, walls and ceiling (tag "Ground"): meets everything but the
//                 hand weapon triggers;
//   "OnlyGround"  a fighter's foot-level stand-in and its ground sensors: meet only "Ground";
//   "WithDefault" the hands' weapon triggers: meet only weapons lying free ("WeaponIdle");
//   "Default"     body parts.
namespace game {

struct FighterLayers {
  // Defines the layers and sets the matrix; cheap when already done.
  static void Ensure();
  static int Ground();
  static int OnlyGround();
  static int WithDefault();
  // The collision group of a new fighter: -(fighter + 1), a fresh one per call.
  static int NextFighterGroup();
};

}  // namespace game
