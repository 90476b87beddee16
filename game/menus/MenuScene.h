#pragma once
// The menu scene "Menu", the first-start scene "StartGame" and the menus' pop-ups.

namespace game {

void RegisterMenuScenes();

}  // namespace game
