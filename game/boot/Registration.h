#pragma once
// The scenes the composition root itself defines; RegisterGame calls them with every other
// part's registration.

namespace game {

// "Preload", build index 0: the start of every run and every whole-screen change.
void RegisterPreloadScene();

}  // namespace game
