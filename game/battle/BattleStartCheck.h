#pragma once
// A campaign battle starts only when its level record, its enemy queue and its hero can be read:
// otherwise the arena would wait for ever for an enemy or a player that never comes. A battle
// that cannot start says why in one line naming the file; the player goes back to the menu, and
// a headless run ends with status rf::RunEnd::kContentUnreadable.
#include <string>
#include <string_view>

namespace rf {
class Scene;
}

namespace game {

class Spawner;

class BattleStartCheck {
 public:
  // Why `record`, read from `fileName`, gives no battle ("" when it gives one).
  static std::string QueueFault(const Spawner& record, std::string_view fileName);
  // Logs `why` as the one line and leaves the battle of `scene`; later calls for the same scene
  // do nothing, so a battle with two faults is left once.
  static void Refuse(rf::Scene* scene, const std::string& why);
  // Whether the battle of `scene` was refused.
  static bool Refused(const rf::Scene* scene);
};

}  // namespace game
