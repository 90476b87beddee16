#pragma once
// The composition root: registers everything the game needs before its first frame (scenes and
// templates, the wiring between subsystems), starts the process-wide services and resets the
// process-wide state of the game (tests run many games in one process). It sits above every
// subsystem, so the subsystems below it never include each other to be put together.

namespace game {

// Safe to call more than once.
void RegisterGame();
// The fighter templates: heroes, enemies, the shield effect and the player's weapon sensor.
// Part of RegisterGame; fighter tests and benchmarks call it alone.
void RegisterFighters();
// Process-wide services that must run before any scene reads them (the game clock's day
// check, for one). Called once per run, after the profile is open and before the first scene.
void StartProcessServices();
// Statics, singletons and cross-scene holders back to a new process's values: runs every reset
// registered with rf::ProcessReset next to the state it resets.
void ResetProcessState();

}  // namespace game
