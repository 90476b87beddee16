// The autoplay bot's flying: a style per seed, hazards it steers over, wriggling free, and when
// it asks for an item.
#include "game/battle/BotPilot.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace game {
namespace {

// Seeds the shared random source just before each draw, so a style depends on its seed alone.
// Without the second Seed(1), the third draw would continue seed 2's sequence and the equality
// checks would compare unrelated values.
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
  // The bounds are checked on two drawn styles only, so this samples the ranges rather than
  // proving them for every seed.
  for (const BotStyle& s : {first, second}) {
    EXPECT_GE(s.reactionSeconds, 0.08f);
    EXPECT_LE(s.reactionSeconds, 0.4f);
    EXPECT_GE(s.swingRange, 3.6f);
    EXPECT_LE(s.swingRange, 5.0f);
  }
}

TEST(BotPilotTest, SteersOverAHazardOnItsPathAndIgnoresOnesBehindOrAside) {
  rf::Vec2 player{-4, 1}, aim{4, 1};
  // With no hazards the result is the unit direction to the aim: from (-4, 1) to (4, 1) that is
  // (1, 0), the baseline for the cases below.
  rf::Vec2 straight = BotPilot::AvoidHazards(player, aim, {}, 1.6f);
  EXPECT_NEAR(straight.x, 1, 1e-4);
  EXPECT_NEAR(straight.y, 0, 1e-4);
  // This hazard sits halfway along the path and 0.5 below it; the one at (0, 5) further down is 4
  // above it.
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
  // Without jitter, a leftward steer cannot come from noise in the aim.
  style.aimJitter = 0;
  pilot.Begin(style);
  rf::Vec2 pinned{-8, 0.5f}, enemy{2, 0.5f};
  // The position handed to Steer stays fixed for two seconds of 60 steps each, which is what being
  // stuck looks like to the pilot. The enemy lies to the right at the same height, so flying at it
  // would never give a steer that points left and up. One such frame is enough.
  auto wriggles = [&](BotPilot& p, rf::Vec2 at) {
    bool away = false;  // away from the wall it was pushed into, and up
    for (double t = 0; t < 2; t += 1.0 / 60) {
      rf::Vec2 steer = p.Steer(t, at, enemy, {});
      away = away || (steer.x < 0 && steer.y > 0.5f);
    }
    return away;
  };
  EXPECT_TRUE(wriggles(pilot, pinned));

  // A new pilot is needed because Steer carries state from call to call and the lambda's clock
  // starts again at 0. The enemy is 1 away here, against 10 in the pinned case.
  BotPilot close;
  close.Begin(style);
  EXPECT_FALSE(wriggles(close, {1, 0.5f})) << "standing still beside the enemy is fighting, not being pinned";
}

TEST(BotPilotTest, AsksForTheItemThatHelpsAndNoneInAnEasyFight) {
  BotPilot pilot;
  BotStyle style;  // heal below 0.4, shield below 0.55 near, strength below 0.8, swings at 4.5
  pilot.Begin(style);
  auto view = [](float health, float enemy, float distance) {
    FightView v;
    v.health = health;
    v.enemyHealth = enemy;
    v.distance = distance;
    v.healOffered = v.shieldOffered = v.strengthOffered = true;
    return v;
  };
  struct Case {
    const char* name;
    FightView view;
    TypeItem wanted;
  };
  // Health 0.5 is above the heal limit of 0.4 but under 0.55, so distance decides: shield at 3,
  // strength at 9, nothing at 20. Health 0.7 passes only the strength limit of 0.8, and an enemy
  // at 0.3 cancels even that.
  std::vector<Case> cases = {
      {"badly hurt: a heal", view(0.3f, 0.9f, 3), TypeItem::HEALTH},
      {"hurt, enemy at hand: a shield", view(0.5f, 0.9f, 3), TypeItem::SHIELD},
      {"hurt, enemy far: harder blows for the way in", view(0.5f, 0.9f, 9), TypeItem::STRENGTH},
      {"hurt, enemy very far: nothing yet", view(0.5f, 0.9f, 20), TypeItem::None},
      {"scratched in a hard fight: harder blows", view(0.7f, 0.9f, 3), TypeItem::STRENGTH},
      {"an easy fight: nothing", view(0.95f, 0.9f, 3), TypeItem::None},
      {"the enemy nearly down: nothing", view(0.7f, 0.3f, 3), TypeItem::None},
  };
  // Health 0.3 is under all three limits, so taking the heal away lets the shield, next in order,
  // show.
  FightView noHeal = view(0.3f, 0.9f, 3);
  noHeal.healOffered = false;
  cases.push_back({"heal used up: a shield", noHeal, TypeItem::SHIELD});
  FightView shielded = view(0.5f, 0.9f, 3);
  shielded.shieldUp = true;
  cases.push_back({"shield up: harder blows", shielded, TypeItem::STRENGTH});
  FightView strong = view(0.7f, 0.9f, 3);
  strong.strengthUp = true;
  cases.push_back({"strength running: nothing", strong, TypeItem::None});
  FightView nothing = view(0.1f, 0.9f, 3);
  nothing.healOffered = nothing.shieldOffered = nothing.strengthOffered = false;
  cases.push_back({"no button usable: nothing", nothing, TypeItem::None});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pilot.HelpfulItem(c.view), c.wanted);
  }
}

// Presses over 60 seconds of a fight that stays as `view`, with the pilot of `seed`.
std::vector<double> Presses(unsigned seed, const FightView& view) {
  rf::Random::Seed(seed);
  BotPilot pilot;
  pilot.Begin(BotStyle::Draw());
  std::vector<double> at;
  // The view never changes, not even after a press, so the spacing comes from the pilot alone and
  // not from a button going away or health returning.
  for (double t = 0; t < 60; t += 1.0 / 60) {
    if (pilot.WantsItem(t, view) != TypeItem::None) at.push_back(t);
  }
  return at;
}

TEST(BotPilotTest, ItemPressesAreSpacedAndEachSeedHasItsOwnTimingAndAnUnhurtBotDrawsNothing) {
  FightView hurt;
  hurt.health = 0.2f;
  hurt.distance = 2;
  hurt.healOffered = true;
  std::vector<double> first = Presses(1, hurt);
  // With fewer than two presses the spacing loop would compare nothing and pass.
  ASSERT_GE(first.size(), 2u);
  for (size_t i = 1; i < first.size(); ++i) EXPECT_GE(first[i] - first[i - 1], BotPilot::kItemGapSeconds);
  EXPECT_EQ(Presses(1, hurt), first);
  bool differs = false;
  for (unsigned seed = 2; seed <= 6 && !differs; ++seed) differs = Presses(seed, hurt) != first;
  EXPECT_TRUE(differs) << "every seed presses at the same moments";

  // A fight that never hurts it leaves the seeded source as the flying alone would.
  FightView unhurt = hurt;
  unhurt.health = 0.95f;
  EXPECT_TRUE(Presses(3, unhurt).empty());
  // Must be read before reseeding: it is the value the source gives after a whole unhurt run. Seed
  // 3 followed by one style draw must give the same value, so neither Begin nor any of the
  // WantsItem calls may consume a random number.
  float next = rf::Random::Value();
  rf::Random::Seed(3);
  (void)BotStyle::Draw();
  EXPECT_EQ(rf::Random::Value(), next);
}

}  // namespace
}  // namespace game
