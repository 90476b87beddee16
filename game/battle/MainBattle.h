#pragma once
// The campaign battle scene "Main": the map's arena, the player's fighter against the level's
// queue of enemies, the HUD (health bars, the enemy queue's icons, the battle clock, the stick
// and the swing button), the arena doors, the ready countdown and the result panels.
//   ragfight --scene Main --level map2/Hard/7 --hero C5
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "game/data/LEVEL.h"

namespace rf {
class Object;
class Scene;
}  // namespace rf

namespace game {

class MainBattle {
 public:
  static constexpr float kPlayerX = -8;
  // Enemies enter at one of these; the first at the second one.
  static constexpr rf::Vec2 kSpawnPoints[] = {{-12, 0}, {8, 0}, {12, 0}};

  // Registers the scene "Main".
  static void Register();
  static void Build(rf::Scene& scene);

  // "map2/Hard/7" -> map2, Hard, level 7; nullopt for anything else.
  static std::optional<LEVEL> ParseLevel(std::string_view text);
  // The level and flags a --level start asks for (the first-fight tutorial is not run).
  static void ApplyLaunchLevel();

  // The parts of the scene that come from the folders above the battle: the pause button with
  // the start of the first fight's tutorial (the menus' MenuCantro), placed on the HUD with its
  // panels under the interface root. RegisterGame (game/boot) installs them; they are wiring,
  // the same in every run, not state.
  struct Parts {
    std::function<void(rf::Object* hud, rf::Object* rectUI)> pauseControl;
  };
  static inline Parts parts;
};

}  // namespace game
