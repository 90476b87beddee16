/*
 * Words the reason a level record gives no battle, and calls a battle off at most once per scene.
 * Refuse leaves a named object in the scene, gives the stamina back, logs one line and then ends a
 * headless run or loads the menu. Refused looks for that same object, so the scene itself carries
 * the state.
 */
#include "game/battle/BattleStartCheck.h"

#include "engine/core/Log.h"
#include "engine/core/RunEnd.h"
#include "engine/core/Scene.h"
#include "game/battle/Spawner.h"
#include "game/economy/BattleStamina.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/SceneName.h"

namespace game {
namespace {

// Marks a refused battle inside its own scene, so the mark goes with the scene.
constexpr const char* kMarkName = "BattleCannotStart";

}  // namespace

std::string BattleStartCheck::QueueFault(const Spawner& record, std::string_view fileName) {
  const LevelConfig& config = record.levelConfig;
  if (config.listEnemy.empty()) return "asset \"" + std::string(fileName) + "\" holds no enemy queue";
  if (config.numberEnemy < 1) {
    return "asset \"" + std::string(fileName) + "\": \"levelConfig.numberEnemy\" sends no enemy";
  }
  return {};
}

void BattleStartCheck::Refuse(rf::Scene* scene, const std::string& why) {
  if (Refused(scene)) return;
  // Marked before anything else happens, so a later call for this scene returns above and gives no
  // second refund.
  if (scene) scene->CreateObject(kMarkName);
  bool headless = LaunchOptions::headless;
  // Runs before the log because the line names the amount; 0 leaves the refund text out.
  int back = BattleStamina::GiveBack();
  std::string refund = back > 0 ? "; " + std::to_string(back) + " stamina given back" : "";
  rf::Log::Error("Main: the battle cannot start: " + why + (headless ? "" : "; back to the menu") + refund);
  if (headless) {
    rf::RunEnd::Request(rf::RunEnd::kContentUnreadable);
  } else {
    Manager::Instance()->LoadScene(SceneName::Menu, true);
  }
}

bool BattleStartCheck::Refused(const rf::Scene* scene) {
  return scene && scene->FindObject(kMarkName, true) != nullptr;
}

}  // namespace game
