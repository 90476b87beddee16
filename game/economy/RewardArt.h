#pragma once
// Code-drawn pictures of the reward screens: the membership badge of a rank, small marks (a
// tick, a lock, a play sign, a hero bust) and the gift box that opens. Each is a widget, so
// fades, tints and press looks act on it like on any image.
#include <string>

#include "engine/ui/Widget.h"
#include "game/data/Enums.h"

namespace game {

// The badge of membership rank `rank` (0 ... 5): a shield in the rank's metal with "VIP" and
// the rank number.
class VipBadge : public rf::Widget {
 public:
  int rank = 0;
  VipBadge() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;
  // The metal of a rank: grey, bronze, silver, gold, emerald, amethyst.
  static rf::Color RankColor(int rank);
};

enum class MarkKind { Check, Lock, Play, Hero, Exp };

class MarkIcon : public rf::Widget {
 public:
  MarkKind kind = MarkKind::Check;
  MarkIcon() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;
};

// A gift box whose lid lifts and tilts as `openness` goes from 0 to 1, with rays behind it once
// open; `tint` colours the wrapping.
class GiftBox : public rf::Widget {
 public:
  float openness = 0;
  float raysDegrees = 0;
  bool raysOnly = false;  // just the light, for a badge or a card to shine in
  bool rays = true;       // false: an open box without its light (small boxes among buttons)
  rf::Color tint = rf::Color::Rgb(0xe4572e);
  GiftBox() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;
};

// A rounded frame line only (a highlight around a card), `width` canvas units thick.
class RingFrame : public rf::Widget {
 public:
  float width = 6;
  float radius = 20;
  RingFrame() { raycastTarget = false; }
  void Draw(rf::RenderDevice& device) const override;
};

// A card's state cover: a dark rounded veil of `size` over the card with a mark on it (the tick
// of a reward taken, the lock of one not reachable yet), as the child `name` of `card`.
rf::Object* AddMarkCover(rf::Object* card, const std::string& name, rf::Vec2 size, uint8_t veil,
                         MarkKind kind, float markSize, rf::Vec2 markPosition);

// The picture of a reward kind: the coin, gem and bolt of RewardIcon, a hero bust or a star of
// experience. Adds it as a child of `parent`.
rf::Widget* AddRewardPicture(rf::Object* parent, const std::string& name, TypeReward kind, rf::Vec2 position,
                             float size);

}  // namespace game
