#pragma once
// A bare first-fight stage for the tutorial tests: an interface root, a HUD with the two
// sticks and their settings, a stand-in for the player's fighter, and a ready screen that
// counts how often it was opened.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/fighter/JoystickSetting.h"
#include "game/shell/UiSound.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/UITutorial.h"
#include "tests/support/FreshGameTest.h"

namespace tutorial_test {

class TutorialTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    game::UiSound::SetSink([this](std::string_view name) { sounds.emplace_back(name); });
    rf::Scene& scene = rf::SceneManager::Persistent();
    hud = scene.CreateObject("HUD");
    setting = hud->AddComponent<game::JoystickSetting>();
    setting->joyLeft = hud->CreateChild("JoystickLeft");
    setting->joyLeft->SetLocalPosition({-450, -190});
    setting->joyRight = hud->CreateChild("JoystickRight");
    setting->joyRight->SetLocalPosition({450, -190});
    ui = scene.CreateObject("UI");
  }

  // The manager as the battle creates it, with the ready screen registered.
  game::TutorialManager* StartTutorial(bool registerReady = true) {
    manager = ui->CreateChild(game::TutorialManager::kObjectName)->AddComponent<game::TutorialManager>();
    manager->Init(ui);
    if (registerReady) manager->CreateUIReady = [this] { ++readyOpened; };
    Frames(1);
    return manager;
  }
  // The player's fighter: only its tag and position matter here.
  rf::Object* AddPlayer(rf::Vec2 at) {
    rf::Object* player = rf::SceneManager::Persistent().CreateObject("Hero");
    player->SetTag("Player");
    player->SetPosition(at);
    return player;
  }
  static rf::Object* Find(std::string_view name) {
    return rf::SceneManager::Persistent().FindObject(name, true);
  }
  static bool Shown(std::string_view name) {
    rf::Object* o = Find(name);
    return o && o->ActiveInHierarchy();
  }
  // Taps a button the way a player (or the bot) can: only when it is on screen.
  static bool Tap(std::string_view name) {
    rf::Object* o = rf::SceneManager::Persistent().FindObject(name);
    rf::Button* b = o ? o->GetComponent<rf::Button>() : nullptr;
    return b && b->Click();
  }
  game::UITutorial* Overlay() const {
    rf::Object* o = Find("UITutorial");
    return o ? o->GetComponent<game::UITutorial>() : nullptr;
  }
  int Sounds(std::string_view name) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == name;
    return n;
  }

  rf::Object* hud = nullptr;
  rf::Object* ui = nullptr;
  game::JoystickSetting* setting = nullptr;
  game::TutorialManager* manager = nullptr;
  int readyOpened = 0;
  std::vector<std::string> sounds;
};

}  // namespace tutorial_test
