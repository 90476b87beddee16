#pragma once
// The templates and scenes each part of the game contributes; RegisterGame calls them all.

namespace game {

void RegisterManagerTemplate();
void RegisterPreloadScene();
void RegisterPlaceholderScenes();
void RegisterUpdatePrompt();
void RegisterShortageCoinPopup();
void RegisterShortageStaminaPopup();
// The wallet, stamina, hero-upgrade and player-level screens (game/economy).
void RegisterEconomyTemplates();
// The fighter templates: heroes, enemies, the shield effect, the weapon sensor (game/fighter).
void RegisterFighters();
// The development scene "Practice", build index 20 (game/battle/PracticeArena).
void RegisterPracticeScene();
// The campaign battle scene "Main" and its HUD pieces (game/battle/MainBattle).
void RegisterBattleScene();
// The survival scenes "Survival" and "SurvivalReady", their panels and the finishing skills
// (game/survival, game/skills).
void RegisterSurvivalScenes();

}  // namespace game
