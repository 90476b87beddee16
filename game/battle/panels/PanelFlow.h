#pragma once
// What the battle's end panels share: leaving for a scene, the five-stamina replay, the gold
// credits, the one-battle attack bonus and the panels' numbers.
#include <string>

#include "game/fighter/BadLogic.h"
#include "game/shell/SceneName.h"

namespace game::panels {

// Stamina that a replay or a video retry costs.
constexpr int kReplayStamina = 5;
// Gold that a watched coin video pays.
constexpr int kVideoCoin = 300;

// Through the loading scene (which unpauses).
void LoadThroughLoading(SceneName scene);
// Spends the replay stamina and loads `Main` directly; when stamina is short the stamina
// pop-up shows and nothing loads. Unpauses either way: `panel` lets go of its pause, and a
// battle that reloads drops every pause of the old one. True when the battle reloads.
bool ReplayBattle(PauseHolder panel);
// Credits gold through the wallet (with its toast).
void CreditGold(int amount);
// The next fighter that starts gets +50 % attack once ("PW50").
void StoreAttackBonus();
// The whole part of `coin` × (rate − 1), rate being the membership's gold rate of the
// player's tier.
int VipBonus(int coin);
int VipTier();
// "+" and the number with thousands groups.
std::string Plus(long long value);
// "<mode>_<map id>_<level>" of the battle being fought (not the one the campaign moves on to).
std::string LevelTag();

}  // namespace game::panels
