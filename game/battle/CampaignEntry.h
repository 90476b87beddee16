#pragma once
// The menu's way into the campaign until the level selection exists: the highest open level of
// map 1 on the player's current mode there, for the stamina every battle start costs.
#include "game/data/LEVEL.h"

namespace game {

struct CampaignEntry {
  // The level the menu's Campaign button plays now (from the profile).
  static LEVEL NextLevel();
  // Charges a battle's stamina and loads that level through the loading scene; with too little
  // stamina the not-enough pop-up shows and nothing else happens. True when the battle loads.
  static bool Play();
};

}  // namespace game
