#pragma once
// The battle's item capsules and buff icons: the one free capsule that falls once the player
// is in trouble, the capsules fetched by rewarded video, and the pre-battle booster icons.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ItemManager : public rf::Component {
 public:
  // The scene's first instance; null outside a battle.
  static ItemManager* instance() { return instance_.Get(); }

  // The ready countdown ended: the video-capsule buttons become usable.
  void OnReadyFight();
  // Shows the icons of the armed pre-battle boosters.
  void ActiveAllPropertis();

 protected:
  void Awake() override;

 private:
  static inline rf::Ref<ItemManager> instance_;
};

}  // namespace game
