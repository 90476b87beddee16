#pragma once
// One enemy's status icon on the battle HUD (template "UI/EnemyStatus"): waiting, current or
// defeated.
#include "engine/core/Component.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

struct CharacterUI;
class HeroPortrait;
enum class CharacterID;

class UIEnemyStatus : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/EnemyStatus";
  static void RegisterTemplate();

  rf::Object* imgAva = nullptr;
  rf::Object* rectCurrent = nullptr;
  rf::Object* rectActive = nullptr;
  rf::Object* rectDisable = nullptr;
  rf::Label* textInitial = nullptr;  // the hero's initial, shown only when it has no face
  HeroPortrait* portrait = nullptr;  // the hero's face on the avatar

  // Sets the avatar and the waiting look.
  void Setup(const CharacterUI& ava);
  // The same with the face of that hero, drawn from its fighter's look.
  void SetupHero(CharacterID id, const CharacterUI& ava);
  void Active();   // waiting: active layer only
  void Current();  // current layer only
  void Disable();  // defeated: active and defeated layers

 private:
  void Look(bool current, bool active, bool disable);
};

}  // namespace game
