/*
 * Keeps the player's level and experience in step with the table and the stored profile. Awake
 * loads the table and the saved values; UpdateExp adds experience, raises the level, stores the
 * results and then tells the listeners. Levels are found by row position: row 0 is level 1, and
 * the Level field of a row is not read here. The table must therefore be complete and in order.
 */
#include "game/economy/PlayerLevelManager.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"
#include "game/shell/TaskUtil.h"

namespace game {

// Relies on Awake, which sets `instance`, having run by the time AddComponent returns.
PlayerLevelManager* PlayerLevelManager::Instance() {
  if (!instance) {
    rf::Object* object = rf::SceneManager::Persistent().CreateObject(kObjectName);
    object->AddComponent<PlayerLevelManager>();
  }
  return instance.Get();
}

void PlayerLevelManager::Awake() {
  // A second copy removes itself before it loads anything, so the first one keeps its state.
  if (instance && instance.Get() != this) {
    rf::Object::Destroy(Owner());
    return;
  }
  instance.Reset(this);
  rf::SceneManager::DontDestroyOnLoad(Owner());
  if (std::optional<std::string> text = rf::Resources::LoadText(kTablePath)) {
    listLevelExp = PlayerLevel::ParseTable(*text, std::string(kTablePath) + ".txt");
  }
  if (listLevelExp.empty()) {
    rf::Log::Error(std::string("experience table \"") + kTablePath +
                   ".txt\" has no rows; the player level stays");
  }
  currentLevel = GameData::PlayerLevel();
  currentExp = GameData::PlayerExp();
  if (currentLevel < 1) {
    const std::string& path = rf::Prefs::Current().Path();
    rf::Log::Warning("profile " + (path.empty() ? std::string("(in memory)") : path) +
                     ": key \"PlayerLevel\" holds " + std::to_string(currentLevel) +
                     ", below level 1; using level 1");
    // Corrects only the value in memory; the profile gets a valid level at the next UpdateExp.
    currentLevel = 1;
  }
}

// With totals 0, 100 and 250, level 2 at 175 experience gives 1 - 75/150 = 0.5. The last level, a
// level below 1 and a step of 0 give a full bar, which also avoids dividing by zero.
float PlayerLevelManager::Progress(int level, int exp) const {
  int rows = static_cast<int>(listLevelExp.size());
  if (level >= rows || level < 1) return 1;
  int64_t next = listLevelExp[static_cast<size_t>(level)].Exp;
  int64_t previous = listLevelExp[static_cast<size_t>(level - 1)].Exp;
  if (next <= previous) return 1;
  float progress = 1.0f - static_cast<float>(next - exp) / static_cast<float>(next - previous);
  return std::clamp(progress, 0.0f, 1.0f);
}

void PlayerLevelManager::UpdateExp(int exp) {
  currentExp = profile::AddToCount(currentExp, exp);
  GameData::SetPlayerExp(currentExp);
  // The highest level whose total the experience reaches, from the current one up.
  int rows = static_cast<int>(listLevelExp.size());
  // Starting at the current level is what keeps it from ever dropping. With totals 0, 100 and 250,
  // 260 experience takes level 1 straight to 3.
  for (int i = std::max(currentLevel, 1); i - 1 < rows; ++i) {
    if (currentExp >= listLevelExp[static_cast<size_t>(i - 1)].Exp) currentLevel = i;
  }
  float progress = Progress(currentLevel, currentExp);
  GameData::SetProcessingLevel(progress);
  GameData::SetPlayerLevel(currentLevel);
  // Sent after the profile is written, so a listener that reads the profile finds the new values.
  OnUpdateExp.Invoke(std::any(currentLevel));
  OnUpdateProcessing.Invoke(progress);
}

void PlayerLevelManager::Register(std::function<void(const std::any&)> callback,
                                  std::function<void(float)> fcb) {
  // Released connections no longer control the listeners, which stay until replaced or until
  // Remove.
  OnUpdateExp.ConnectReplacing(std::move(callback)).Release();
  OnUpdateProcessing.ConnectReplacing(std::move(fcb)).Release();
}

void PlayerLevelManager::Remove() {
  OnUpdateExp.RemoveAllListeners();
  OnUpdateProcessing.RemoveAllListeners();
}

rf::Connection PlayerLevelManager::Listen(std::function<void(const std::any&)> callback,
                                          std::function<void(float)> fcb) {
  // Both connections sit behind shared pointers so that one closure can hold them and end them
  // together.
  auto level = std::make_shared<rf::Connection>(OnUpdateExp.ConnectReplacing(std::move(callback)));
  auto progress = std::make_shared<rf::Connection>(OnUpdateProcessing.ConnectReplacing(std::move(fcb)));
  return rf::Connection([level, progress] {
    level->Disconnect();
    progress->Disconnect();
  });
}

std::string PlayerLevelManager::GetInforExp() const {
  int64_t target = 0;
  if (!listLevelExp.empty()) {
    // Row `currentLevel` belongs to the next level: at level 1 that is row 1. At the last level
    // there is no such row, so row 99 is used, or the last row of a shorter table.
    size_t row = currentLevel >= 0 && currentLevel < static_cast<int>(listLevelExp.size())
                     ? static_cast<size_t>(currentLevel)
                     : std::min<size_t>(99, listLevelExp.size() - 1);
    target = listLevelExp[row].Exp;
  }
  return TaskUtil::Convert(currentExp) + "/" + TaskUtil::Convert(target);
}

}  // namespace game
