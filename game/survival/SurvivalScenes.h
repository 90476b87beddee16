#pragma once
// The survival scenes "Survival" and "SurvivalReady", their panels and the finishing skills'
// templates, for the game's registration.

namespace game {

void RegisterSurvivalScenes();

}  // namespace game
