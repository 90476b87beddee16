/*
 * Turns a scene value into its name, as a view of a string literal that stays valid for the whole
 * run.
 */
#include "game/shell/SceneName.h"

namespace game {

std::string_view SceneNameText(SceneName scene) {
  switch (scene) {
    case SceneName::Preload:
      return "Preload";
    case SceneName::Menu:
      return "Menu";
    case SceneName::Main:
      return "Main";
    case SceneName::StartGame:
      return "StartGame";
    case SceneName::Achievement:
      return "Achievement";
    case SceneName::Video:
      return "Video";
    case SceneName::DailyReward:
      return "DailyReward";
    case SceneName::Survival:
      return "Survival";
    case SceneName::SurvivalReady:
      return "SurvivalReady";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an int.
  return "";
}

}  // namespace game
