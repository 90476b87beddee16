#pragma once
// One frame of the game, the same wherever it runs (a window, the headless runner, a game
// session driven by tests, the autoplay bot's taps): last frame's input edges end and the
// queued events become this frame's input, the UI routes them (so a click is handled before
// anything updates), then the engine runs its frame of `realSeconds`.
namespace rf {

struct GameFrame {
  static void Run(double realSeconds);
};

}  // namespace rf
