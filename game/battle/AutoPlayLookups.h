#pragma once
// What the autoplay bot looks for every frame (the buttons on screen, the player's fighter, the
// tutorial's target marker, the swing connectors), found by walking the loaded scenes and kept
// until the engine's structure counter moves (an object or component created, destroyed,
// activated, enabled or re-parented, a scene loaded), so a steady fight costs no walk at all.
// An empty result is looked for again every kEmptyRetryFrames frames even when nothing moved: a
// tag or a name may be set after creation.
#include <cstdint>
#include <vector>

namespace rf {
class Button;
class Object;
class Scene;
}  // namespace rf

namespace game {

class PlayerButtonConnect;

class AutoPlayLookups {
 public:
  static constexpr int64_t kEmptyRetryFrames = 10;

  // Active buttons of every loaded scene, in scene and hierarchy order.
  const std::vector<rf::Button*>& Buttons();
  // Moves each time Buttons' list is taken again: while it stands still the list is the same.
  uint64_t ButtonsTaken() const { return buttonsTaken_; }
  // The first active object tagged "Player" in `scene`, or null.
  rf::Object* Player(rf::Scene* scene);
  // The tutorial's target marker "MyTarget" in `scene`, or null.
  rf::Object* Target(rf::Scene* scene);
  // The swing connectors of `scene`.
  const std::vector<PlayerButtonConnect*>& Connects(rf::Scene* scene);

 private:
  // Drops what was found when the structure moved (or when asked about another scene).
  void Refresh(rf::Scene* scene);

  // Whether an empty answer found at frame `since` (or nothing yet) should be looked for now.
  static bool Due(bool found, int64_t since);

  uint64_t version_ = 0;
  uint64_t frees_ = 0;
  rf::Scene* scene_ = nullptr;
  static constexpr int64_t kNever = -1000000;
  int64_t buttonsAt_ = kNever;  // the frame of the last look, kNever: none since the refresh
  std::vector<rf::Button*> buttons_;
  uint64_t buttonsTaken_ = 0;
  int64_t playerAt_ = kNever;
  rf::Object* player_ = nullptr;
  int64_t targetAt_ = kNever;
  rf::Object* target_ = nullptr;
  int64_t connectsAt_ = kNever;
  std::vector<PlayerButtonConnect*> connects_;
};

}  // namespace game
