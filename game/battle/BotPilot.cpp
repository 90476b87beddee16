#include "game/battle/BotPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace game {
namespace {

rf::Vec2 Normalized(rf::Vec2 v) {
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length < 1e-4f ? rf::Vec2{} : rf::Vec2{v.x / length, v.y / length};
}

// The distance from `p` to the segment a-b, and whether p lies beside the segment (not behind a).
float DistanceToSegment(rf::Vec2 p, rf::Vec2 a, rf::Vec2 b, bool& ahead) {
  rf::Vec2 ab = b - a, ap = p - a;
  float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  float t = lengthSquared < 1e-6f ? 0 : (ap.x * ab.x + ap.y * ab.y) / lengthSquared;
  ahead = t > 0;
  t = std::clamp(t, 0.0f, 1.0f);
  rf::Vec2 closest{a.x + ab.x * t, a.y + ab.y * t};
  return rf::Vec2::Distance(p, closest);
}

}  // namespace

BotStyle BotStyle::Draw() {
  BotStyle style;
  style.reactionSeconds = rf::Random::RangeFloat(0.08f, 0.4f);
  style.lift = rf::Random::RangeFloat(0.4f, 1.2f);
  style.aimJitter = rf::Random::RangeFloat(0.1f, 0.7f);
  style.swingRange = rf::Random::RangeFloat(3.6f, 5.0f);
  style.swingGapSeconds = rf::Random::RangeFloat(0.0f, 0.25f);
  style.hazardMargin = rf::Random::RangeFloat(1.2f, 2.2f);
  return style;
}

void BotStyle::DrawItemHabits() {
  healBelow = rf::Random::RangeFloat(0.3f, 0.5f);
  shieldBelow = healBelow + rf::Random::RangeFloat(0.05f, 0.25f);
  strengthBelow = rf::Random::RangeFloat(0.65f, kHurtFrom);
  itemEagerness = rf::Random::RangeFloat(0.3f, 0.9f);
}

rf::Vec2 BotPilot::AvoidHazards(rf::Vec2 player, rf::Vec2 aim, const std::vector<rf::Vec2>& hazards,
                                float margin) {
  rf::Vec2 direction = Normalized(aim - player);
  rf::Vec2 push{};
  for (rf::Vec2 hazard : hazards) {
    bool ahead = false;
    float distance = DistanceToSegment(hazard, player, aim, ahead);
    if (!ahead || distance >= margin) continue;
    // Away from the hazard, and over it: most hazards stand on the floor or hang from a wall.
    float weight = (margin - distance) / margin;
    rf::Vec2 away = Normalized(player - hazard);
    push = push + rf::Vec2{away.x * weight, away.y * weight + 0.8f * weight};
  }
  return Normalized(direction + push);
}

rf::Vec2 BotPilot::Steer(double now, rf::Vec2 player, rf::Vec2 target, const std::vector<rf::Vec2>& hazards) {
  trail_.emplace_back(now, player);
  while (!trail_.empty() && now - trail_.front().first > kPinnedSeconds) trail_.pop_front();
  if (now < wriggleUntil_) return steer_;
  if (now >= nextLook_) {
    nextLook_ = now + style_.reactionSeconds;
    aimOffset_ = {rf::Random::RangeFloat(-style_.aimJitter, style_.aimJitter),
                  style_.lift + rf::Random::RangeFloat(-style_.aimJitter, style_.aimJitter)};
    // Pinned against a wall or the floor: barely moved for a while though far from the enemy.
    bool longEnough = !trail_.empty() && now - trail_.front().first >= kPinnedSeconds * 0.9;
    bool stuck = longEnough && rf::Vec2::Distance(trail_.front().second, player) < kPinnedDistance;
    if (stuck && rf::Vec2::Distance(player, target) > style_.swingRange) {
      rf::Vec2 toward = Normalized(target - player);
      steer_ = Normalized({-toward.x, 1.0f});
      wriggleUntil_ = now + kWriggleSeconds;
      trail_.clear();
      return steer_;
    }
    steer_ = AvoidHazards(player, target + aimOffset_, hazards, style_.hazardMargin);
  }
  return steer_;
}

TypeItem BotPilot::HelpfulItem(const FightView& view) const {
  bool close = view.distance < style_.swingRange * 1.5f;
  if (view.healOffered && view.health < style_.healBelow) return TypeItem::HEALTH;
  if (view.shieldOffered && !view.shieldUp && close && view.health < style_.shieldBelow)
    return TypeItem::SHIELD;
  // Fifteen seconds of harder blows pay in a fight that hurts, on an enemy with much of its
  // health left.
  if (view.strengthOffered && !view.strengthUp && view.distance < style_.swingRange * 2.5f &&
      view.health < style_.strengthBelow && view.enemyHealth > 0.5f)
    return TypeItem::STRENGTH;
  return TypeItem::None;
}

TypeItem BotPilot::WantsItem(double now, const FightView& view) {
  if (now < nextItemLook_ || now - lastItem_ < kItemGapSeconds) return TypeItem::None;
  nextItemLook_ = now + style_.reactionSeconds;
  if (!itemHabits_) {
    if (view.health >= BotStyle::kHurtFrom) return TypeItem::None;
    style_.DrawItemHabits();
    itemHabits_ = true;
  }
  TypeItem wanted = HelpfulItem(view);
  if (wanted == TypeItem::None) return TypeItem::None;
  if (rf::Random::Value() >= style_.itemEagerness) {
    // Not now: it thinks of the buttons again a little later.
    nextItemLook_ = now + kItemSecondThoughtSeconds;
    return TypeItem::None;
  }
  lastItem_ = now;
  return wanted;
}

bool BotPilot::WantsSwing(double now, float distance) {
  if (distance >= style_.swingRange || now - lastSwing_ < style_.swingGapSeconds) return false;
  lastSwing_ = now;
  return true;
}

}  // namespace game
