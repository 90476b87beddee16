#pragma once
// The templates and scenes each part of the game contributes; RegisterGame calls them all.

namespace game {

void RegisterManagerTemplate();
void RegisterPreloadScene();
void RegisterPlaceholderScenes();
void RegisterUpdatePrompt();
void RegisterShortageCoinPopup();
void RegisterShortageStaminaPopup();

}  // namespace game
