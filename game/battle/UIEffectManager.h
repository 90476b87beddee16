#pragma once
// The menus' effect service: the celebration around a hero that was just bought or presented,
// and any effect template created at a world position. Scene singleton.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class UIEffectManager : public rf::Component {
 public:
  // Where the hero presentation stands in the menu's world.
  static constexpr rf::Vec2 kBuyHeroPosition{-1.14f, 5.26f};

  // The first instance to wake; may be null.
  static UIEffectManager* Instance() { return instance.Get(); }

  std::string pathEffectBuyHero = "Effects/EffectBuyHero";
  rf::Ref<rf::Object> parBuyHero;  // the effect once created

  // Creates the effect once and plays it (again on later calls).
  void PlayEffectBuyHero();
  void DestroyEffectBuyHero();
  // Creates the template at a world position and plays it when it is a celebration.
  rf::Object* CreateEffect(const std::string& path, rf::Vec2 pos);

 protected:
  void Awake() override;

 private:
  static inline rf::Ref<UIEffectManager> instance;
};

}  // namespace game
