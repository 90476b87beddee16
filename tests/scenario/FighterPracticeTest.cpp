// The practice arena played headless: the hero steered by the on-screen joystick into a
// standing dummy until the dummy dies and comes apart.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/HingeJoint.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRouter.h"
#include "game/battle/PracticeArena.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/StatusDz.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/SoftwareTarget.h"
#include "tests/support/TempDir.h"

namespace {

class FighterPracticeTest : public testing::Test {
 protected:
  void Launch(const std::string& hero) {
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 7;
    options.scene = "Practice";
    options.hero = hero;
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
    Frame();
  }
  // One frame as the headless front end runs it: input, UI routing, then the engine.
  void Frame() {
    rf::Input::BeginFrame();
    rf::UiRouter::Process();
    session.StepFrames(1);
  }
  game::PracticeArena* Arena() const {
    rf::Object* o = rf::SceneManager::ActiveScene()->FindObject("PracticeArena");
    return o ? o->GetComponent<game::PracticeArena>() : nullptr;
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_F(FighterPracticeTest, Explore) {
  Launch("C5");
  game::PracticeArena* arena = Arena();
  ASSERT_NE(arena, nullptr);
  rf::Object* enemy = arena->enemies[0].Get();
  rf::Object* stick = rf::SceneManager::ActiveScene()->FindObject("JoystickLeft");
  ASSERT_NE(stick, nullptr);
  rf::Vec2 center = stick->Position();
  rf::Input::QueuePointerDown(5, center);
  for (int f = 0; f < 60 * 40 && enemy; ++f) {
    rf::Object* player = arena->player.Get();
    rf::Vec2 to = (enemy->Position() - player->Position()).Normalized();
    rf::Input::QueuePointerMove(5, center + to * 100);
    Frame();
    if (f == 100 || f == 200 || f == 400 || f == 610) {
      rf::testing::SoftwareTarget target(1280, 720);
      target.RenderScenes();
      rf::Screenshot::Capture(target.Device(), "/tmp/fighter_smoke/f" + std::to_string(f) + ".png");
    }
    if (f % 30 == 0) {
      auto* h = enemy->GetComponent<game::HealthScript>();
      std::printf("f%d p(%.1f,%.1f) e(%.1f,%.1f) hp %.0f axes %.2f %.2f\n", f, player->Position().x, player->Position().y,
                  enemy->Position().x, enemy->Position().y, h ? h->health : -1, rf::Joystick::GetAxis("Horizontal"),
                  rf::Joystick::GetAxis("Vertical"));
    }
  }
}

}  // namespace
