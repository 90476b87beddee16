// Each kind of blow asks for its own slow motion, and the battle's slow-motion manager turns
// that request into the time scale for the right stretch of real time. Blows are landed with
// crafted contacts on the practice arena's fighters, with a slow-motion manager beside them.
#include <ostream>
#include "engine/core/Time.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/CacheDefence.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/RagdollControl.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SlowmotionManager.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace fighter_test {
namespace {

using game::BodyID;
using game::EventID;

// Shared stage for the blow tests: the base class supplies the fighters and the recording bus,
// this class adds the manager under test and a way to land one blow.
class SlowMotionRequestTest : public FighterTest {
 protected:
  // The extra frame lets the manager start before a request arrives. Clearing the bus comes last,
  // so that anything posted while the arena was built can't count as a blow's request.
  void SetUp() override {
    FighterTest::SetUp();
    BuildArena();
    manager = rf::SceneManager::Persistent()
                  .CreateObject("SlowmotionManager")
                  ->AddComponent<game::SlowmotionManager>();
    Frames(1);
    bus.Clear();
  }
  // Calls the struck part's collision handler directly, with no physics step. The contact point is
  // one unit left of the victim's torso whichever part is struck, so the part objects alone tell
  // where the blow came from and landed.
  void Strike(rf::Object* attacker, BodyID from, rf::Object* victim, BodyID at) {
    rf::Vec2 torso = victim->GetComponent<game::RagdollControl>()->tBodyT->Position();
    On<game::BodyHit>(victim, at)->OnCollisionEnter(Touch(PartOf(attacker, from), torso + rf::Vec2{-1, 0}));
  }
  game::SlowmotionManager* manager = nullptr;
};

enum class Blow { PlayersKillingBlow, EnemysKillingBlow, HeavySemiBlow, LightSemiBlow, LastBlowOfTheFight };

struct RequestCase {
  const char* name;
  Blow blow;
  const char* payload;  // the one request the blow posts; "" for none
  float scale;          // time scale while it lasts
  double seconds;       // real seconds it lasts; 0 for no timed slow motion
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class SlowMotionRequestTableTest : public SlowMotionRequestTest,
                                   public testing::WithParamInterface<RequestCase> {
 protected:
  // Sets just the state that decides the outcome, then lands one blow. A health of 3 or 5 makes
  // the blow deadly, while 100000 keeps the enemy alive so that only the semi-part rule can post.
  void Land(Blow blow) {
    auto* enemyHealth = Enemy()->GetComponent<game::HealthScript>();
    auto* arm = On<game::CacheDefence>(Enemy(), BodyID::ArmL);  // a semi part
    switch (blow) {
      case Blow::PlayersKillingBlow:
        Player()->GetComponent<game::HealthScript>()->health = 3;
        Strike(Enemy(), BodyID::HandL, Player(), BodyID::BodyT);
        break;
      case Blow::EnemysKillingBlow:  // not the last enemy of a campaign fight
        enemyHealth->health = 5;
        Strike(Player(), BodyID::HandR, Enemy(), BodyID::Head);
        break;
      case Blow::HeavySemiBlow:
        enemyHealth->health = 100000;
        arm->DEF = 0;
        arm->Strength = 2;  // the blow climbs it to 3
        Strike(Player(), BodyID::HandR, Enemy(), BodyID::ArmL);
        break;
      // Differs from the heavy case only in leaving the arm's Strength as the arena built it.
      case Blow::LightSemiBlow:
        enemyHealth->health = 100000;
        arm->DEF = 0;
        Strike(Player(), BodyID::HandR, Enemy(), BodyID::ArmL);
        break;
      case Blow::LastBlowOfTheFight:
        Player()->GetComponent<game::CinematicLastHit>()->LastHit(
            Enemy()->GetComponent<game::RagdollControl>()->tBodyT, 12);
        break;
    }
  }
};

TEST_P(SlowMotionRequestTableTest, TheBlowPostsItsRequestAndTimeRunsSlowForItsRealSeconds) {
  const RequestCase& c = GetParam();
  Land(c.blow);
  const std::vector<std::string>& posts = bus.Of(EventID::SlowMotion);
  // The message reads the front element of an empty list if evaluated, but gtest streams it only
  // after the check has failed, when there is an element.
  if (*c.payload == 0) {
    EXPECT_TRUE(posts.empty()) << posts.front();
  } else {
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts.front(), c.payload);
  }
  Frames(1);
  EXPECT_FLOAT_EQ(rf::Time::TimeScale(), c.scale);
  EXPECT_FLOAT_EQ(rf::Time::FixedDeltaTime(), 0.02f * c.scale);
  if (c.seconds == 0) return;
  // Leaves a margin of a few frames on both sides of the end. For 0.6 s this is 36 frames: 1 + 32
  // = 33 have run at the first check, 39 at the second.
  int frames = static_cast<int>(c.seconds * 60);
  Frames(frames - 4);
  EXPECT_FLOAT_EQ(rf::Time::TimeScale(), c.scale) << "ended early";
  Frames(6);
  EXPECT_FLOAT_EQ(rf::Time::TimeScale(), 1.0f) << "still slow after its real seconds";
  EXPECT_FLOAT_EQ(manager->timeScale, manager->timeScaleOriginal);
}

INSTANTIATE_TEST_SUITE_P(
    Blows, SlowMotionRequestTableTest,
    testing::Values(RequestCase{"PlayersKillingBlow", Blow::PlayersKillingBlow, "2_0.1", 0.1f, 2.0},
                    RequestCase{"EnemysKillingBlowNotTheLast", Blow::EnemysKillingBlow, "1_0.2", 0.2f, 1.0},
                    RequestCase{"HeavyBlowOnASemiPart", Blow::HeavySemiBlow, "0.6_0.4", 0.4f, 0.6},
                    RequestCase{"LightBlowOnASemiPart", Blow::LightSemiBlow, "", 1.0f, 0},
                    RequestCase{"LastBlowOfACampaignFight", Blow::LastBlowOfTheFight, "F", 1.0f, 0}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

// In the table "F" arrives at normal speed, where a scale of 1 would also result if the request
// did nothing. Here a slow motion is running first, so the return to 1 after one frame proves that
// the blow ended it, well before its real second is over.
TEST_F(SlowMotionRequestTest, TheLastBlowEndsASlowMotionThatIsRunning) {
  game::EventDispatcher::Post(EventID::SlowMotion, game::EventParam("1_0.2"));
  Frames(1);
  ASSERT_FLOAT_EQ(rf::Time::TimeScale(), 0.2f);
  Player()->GetComponent<game::CinematicLastHit>()->LastHit(
      Enemy()->GetComponent<game::RagdollControl>()->tBodyT, 12);
  Frames(1);
  EXPECT_FLOAT_EQ(rf::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace fighter_test
