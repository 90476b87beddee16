#pragma once
// The autoplay bot's reward habits (--autoplay): what a new player collects. In the menu it
// opens the daily reward when today's is unclaimed, the achievements when a tier waits, and
// the video ladder when videos play to the end (--ads complete, the headless default); on
// those panels it claims what can be claimed and closes them; it closes the reward pop-ups
// (level boxes, membership) after reading them. Every tap goes through the real input path:
// a tap at the button's centre, only when nothing covers it. Process-wide: it follows the
// player from scene to scene.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class RewardAutoPlay : public rf::Component {
 public:
  static constexpr float kReadSeconds = 0.8f;  // a button is on screen this long before a tap
  static constexpr float kSettleSeconds = 1.5f;
  // The bot looks at the screen again when something on it was added, switched on or freed, or
  // this long after its last look; between looks its last answers hold (a player's eyes, not a
  // scan of every button in every frame).
  static constexpr double kLookSeconds = 0.1;
  // Between looks at a menu with nothing to collect and no button waiting to be tapped.
  static constexpr double kIdleLookSeconds = 0.5;

  // Creates the process's driver (in the persistent scene) unless there is one.
  static RewardAutoPlay* Create();

  // A reward panel or pop-up is open, or one is about to be opened from the menu: other bots
  // leave the screen alone meanwhile.
  static bool Busy();

  static void ResetStatics() { running_.Reset(); }

  // Panels visited this run: each is opened from the menu at most once.
  std::set<std::string> visited;

 protected:
  void Update() override;

 private:
  rf::Button* Find(const std::string& name, bool prefix) const;
  // Queues a tap at the button's centre when it is on screen long enough, pressable and on top.
  bool Tap(rf::Button* button);
  bool TapNamed(const std::string& name, bool prefix = false);
  // Works toward tapping `button` (true when there is one): the panel is not left meanwhile.
  bool Prefer(rf::Button* button);
  // Nothing on the panel was worth tapping for a while: a claim has landed and its button
  // will not come back, so the panel can be closed.
  bool Settled() const;
  bool VideosPay() const;
  bool DriveMenu();
  static bool Reachable(rf::Button* button);
  // When each button was first seen. The handle tells a button that is gone from a new one made
  // at its address, which has not been seen yet.
  struct Seen {
    rf::Ref<rf::Button> button;
    double since = 0;
  };
  std::map<const rf::Button*, Seen> seenSince_;
  double lastTap_ = -10;
  double lastWanted_ = -10;
  double nextAchievementCheck_ = 0;
  bool achievementWaiting_ = false;
  // The process's driver, kept so that other bots ask it every frame without a search.
  static RewardAutoPlay* Running();
  static inline rf::Ref<RewardAutoPlay> running_;
  bool busy_ = false;
  bool menuWish_ = false;
  double nextLook_ = 0;
  uint64_t lookedMembership_ = 0;
  uint64_t lookedActivations_ = 0;
  uint64_t lookedFrees_ = 0;
};

inline const rf::ProcessReset resetRewardAutoPlay{&RewardAutoPlay::ResetStatics};

}  // namespace game
