#include "game/offers/AchievementChecking.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/economy/AchievementCantro.h"
#include "game/shell/CacheScene.h"

namespace game {

// The whole pop-up moves, its dimmed backdrop with it, so the borrowed panel still covers the
// screen beneath it; placed at the centre so the wide grid and its close button stay on screen.
AchievementChecking::AchievementChecking() : PanelBorrow(AchievementCantro::kSceneName, kPollInterval) {}

void AchievementChecking::LoadScene() {
  CacheScene::bAchievementChecking = true;
  Borrow();
}

rf::Object* AchievementChecking::FindPanel() const {
  rf::Scene* scene = rf::SceneManager::GetSceneByName(AchievementCantro::kSceneName);
  if (!scene) return nullptr;
  for (const auto& root : scene->Roots()) {
    if (root->FindDescendant(kPanelName)) return root.get();
  }
  return nullptr;
}

}  // namespace game
