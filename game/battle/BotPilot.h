#pragma once
// How the autoplay bot flies its fighter: a style drawn from the run's seeded random source
// (reaction time, aim, reach, patience), so each seed plays like a different person and the same
// seed plays the same; steering that goes over the hazards it can see and wriggles free when the
// fighter is pinned; and the item buttons, pressed when a capsule would help.
#include <array>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "game/fighter/FighterEnums.h"

namespace game {

struct BotStyle {
  float reactionSeconds = 0.2f;  // real seconds between two looks at the fight
  float lift = 0.8f;             // how far above the enemy's centre it aims (metres)
  float aimJitter = 0.3f;        // the aim wanders this far each look (metres)
  float swingRange = 4.5f;       // it swings when the enemy is this close (metres)
  float swingGapSeconds = 0.f;   // real seconds between two swings
  float hazardMargin = 1.6f;     // it steers clear of hazards this close to its path (metres)
  float healBelow = 0.4f;        // it asks for a heal below this share of its health
  float shieldBelow = 0.55f;     // ... and for a shield below this share, with the enemy close
  float strengthBelow = 0.8f;    // ... and for strength below this share: the fight is a hard one
  float itemEagerness = 0.6f;    // the chance that it acts when an item would help (else later)

  // One player's style from the seeded random source: how it flies, and not yet how it uses the
  // items.
  static BotStyle Draw();
  // How it uses the items, drawn the first time the fight hurts it (a fight that never does
  // draws nothing more: it plays as it would with no item buttons at all).
  void DrawItemHabits();
  // Below this share of its health every habit above may call for an item.
  static constexpr float kHurtFrom = 0.9f;
};

// What the bot sees of the fight when it thinks about the item buttons.
struct FightView {
  float health = 1;       // its share of its maximum health
  float enemyHealth = 1;  // the current enemy's share
  float distance = 0;     // to the current enemy (metres)
  bool shieldUp = false, strengthUp = false;
  // Which item buttons may be pressed now (and a video pays), by kind: health, shield, strength.
  bool healOffered = false, shieldOffered = false, strengthOffered = false;
};

class BotPilot {
 public:
  void Begin(const BotStyle& style) { style_ = style; }
  const BotStyle& Style() const { return style_; }

  // The stick's deflection this frame (length 1, or 0 when there is nothing to do).
  rf::Vec2 Steer(double now, rf::Vec2 player, rf::Vec2 target, const std::vector<rf::Vec2>& hazards);
  // True when the bot swings this frame.
  bool WantsSwing(double now, float distance);
  // The capsule it asks for this frame, if any: a heal when hurt, a shield when hurt with the
  // enemy at hand, more strength when a hard fight has hurt it and the enemy is still healthy;
  // nothing in an easy fight. Speed is never worth it: its
  // end leaves the fighter slower than before. At most one press per kItemGapSeconds.
  TypeItem WantsItem(double now, const FightView& view);
  // The pure rule behind it: what would help now, before the player's eagerness.
  TypeItem HelpfulItem(const FightView& view) const;

  // The deflection toward `aim` that bends away from the hazards near the straight path.
  static rf::Vec2 AvoidHazards(rf::Vec2 player, rf::Vec2 aim, const std::vector<rf::Vec2>& hazards,
                               float margin);

  static constexpr double kPinnedSeconds = 1.2;  // barely moving this long while steering
  static constexpr float kPinnedDistance = 0.35f;
  static constexpr double kWriggleSeconds = 0.6;          // then it pushes away and up this long
  static constexpr double kItemGapSeconds = 6;            // between two item presses (real seconds)
  static constexpr double kItemSecondThoughtSeconds = 2;  // after letting a chance go

 private:
  BotStyle style_;
  double nextLook_ = -1;
  rf::Vec2 aimOffset_{};
  rf::Vec2 steer_{};
  double wriggleUntil_ = -1;
  double lastSwing_ = -10;
  double nextItemLook_ = -1;
  double lastItem_ = -100;
  bool itemHabits_ = false;
  std::deque<std::pair<double, rf::Vec2>> trail_;  // where the fighter was, over the last second or so
};

}  // namespace game
