#include "game/battle/ObjectHit.h"

namespace game {

void ObjectHit::Setup(rf::ShapeRenderer* spr, const AnimationCurve& flashCurve, rf::Color color, float speed,
                      HealthScript* health, bool player, std::function<void(rf::Vec2)> push, rf::Object* torso,
                      bool sex) {
  sprHit = spr;
  curve = flashCurve;
  colorTemp = color;
  speedMultiplier = speed;
  healthScript = health;
  bPlayer = player;
  adForce = std::move(push);
  tBody = torso;
  bSex = sex;
  // The flash sprite stays hidden until a flash plays: shown here it would tint the part with
  // the flash colour for good (the part's own hit flash shows and hides it).
}

}  // namespace game
