#pragma once
// The menus' registration: the scene "Menu", the first-start scene "StartGame" and the menus'
// pop-ups and walk-through overlays.

namespace game {

void RegisterMenuScenes();

}  // namespace game
