#pragma once
// The points on the player's fighter that skills attach to: the hand a punch rides on
// (PunchConnect.THand) and the chest a shock wave leaves from (PowH9Connect.posConnect).
namespace rf {
class Object;
}

namespace game {

struct SkillAnchors {
  // The right hand of `fighter` (falls back to the fighter itself); null without a fighter.
  static rf::Object* Hand(rf::Object* fighter);
  // The torso of `fighter` (falls back to the fighter itself).
  static rf::Object* Chest(rf::Object* fighter);
};

}  // namespace game
