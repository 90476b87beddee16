#pragma once
// A fresh game for the battle end panels: the game's templates (the panels among them), headless
// rewarded videos that answer as `LaunchOptions::ads` says, a returning player with a known
// stamina, and helpers to make a panel and to run real seconds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PrefsStore.h"
#include "game/shell/LaunchOptions.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game::testing {

class PanelTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    LaunchOptions::headless = true;
    rf::Prefs::SetInt("DayCount", 1);
    rf::Prefs::SetString("TimeManager_StartGame", "3-7-2026");
    rf::Prefs::SetInt("StaminaStart", 1);
    rf::Prefs::SetString("Stamina_StartTime", "9:5:3");
    SetStamina(40);
    hud = Root("HUD");
  }

  static void SetStamina(int value) { rf::Prefs::SetInt("Stamina", value); }

  // Instantiates the template under the HUD and gives its component.
  template <class T>
  T* Make(const char* path) {
    rf::Object* object = rf::Templates::Instantiate(path, hud);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<T>() : nullptr;
  }

  rf::Object* hud = nullptr;
};

}  // namespace game::testing
