/*
 * Holds the fixed list from which LoadingTip picks its text.
 */
#pragma once
// The tips shown on the loading screen, in order.
#include <array>
#include <string_view>

namespace game {

// The size is written out: a ninth tip needs it raised, and removing one without lowering it
// leaves an empty entry that can be picked.
struct LoadingText {
  static constexpr std::array<std::string_view, 8> Texts{
      "Deals additional damage by hitting the enemy's head",
      "Be careful with enemy weapons",
      "Can pick up the weapon of the enemy",
      "Control the joystick to create a combo",
      "Upgrade to become powerful",
      "Earn more gems by completing the achievement",
      "Sign in daily to receive bonuses",
      "Cleverly dodges the enemy's attack and then launches an accurate strike",
  };
};

}  // namespace game
