#pragma once
// Registers the templates of the panels that open and close a battle: the ready countdown,
// pause, K.O., win with its double-gold offer, lose, the two revival offers, the hero trial
// end, the survival skip offer, the enemy status icon and the player card.

namespace game {

void RegisterBattlePanels();

}  // namespace game
