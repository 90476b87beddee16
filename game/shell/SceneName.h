#pragma once
// The scenes of the game; each value is also the scene's build index.
#include <string_view>

namespace game {

enum class SceneName {
  Preload = 0,
  Menu = 1,
  Main = 2,
  StartGame = 3,
  Achievement = 4,
  Video = 5,
  DailyReward = 6,
  Survival = 7,
  SurvivalReady = 8,
};

constexpr int kSceneCount = 9;

std::string_view SceneNameText(SceneName scene);

// Which page the StartGame scene opens.
enum class StartTypeSetup { None = 0, Register = 1, Infor = 2, Avatar = 3, ChangeName = 4 };

}  // namespace game
