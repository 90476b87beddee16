#pragma once
// The player's level and experience. Experience only grows; the level follows the experience
// table and is never lowered. The info card registers for the level and the progress.
// Process-wide: created on first use, kept across scene loads.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/economy/PlayerLevel.h"

namespace game {

class PlayerLevelManager : public rf::Component {
 public:
  static constexpr const char* kObjectName = "PlayerLevelManager";
  static constexpr const char* kTablePath = "PlayerLevel/PlayerLevel";

  static PlayerLevelManager* Instance();
  static bool HasInstance() { return static_cast<bool>(instance); }
  static void ResetStatics() { instance.Reset(); }

  int currentLevel = 1;
  int currentExp = 0;
  std::vector<PlayerLevel> listLevelExp;
  // Receives the new level (an int in the std::any).
  rf::Signal<const std::any&> OnUpdateExp;
  // Receives the progress 0 ... 1 through the current level.
  rf::Signal<float> OnUpdateProcessing;

  // Adds experience; may gain several levels; stores experience, progress and level.
  void UpdateExp(int exp);
  // One listener each; a new registration replaces the old.
  void Register(std::function<void(const std::any&)> callback, std::function<void(float)> fcb);
  void Remove();
  // Register until the returned connection goes (the form components use). A later
  // registration replaces this one; the replaced holder's connection then removes nothing.
  [[nodiscard]] rf::Connection Listen(std::function<void(const std::any&)> callback,
                                      std::function<void(float)> fcb);
  // "1,250/2,000": the experience and the total needed for the next level.
  std::string GetInforExp() const;

  // The progress through `level` at `exp` experience, by the table.
  float Progress(int level, int exp) const;

 protected:
  void Awake() override;

 private:
  static inline rf::Ref<PlayerLevelManager> instance;
};

inline const rf::ProcessReset resetPlayerLevelManager{&PlayerLevelManager::ResetStatics};

}  // namespace game
