#pragma once
// One enemy's status icon on the battle HUD (template "UI/EnemyStatus"): waiting, current or
// defeated.
#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

struct CharacterUI;

class UIEnemyStatus : public rf::Component {
 public:
  rf::Object* imgAva = nullptr;
  rf::Object* rectCurrent = nullptr;
  rf::Object* rectActive = nullptr;
  rf::Object* rectDisable = nullptr;

  // Sets the avatar and the waiting look.
  void Setup(const CharacterUI& ava);
  void Active();   // waiting: active layer only
  void Current();  // current layer only
  void Disable();  // defeated: active and defeated layers
};

}  // namespace game
