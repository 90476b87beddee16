#pragma once
// The achievements screen (the additive scene "Achievement"): the ten achievements as cards,
// opened with the pop-up animation and closed by its button.
#include "engine/core/Component.h"

namespace game {

class AnimatorPopUpScript;

class AchievementCantro : public rf::Component {
 public:
  static constexpr const char* kSceneName = "Achievement";
  static constexpr const char* kExitButton = "btnExitAchievement";
  static constexpr float kShowDelay = 0.25f;  // real seconds

  AnimatorPopUpScript* animPop = nullptr;

  void Show();
  void UnloadScene();

 protected:
  void Start() override;

 private:
  bool leaving_ = false;
};

// Builds the "Achievement" scene and registers it.
void RegisterAchievementScene();

}  // namespace game
