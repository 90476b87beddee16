// The autoplay bot's flying: a style per seed, hazards it steers over, and wriggling free.
#include "game/battle/BotPilot.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace game {
namespace {

TEST(BotPilotTest, EachSeedDrawsItsOwnPlayerAndTheSameSeedTheSame) {
  rf::Random::Seed(1);
  BotStyle first = BotStyle::Draw();
  rf::Random::Seed(2);
  BotStyle second = BotStyle::Draw();
  rf::Random::Seed(1);
  BotStyle again = BotStyle::Draw();
  EXPECT_EQ(first.reactionSeconds, again.reactionSeconds);
  EXPECT_EQ(first.swingRange, again.swingRange);
  EXPECT_NE(first.reactionSeconds, second.reactionSeconds);
  for (const BotStyle& s : {first, second}) {
    EXPECT_GE(s.reactionSeconds, 0.08f);
    EXPECT_LE(s.reactionSeconds, 0.4f);
    EXPECT_GE(s.swingRange, 3.6f);
    EXPECT_LE(s.swingRange, 5.0f);
  }
}

TEST(BotPilotTest, SteersOverAHazardOnItsPathAndIgnoresOnesBehindOrAside) {
  rf::Vec2 player{-4, 1}, aim{4, 1};
  rf::Vec2 straight = BotPilot::AvoidHazards(player, aim, {}, 1.6f);
  EXPECT_NEAR(straight.x, 1, 1e-4);
  EXPECT_NEAR(straight.y, 0, 1e-4);
  rf::Vec2 over = BotPilot::AvoidHazards(player, aim, {{0, 0.5f}}, 1.6f);
  EXPECT_GT(over.y, 0.3f) << "up and over a hazard just below the path";
  EXPECT_GT(over.x, 0) << "still toward the enemy";
  EXPECT_EQ(BotPilot::AvoidHazards(player, aim, {{-6, 1}}, 1.6f), straight) << "behind";
  EXPECT_EQ(BotPilot::AvoidHazards(player, aim, {{0, 5}}, 1.6f), straight) << "far above";
}

TEST(BotPilotTest, WrigglesFreeWhenPinnedFarFromTheEnemy) {
  rf::Random::Seed(3);
  BotPilot pilot;
  BotStyle style;
  style.reactionSeconds = 0.1f;
  style.aimJitter = 0;
  pilot.Begin(style);
  rf::Vec2 pinned{-8, 0.5f}, enemy{2, 0.5f};
  auto wriggles = [&](BotPilot& p, rf::Vec2 at) {
    bool away = false;  // away from the wall it was pushed into, and up
    for (double t = 0; t < 2; t += 1.0 / 60) {
      rf::Vec2 steer = p.Steer(t, at, enemy, {});
      away = away || (steer.x < 0 && steer.y > 0.5f);
    }
    return away;
  };
  EXPECT_TRUE(wriggles(pilot, pinned));

  BotPilot close;
  close.Begin(style);
  EXPECT_FALSE(wriggles(close, {1, 0.5f})) << "standing still beside the enemy is fighting, not being pinned";
}

}  // namespace
}  // namespace game
