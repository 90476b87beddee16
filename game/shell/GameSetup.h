#pragma once
// Registers everything the game needs before its first frame (scenes and templates), and
// resets the process-wide state of the game (tests run many games in one process).

namespace game {

// Safe to call more than once.
void RegisterGame();
// Process-wide services that must run before any scene reads them (the game clock's day
// check, for one). Called once per run, after the profile is open and before the first scene.
void StartProcessServices();
// Statics, singletons and cross-scene holders back to a new process's values.
void ResetProcessState();

}  // namespace game
